#include "platform/settings.h"

#include <cstdlib>

namespace tb::settings {

namespace {
std::string Get(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return (value && *value) ? std::string(value) : std::string(fallback);
}
}  // namespace

std::string Com1() { return Get("TB_COM1", "/dev/ttyS0"); }
std::string Lpt1() { return Get("TB_LPT1", "LPT1.PRN"); }

std::uint8_t Lpt1Status() {
  std::string text = Get("TB_LPT1_STATUS", "223");
  char* end = nullptr;
  long value = std::strtol(text.c_str(), &end, 0);
  if (end == text.c_str() || *end != '\0' || value < 0 || value > 255) return 223;
  return static_cast<std::uint8_t>(value);
}

std::string DriveB() { return Get("TB_DRIVE_B", "drive-b"); }
std::string PasswordFile() { return Get("TB_PASSWORD_FILE", "TBUTIL.PWD"); }

}  // namespace tb::settings
