// Typed and read numbers: tbutil's numeric value of a text with its rounding, and the
// decimal values LISTBLD and PICKPRT take.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "common/decimal_value.h"
#include "numbers/numeric_value.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  tb::RoundHalfEven(tb::NumericValue(text));
  tb::common::DecimalValue(text);
  return 0;
}
