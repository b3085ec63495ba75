/*
 * Carries out a script's delete, rename and copy commands on DOS file names. Each command drops
 * the switches, checks how many names remain, expands the first into the matching files and works
 * through that list. Errors thrown by the file functions are caught inside the command and become
 * a line of output and a failure number on Output. A wrong number of names prints a line without
 * noting a failure.
 */
#include "tbcmd/file_commands.h"

#include "platform/core/error.h"
#include "platform/files/dos_files.h"

namespace tb::cmd {

namespace {

// Gives "B:" for "B:X.TXT" and an empty string for a name without a drive, so its size is also the
// number of characters to skip.
std::string DrivePrefix(std::string_view name) {
  return name.size() >= 2 && name[1] == ':' ? std::string(name.substr(0, 2)) : std::string();
}

bool HasWildcard(std::string_view name) { return name.find_first_of("?*") != std::string_view::npos; }

// A refusal's own reason takes precedence over its number. The writing flag changes the wording
// for DiskNotReady alone.
std::string Message(const Error& e, bool writing) {
  if (const auto* refused = dynamic_cast<const FileRefused*>(&e)) return refused->reason();
  switch (e.number()) {
    case err::FileNotFound: return "File not found";
    case err::DiskNotReady: return writing ? "Not ready writing drive B" : "Not ready reading drive B";
    case err::PermissionDenied: return "Access denied";
    case err::DiskFull: return "Insufficient disk space";
    case err::BadFileName: return "Invalid filename or file not found";
    case err::DeviceUnavailable: return "Invalid drive specification";
    case err::FileAlreadyExists: return "Duplicate file name or file not found";
    case err::OutOfMemory: return "Insufficient memory";
    default: return std::string(ErrorName(e.number()));
  }
}

void NothingMatched(Output& out, std::string_view message) {
  out.Line(message);
  out.Failed(err::FileNotFound);
}

// DOS's message for the failure, and the failure noted for the script's status.
void Report(Output& out, const Error& e, bool writing) {
  out.Line(Message(e, writing));
  out.Failed(e.number());
}

// The matching files as DOS names (with the pattern's drive). Raises 71 for a drive B: whose
// directory is missing, where a plain match would only find nothing.
std::vector<std::string> MatchingFiles(const dos::Drives& drives, std::string_view pattern) {
  // Called only for the error it may raise; the path is not used.
  dos::Resolve(drives, pattern);
  std::string prefix = DrivePrefix(pattern);
  std::vector<std::string> names = dos::Match(drives, pattern);
  for (std::string& name : names) name = prefix + name;
  return names;
}

std::vector<std::string> NamesOnly(const std::vector<std::string>& args) {
  std::vector<std::string> names;
  for (const std::string& a : args) {
    if (!a.empty() && a.front() != '/') names.push_back(a);  // switches such as /V change nothing here
  }
  return names;
}

// Splits at the last dot: "A.B.C" gives "A.B" and "C". Both parts are views into name, which must
// outlive them.
std::pair<std::string_view, std::string_view> SplitExtension(std::string_view name) {
  std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return {name, {}};
  return {name.substr(0, dot), name.substr(dot + 1)};
}

// Compares resolved paths, so that two spellings of one file count as the same. The normalising is
// purely textual and follows no links.
bool SameFile(const dos::Drives& drives, std::string_view a, std::string_view b) {
  return dos::Resolve(drives, a).lexically_normal() == dos::Resolve(drives, b).lexically_normal();
}

}  // namespace

std::string TargetName(std::string_view pattern, std::string_view source) {
  auto fill = [](std::string_view p, std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < p.size(); ++i) {
      if (p[i] == '*') {
        // The star takes the source from the same position on, not from its start, and ends the
        // pattern: "AB*" on "REPORT" gives "ABPORT".
        if (i < s.size()) out += s.substr(i);
        break;
      }
      if (p[i] != '?') {
        out += p[i];
      } else if (i < s.size()) {
        // A "?" beyond the end of the source adds nothing.
        out += s[i];
      }
    }
    return out;
  };
  auto [patternBase, patternExt] = SplitExtension(pattern);
  auto [sourceBase, sourceExt] = SplitExtension(source);
  std::string name = fill(patternBase, sourceBase);
  std::string ext = fill(patternExt, sourceExt);
  // An empty extension drops the dot as well, so "*." on "A.TXT" gives "A".
  return ext.empty() ? name : name + "." + ext;
}

// False means either no match or an error; only the error is printed and noted as a failure.
bool AnyFileMatches(const dos::Drives& drives, std::string_view pattern, Output& out) {
  try {
    return !MatchingFiles(drives, pattern).empty();
  } catch (const Error& e) {
    Report(out, e, false);
    return false;
  }
}

void DeleteFiles(const dos::Drives& drives, const std::vector<std::string>& args, Output& out) {
  std::vector<std::string> names = NamesOnly(args);
  if (names.empty()) return out.Line("Required parameter missing");
  if (names.size() > 1) return out.Line("Too many parameters");
  try {
    std::vector<std::string> files = MatchingFiles(drives, names[0]);
    if (files.empty()) return NothingMatched(out, "File not found");
    // The first error ends the loop, and the files already removed stay removed.
    for (const std::string& file : files) dos::Remove(drives, file);
  } catch (const Error& e) {
    Report(out, e, true);
  }
}

void RenameFiles(const dos::Drives& drives, const std::vector<std::string>& args, Output& out) {
  std::vector<std::string> names = NamesOnly(args);
  if (names.size() < 2) return out.Line("Required parameter missing");
  if (names.size() > 2) return out.Line("Too many parameters");
  // The new name stays on the old one's drive and directory.
  if (!DrivePrefix(names[1]).empty() || names[1].find_first_of("/\\") != std::string::npos) {
    return out.Line("Invalid parameter");
  }
  try {
    // The list is complete before the first rename, so a file under its new name is not picked up
    // again.
    std::vector<std::string> files = MatchingFiles(drives, names[0]);
    if (files.empty()) return NothingMatched(out, "Duplicate file name or file not found");
    for (const std::string& file : files) {
      // The drive is cut off before the name is matched, since "*" and "?" count positions from
      // the name's first letter.
      std::string prefix = DrivePrefix(file);
      try {
        dos::Rename(drives, file,
                    TargetName(names[1], std::string_view(file).substr(prefix.size())));
      } catch (const Error& e) {
        // A name clash or a file not found costs only this one file, and the loop goes on. Other
        // errors pass to the outer handler and end the command.
        if (e.number() != err::FileAlreadyExists && e.number() != err::FileNotFound) throw;
        out.Line("Duplicate file name or file not found");
        out.Failed(e.number());
      }
    }
  } catch (const Error& e) {
    Report(out, e, true);
  }
}

void CopyFiles(const dos::Drives& drives, const std::vector<std::string>& args, Output& out) {
  std::vector<std::string> names = NamesOnly(args);
  if (names.empty()) return out.Line("Required parameter missing");
  if (names.size() > 2) return out.Line("Too many parameters");
  std::string destination = names.size() > 1 ? names[1] : "";
  std::string destinationDrive = DrivePrefix(destination);
  std::string destinationName = destination.substr(destinationDrive.size());
  bool listNames = HasWildcard(names[0]);
  int copied = 0;
  // Tells the handler below whether a read or a write was under way when an error came.
  bool writing = false;
  try {
    std::vector<std::string> sources = MatchingFiles(drives, names[0]);
    if (sources.empty()) {
      NothingMatched(out, "File not found");
    } else if (!destinationName.empty() && !HasWildcard(destinationName)) {
      // Many files into one: joined in the order found.
      std::string joined;
      for (const std::string& source : sources) {
        if (listNames) out.Line(source);
        // Every source is read before anything is written, so the destination may be one of
        // several sources, and a failed read leaves it untouched.
        joined += dos::ReadAll(drives, source);
      }
      if (sources.size() == 1 && SameFile(drives, sources[0], destination)) {
        out.Line("File cannot be copied onto itself");
      } else {
        writing = true;
        dos::WriteAll(drives, destination, joined);
        // The joined file counts as one, however many sources went into it.
        copied = 1;
      }
    } else {
      for (const std::string& source : sources) {
        std::string_view bare = std::string_view(source).substr(DrivePrefix(source).size());
        // A bare drive keeps each name, while a pattern rewrites it: "A.TXT" copied to "B:*.BAK"
        // becomes "B:A.BAK".
        std::string target = destinationDrive +
            (destinationName.empty() ? std::string(bare) : TargetName(destinationName, bare));
        if (listNames) out.Line(source);
        // Still true from the previous file's write, so it is reset before the next read.
        writing = false;
        if (SameFile(drives, source, target)) {
          out.Line("File cannot be copied onto itself");
          // The file is left out of the count, and the remaining ones are still copied.
          continue;
        }
        std::string bytes = dos::ReadAll(drives, source);
        writing = true;
        dos::WriteAll(drives, target, bytes);
        ++copied;
      }
    }
  } catch (const Error& e) {
    Report(out, e, writing);
  }
  std::string count = std::to_string(copied);
  // Printed after an error too, counting the files finished before it. The number is right-aligned
  // in nine columns, so 3 gets eight blanks; the size test keeps the unsigned subtraction from
  // wrapping.
  out.Line(std::string(count.size() < 9 ? 9 - count.size() : 0, ' ') + count + " file(s) copied");
}

}  // namespace tb::cmd
