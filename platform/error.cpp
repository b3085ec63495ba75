/*
 * Turns Linux errno values into the PC error numbers the program raises, and those numbers into
 * text. A failed call goes through RaiseErrno: ErrorNumberFor picks the number from the errno and
 * the device, and the Error thrown has Describe build its message around ErrorName. The device
 * counts because one errno can mean different things on a disk, on drive B: and on a printer.
 */
#include "platform/error.h"

#include <cerrno>

namespace tb {

namespace {
// Number 53 with the detail LOG.TXT gives "File not found (error 53): LOG.TXT"; an empty detail
// leaves out the colon too.
std::string Describe(int number, const std::string& detail) {
  std::string text = std::string(ErrorName(number)) + " (error " + std::to_string(number) + ")";
  if (!detail.empty()) text += ": " + detail;
  return text;
}
}  // namespace

Error::Error(int number, const std::string& detail)
    : Exit(number, Describe(number, detail), true), detail_(detail) {}

// The base is built first and reads the reason for its message, so only the member after it may
// move the string away.
FileRefused::FileRefused(std::string reason)
    : Error(err::PathFileAccessError, reason), reason_(std::move(reason)) {}

int ErrorNumberFor(int e, Device where) {
  switch (e) {
    case ENOENT:
      // A missing drive B: directory is found before the file is opened (71); a file missing
      // on the disk is 53 like any other.
      return err::FileNotFound;
    // On drive B: a path part that is no directory counts as the drive not being ready.
    case ENOTDIR:
      return where == Device::DriveB ? err::DiskNotReady : err::PathNotFound;
    case ENXIO:
      return where == Device::DriveB ? err::DiskNotReady : err::DeviceUnavailable;
    case ENODEV:
      return err::DeviceUnavailable;
    case EACCES:
    case EPERM:
    case EROFS:
      return err::PermissionDenied;
    // No room on a printer is reported as paper running out, not as a full disk.
    case ENOSPC:
    case EDQUOT:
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
      return err::PathFileAccessError;
    case EPIPE:
      return where == Device::Printer ? err::DeviceFault : err::DeviceIoError;
    default:
      return where == Device::Printer ? err::DeviceFault : err::DeviceIoError;
  }
}

void RaiseErrno(int e, Device where, const std::string& what) {
  throw Error(ErrorNumberFor(e, where), what);
}

// A number not listed still gets a text: 99 gives "Unprintable error".
std::string_view ErrorName(int number) {
  switch (number) {
    case 5: return "Illegal function call";
    case 7: return "Out of memory";
    case 9: return "Subscript out of range";
    case 14: return "Out of string space";
    case 24: return "Device timeout";
    case 25: return "Device fault";
    case 27: return "Out of paper";
    case 52: return "Bad file name or number";
    case 53: return "File not found";
    case 54: return "Bad file mode";
    case 55: return "File already open";
    case 57: return "Device I/O error";
    case 58: return "File already exists";
    case 61: return "Disk full";
    case 62: return "Input past end of file";
    case 64: return "Bad file name";
    case 67: return "Too many files";
    case 68: return "Device unavailable";
    case 70: return "Permission denied";
    case 71: return "Disk not ready";
    case 72: return "Disk-media error";
    case 75: return "Path/File access error";
    case 76: return "Path not found";
    case 106: return "Invalid numeric format";
    default: return "Unprintable error";
  }
}

}  // namespace tb
