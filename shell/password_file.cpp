#include "shell/password_file.h"

#include <crypt.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/core/ascii_case.h"
#include "platform/core/error.h"
#include "platform/files/bounded_read.h"
#include "platform/files/private_file.h"
#include "platform/terminal/secret_input.h"

namespace tb {

namespace {

constexpr std::size_t kMaxSetting = 255;
constexpr std::size_t kMaxFileBytes = 4096;
constexpr std::string_view kScheme = "$y$";

// crypt's work area, wiped when done: it holds the phrase while hashing.
struct CryptArea {
  std::unique_ptr<crypt_data> data = std::make_unique<crypt_data>();
  ~CryptArea() { WipeBytes(data.get(), sizeof(crypt_data)); }
};

std::string Hash(const std::string& phrase) {
  char salt[CRYPT_GENSALT_OUTPUT_SIZE];
  if (!crypt_gensalt_rn(kScheme.data(), 0, nullptr, 0, salt, sizeof salt)) {
    throw std::runtime_error("no salt for the password hash");
  }
  CryptArea area;
  const char* hashed = crypt_rn(phrase.c_str(), salt, area.data.get(), sizeof(crypt_data));
  if (!hashed || hashed[0] == '*') throw std::runtime_error("the password cannot be hashed");
  return hashed;
}

bool Matches(const std::string& phrase, const std::string& hash) {
  CryptArea area;
  const char* hashed = crypt_rn(phrase.c_str(), hash.c_str(), area.data.get(), sizeof(crypt_data));
  if (!hashed || hashed[0] == '*' || std::strlen(hashed) != hash.size()) return false;
  unsigned char differ = 0;  // the same time whatever matches
  for (std::size_t i = 0; i < hash.size(); ++i) differ |= hashed[i] ^ hash[i];
  return differ == 0;
}

bool LooksLikeHash(const std::string& line) {
  if (line.size() < kScheme.size() + 8 || line.compare(0, kScheme.size(), kScheme) != 0) {
    return false;
  }
  for (char c : line) {
    bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!alnum && c != '$' && c != '.' && c != '/') return false;
  }
  return true;
}

// Why a password file may not be trusted: anyone but its owner (this user or root) could
// have put a password of their own into it.
std::string UntrustedBecause(const std::string& name, const OtherWriters& writers) {
  if (writers.groupOrOthers) {
    return name + " can be written by others than its owner: every entry refused";
  }
  if (writers.foreignOwner) {
    return name + " belongs to another user: every entry refused";
  }
  return "";
}

// The file's text, or none for a missing or unreadable file and one not to be trusted (the
// reason in `refusal`).
std::optional<std::string> ReadTrusted(const std::string& path, std::string& refusal) {
  refusal.clear();
  // Named by its file name: the reason fits the one line the password window has for it.
  const std::string name = std::filesystem::path(path).filename().string();
  UniqueFd fd;
  try {
    fd = OpenRegularFile(path, Device::File, name, Links::Refuse);
  } catch (const FileRefused& e) {
    refusal = e.reason() + ": every entry refused";
    return std::nullopt;
  } catch (const Error&) {
    return std::nullopt;
  }
  const std::optional<OtherWriters> writers = OtherWritersOf(fd);
  if (!writers || !(refusal = UntrustedBecause(name, *writers)).empty()) return std::nullopt;
  try {
    return ReadOpenFile(fd, kMaxFileBytes, Device::File, path);
  } catch (const Error&) {
    return std::nullopt;
  }
}

// The two hashes, or none for a missing, malformed or untrusted file.
std::optional<std::array<std::string, 2>> ReadHashes(const std::string& path, std::string& refusal) {
  std::optional<std::string> text = ReadTrusted(path, refusal);
  if (!text) return std::nullopt;
  std::array<std::string, 2> hashes;
  std::size_t pos = 0;
  for (std::string& hash : hashes) {
    std::size_t end = text->find('\n', pos);
    if (end == std::string::npos) return std::nullopt;
    hash = text->substr(pos, end - pos);
    if (!LooksLikeHash(hash)) return std::nullopt;
    pos = end + 1;
  }
  if (pos != text->size()) return std::nullopt;
  return hashes;
}

}  // namespace

PasswordFile::PasswordFile(std::string path) : path_(std::move(path)) {}

bool PasswordFile::Accepts(std::string_view entry) {
  std::optional<std::array<std::string, 2>> hashes = ReadHashes(path_, refusal_);
  if (!hashes || entry.empty() || entry.size() > kMaxSetting) return false;
  std::string phrase(entry);
  WipeOnExit wipe(phrase);
  return Matches(phrase, (*hashes)[0]) || Matches(phrase, (*hashes)[1]);
}

void PasswordFile::Write(const std::string& path, std::string_view setting) {
  if (!SettingProblem(setting).empty()) throw Error(err::IllegalFunctionCall, "password setting");
  std::string capitals = UpperAscii(setting);
  WipeOnExit wipeCapitals(capitals);
  std::string small = LowerAscii(setting);
  WipeOnExit wipeSmall(small);
  WritePrivateFile(path, Hash(capitals) + "\n" + Hash(small) + "\n");
}

std::string SettingProblem(std::string_view setting) {
  if (setting.empty()) return "the password must not be empty";
  if (setting.size() > kMaxSetting) return "the password must be at most 255 characters";
  for (char c : setting) {
    if (c < 32 || c > 126) return "the password must be letters, digits and other plain characters";
  }
  return "";
}

}  // namespace tb
