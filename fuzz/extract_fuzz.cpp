// EXT-<day>.DAT as LISTBLD reads it: split into lines, the house ID width found, the lists
// split at their start times and every line made into playlist records.
#include <cstdint>
#include <string>

#include "listbld/extract.h"
#include "listbld/house_id_width.h"
#include "listbld/records.h"
#include "listbld/split.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tb::listbld;
  std::vector<ExtractLine> lines =
      SplitExtractLines(std::string(reinterpret_cast<const char*>(data), size));
  const int width = HouseIdWidth(lines);
  SplitIntoLists(lines, width, StartTimes{"120000", "180000", "000000"});
  std::string list;
  int count = 0;
  for (const ExtractLine& line : lines) AppendRecords(line, width, list, count);
  return 0;
}
