// A playlist file as PICKPRT reads it into a pull list.
#include <cstdint>
#include <string_view>

#include "pickprt/read_list.h"
#include "platform/core/error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    tb::pickprt::PullListOf(bytes, "A-FUZ.LST", true, [](std::size_t) {});
  } catch (const tb::Error&) {
    // a file ending inside a record: error 62, as the program reports it
  }
  return 0;
}
