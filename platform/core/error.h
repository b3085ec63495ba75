#pragma once
// Every failing file, disk or device operation raises the PC error number it would have had.
#include <string>
#include <string_view>

#include "platform/core/exit.h"

namespace tb {

namespace err {
inline constexpr int IllegalFunctionCall = 5;
inline constexpr int OutOfMemory = 7;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int OutOfStringSpace = 14;
inline constexpr int DeviceTimeout = 24;
inline constexpr int DeviceFault = 25;
inline constexpr int OutOfPaper = 27;
inline constexpr int BadFileNameOrNumber = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int BadFileMode = 54;
inline constexpr int FileAlreadyOpen = 55;
inline constexpr int DeviceIoError = 57;
inline constexpr int FileAlreadyExists = 58;
inline constexpr int DiskFull = 61;
inline constexpr int InputPastEnd = 62;
inline constexpr int BadFileName = 64;
inline constexpr int TooManyFiles = 67;
inline constexpr int DeviceUnavailable = 68;
inline constexpr int PermissionDenied = 70;
inline constexpr int DiskNotReady = 71;
inline constexpr int DiskMediaError = 72;
inline constexpr int PathFileAccessError = 75;
inline constexpr int PathNotFound = 76;
inline constexpr int InvalidNumericFormat = 106;  // run-time error of LISTBLD and PICKPRT
}  // namespace err

// Where a failure happened: the same errno means different PC errors on different devices.
enum class Device { File, DriveB, Printer, Serial };

// A failure with its error number, which is also the status of a program it ends.
class Error : public Exit {
 public:
  explicit Error(int number, const std::string& detail = {});
  int number() const { return Status(); }
  // What failed, as given (what() adds the error's name and number).
  const std::string& detail() const { return detail_; }

 protected:
  // A status that stands where an error number would without being the PC error of that
  // number (a program's exit status): `what` says what it is.
  Error(int number, std::string detail, std::string what);

 private:
  std::string detail_;
};

// A file refused for what it is where a regular file was wanted (a symbolic link, a FIFO, a
// device, a directory): error 75, path/file access error, with the reason for the operator.
class FileRefused : public Error {
 public:
  explicit FileRefused(std::string reason);
  const std::string& reason() const { return reason_; }

 private:
  std::string reason_;
};

// The PC error number of a Linux errno value.
int ErrorNumberFor(int errnoValue, Device where);

// Throws the PC error for errno, with `what` (a file or device name) as detail.
[[noreturn]] void RaiseErrno(int errnoValue, Device where, const std::string& what);

// Short English name of an error number ("File not found"), for reports.
std::string_view ErrorName(int number);

}  // namespace tb
