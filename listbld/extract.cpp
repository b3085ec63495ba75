#include "listbld/extract.h"

#include <algorithm>
#include <cstddef>

#include "platform/core/error.h"
#include "platform/files/bounded_read.h"
#include "platform/files/dos_files.h"
#include "platform/files/text_lines.h"

namespace tb::listbld {

bool StartsList(const ExtractLine& line) {
  return line.splitMark || (line.text.size() >= 7 && line.text[6] == '^');
}

std::string ExtractFileName(const std::string& dayName) { return "EXT-" + dayName + ".DAT"; }

std::vector<ExtractLine> SplitExtractLines(const std::string& data) {
  // Unlike the other text readers, LISTBLD ends a line only at CR: a lone LF is in the line.
  const std::size_t end = TextBeforeCtrlZ(data).size();
  std::vector<ExtractLine> lines;
  std::size_t pos = 0;
  while (pos < end) {
    std::size_t cr = std::min(data.find('\r', pos), end);
    lines.push_back({data.substr(pos, std::min(cr - pos, kLineLimit))});
    pos = cr + 1;
    if (pos < end && data[pos] == '\n') ++pos;
  }
  return lines;
}

Extract ReadExtract(const dos::Drives& drives, const std::string& dayName) {
  if (dayName.empty()) return {ExtractStatus::NoDayName, {}};
  const std::string name = ExtractFileName(dayName);
  try {
    return {ExtractStatus::Read, SplitExtractLines(dos::ReadAll(drives, name, kExtractLimit))};
  } catch (const FileTooLarge&) {
    return {ExtractStatus::TooLarge, {}};
  } catch (const FileRefused&) {
    throw;  // a FIFO, a device or a directory: its run-time error (75), never waited on
  } catch (const Error&) {
    return {ExtractStatus::NotFound, {}};
  }
}

}  // namespace tb::listbld
