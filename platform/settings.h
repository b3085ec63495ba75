#pragma once
// The settings of the station PC: environment variables, each with its default.
#include <cstdint>
#include <string>

namespace tb::settings {

// Serial device standing for COM1 (TB_COM1, default /dev/ttyS0).
std::string Com1();
// The printer LPT1 (TB_LPT1): a device, a plain file appended to, "|command", "pdf:DIR" or
// "cups:QUEUE".
std::string Lpt1();
// Status byte reported where the printer's own cannot be read (TB_LPT1_STATUS, default 223).
std::uint8_t Lpt1Status();
// Directory standing for drive B: (TB_DRIVE_B, default "drive-b").
std::string DriveB();
// Where the engineering password hashes are kept (TB_PASSWORD_FILE, default "TBUTIL.PWD").
std::string PasswordFile();

}  // namespace tb::settings
