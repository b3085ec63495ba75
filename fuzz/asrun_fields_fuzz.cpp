// B:ASRUN.LOG's records, each printed as the as-run printout prints it.
#include <algorithm>
#include <cstdint>

#include "asrun/asrun_fields.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using tb::asrun::Record;
  for (std::size_t at = 0; at < size; at += tb::asrun::kRecordSize) {
    Record record{};
    std::copy_n(data + at, std::min(tb::asrun::kRecordSize, size - at), record.begin());
    tb::asrun::RecordLine(record);
  }
  return 0;
}
