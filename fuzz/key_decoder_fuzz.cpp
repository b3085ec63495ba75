// What a terminal sends: bytes as typed, a byte FEh (never sent in UTF-8) standing for the
// idle wait that settles a held Esc or a cut-off sequence.
#include <cstdint>
#include <cstdlib>

#include "platform/terminal/key_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::uint8_t kIdle = 0xFE;
  tb::KeyDecoder decoder;
  auto settle = [&] {
    decoder.Timeout();
    if (decoder.Holding()) std::abort();  // the wait settles everything held
  };
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == kIdle) {
      settle();
    } else {
      decoder.Add(data[i]);
    }
    while (decoder.HasKey()) {
      const tb::Key key = decoder.Take();
      if (key.IsExtended() && key.Scan() == 0) std::abort();  // an extended key has its code
    }
  }
  settle();
  while (decoder.HasKey()) decoder.Take();
  return 0;
}
