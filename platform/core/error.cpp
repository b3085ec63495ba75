/*
 * Turns errno values and PC error numbers into exceptions. RaiseErrno picks a number with
 * ErrorNumberFor, where the device decides between several meanings of one errno, and throws an
 * Error whose text Describe composes from ErrorName. The number is handed to Exit as the status,
 * and errors built here are marked as reported.
 */
#include "platform/core/error.h"

#include <cerrno>
#include <utility>

namespace tb {

namespace {
// Describe(53, "LPT1.PRN") gives "File not found (error 53): LPT1.PRN"; an empty detail ends the
// text after the bracket.
std::string Describe(int number, const std::string& detail) {
  std::string text = std::string(ErrorName(number)) + " (error " + std::to_string(number) + ")";
  if (!detail.empty()) text += ": " + detail;
  return text;
}
}  // namespace

Error::Error(int number, const std::string& detail)
    : Exit(number, Describe(number, detail), true), detail_(detail) {}

// Bypasses Describe, so the text carries no error name that would be wrong for a mere exit status.
Error::Error(int number, std::string detail, std::string what)
    : Exit(number, std::move(what), true), detail_(std::move(detail)) {}

// The base is built before the member, so it has already read `reason` when the move empties it.
FileRefused::FileRefused(std::string reason)
    : Error(err::PathFileAccessError, reason), reason_(std::move(reason)) {}

int ErrorNumberFor(int e, Device where) {
  switch (e) {
    case ENOENT:
      // A missing drive B: directory is found before the file is opened (71); a file missing
      // on the disk is 53 like any other.
      return err::FileNotFound;
    case ENOTDIR:
      // On drive B: a path component that is no directory means the drive itself is not there
      // (71); elsewhere it is an ordinary bad path (76).
      return where == Device::DriveB ? err::DiskNotReady : err::PathNotFound;
    case ENXIO:
      return where == Device::DriveB ? err::DiskNotReady : err::DeviceUnavailable;
    case ENODEV:
      return err::DeviceUnavailable;
    case EACCES:
    case EPERM:
    case EROFS:
      return err::PermissionDenied;
    case ENOSPC:
    case EDQUOT:
      // An exhausted quota counts as a full disk (61), and on the printer both mean no paper (27).
      return where == Device::Printer ? err::OutOfPaper : err::DiskFull;
    case EIO:
      return where == Device::Printer ? err::DeviceFault : err::DeviceIoError;
    case ETIMEDOUT:
      return err::DeviceTimeout;
    case EMFILE:
    case ENFILE:
      return err::TooManyFiles;
    case EEXIST:
      return err::FileAlreadyExists;
    case ENAMETOOLONG:
    case EINVAL:
      return err::BadFileName;
    case EISDIR:
      // The same number as FileRefused, which also covers a directory where a file was wanted.
      return err::PathFileAccessError;
    case EPIPE:
      return where == Device::Printer ? err::DeviceFault : err::DeviceIoError;
    default:
      // An errno without a case still gets a number: 25 on the printer, 57 on the other devices.
      return where == Device::Printer ? err::DeviceFault : err::DeviceIoError;
  }
}

// The errno comes in as a value, so a caller can save it before further calls overwrite it.
void RaiseErrno(int e, Device where, const std::string& what) {
  throw Error(ErrorNumberFor(e, where), what);
}

std::string_view ErrorName(int number) {
  // The names of the numbers of error.h, and only those: a number is said once, there.
  static constexpr std::pair<int, std::string_view> kNames[] = {
      {err::IllegalFunctionCall, "Illegal function call"},
      {err::OutOfMemory, "Out of memory"},
      {err::SubscriptOutOfRange, "Subscript out of range"},
      {err::OutOfStringSpace, "Out of string space"},
      {err::DeviceTimeout, "Device timeout"},
      {err::DeviceFault, "Device fault"},
      {err::OutOfPaper, "Out of paper"},
      {err::BadFileNameOrNumber, "Bad file name or number"},
      {err::FileNotFound, "File not found"},
      {err::BadFileMode, "Bad file mode"},
      {err::FileAlreadyOpen, "File already open"},
      {err::DeviceIoError, "Device I/O error"},
      {err::FileAlreadyExists, "File already exists"},
      {err::DiskFull, "Disk full"},
      {err::InputPastEnd, "Input past end of file"},
      {err::BadFileName, "Bad file name"},
      {err::TooManyFiles, "Too many files"},
      {err::DeviceUnavailable, "Device unavailable"},
      {err::PermissionDenied, "Permission denied"},
      {err::DiskNotReady, "Disk not ready"},
      {err::DiskMediaError, "Disk-media error"},
      {err::PathFileAccessError, "Path/File access error"},
      {err::PathNotFound, "Path not found"},
      {err::InvalidNumericFormat, "Invalid numeric format"},
  };
  for (const auto& [known, name] : kNames) {
    if (known == number) return name;
  }
  // A number outside the table still gets a name, so Describe can word it: 60 reads "Unprintable
  // error (error 60)".
  return "Unprintable error";
}

}  // namespace tb
