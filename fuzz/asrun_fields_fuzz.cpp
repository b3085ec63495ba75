// B:ASRUN.LOG's records, each printed as the as-run printout prints it: whatever the bytes, the
// line holds no control byte that could move the paper or command the printer.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "asrun/asrun_fields.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using tb::asrun::Record;
  for (std::size_t at = 0; at < size; at += tb::asrun::kRecordSize) {
    Record record{};
    std::copy_n(data + at, std::min(tb::asrun::kRecordSize, size - at), record.begin());
    const std::string line = tb::asrun::RecordLine(record);
    for (char c : line) {
      const auto b = static_cast<unsigned char>(c);
      if (b < 0x20 || b == 0x7F) std::abort();
    }
  }
  return 0;
}
