#pragma once
// The setup files LISTBLD.VAL and PICKPRT.VAL: text lines in the current directory, read the
// way the programs always read them and written with CR LF.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/drives.h"

namespace tb::common {

// Reads a setup file's contents item by item. A line ends at CR LF, CR or LF; a Ctrl-Z byte
// ends the file.
class SetupFileReader {
 public:
  // The reader keeps a view of the contents, which must outlive it: a temporary string is
  // refused here rather than read after it is gone.
  explicit SetupFileReader(std::string_view contents);
  explicit SetupFileReader(std::string&&) = delete;

  // The line's first `maxLength` characters (fewer at its end); the rest of the line is
  // skipped. "" at the end of the file.
  std::string ReadText(std::size_t maxLength);
  // Skips every character up to and including code 32 (blanks, tabs, line ends), converts the
  // run of characters above 32 that follows and skips the rest of that line. 0 at the end of
  // the file. Raises run-time error 106 when the run does not convert.
  int ReadNumber();

 private:
  std::string_view data_;
  std::size_t pos_ = 0;
};

// The file's contents, or nullopt when it cannot be opened (the defaults then apply).
std::optional<std::string> ReadSetupFile(const dos::Drives& drives, std::string_view fileName);
// Creates or replaces the file with these lines, each ended by CR LF.
void WriteSetupFile(const dos::Drives& drives, std::string_view fileName,
                    const std::vector<std::string>& lines);

}  // namespace tb::common
