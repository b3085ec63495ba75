// LISTBLD.VAL and PICKPRT.VAL as the two programs read them: LISTBLD three start times and
// the progress line's column and row, PICKPRT the column and row.
#include <cstdint>
#include <string_view>

#include "common/setup_file.h"
#include "platform/core/error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view contents(reinterpret_cast<const char*>(data), size);
  try {
    tb::common::SetupFileReader listbld(contents);
    for (int i = 0; i < 3; ++i) listbld.ReadText(6);
    listbld.ReadNumber();
    listbld.ReadNumber();
  } catch (const tb::Error&) {
    // a number that does not convert: run-time error 106, as the programs report it
  }
  try {
    tb::common::SetupFileReader pickprt(contents);
    pickprt.ReadNumber();
    pickprt.ReadNumber();
  } catch (const tb::Error&) {
  }
  return 0;
}
