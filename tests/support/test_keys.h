#pragma once
// How a failing test shows a key: the character, or "extended" and the scan code.
#include <ostream>

#include "platform/terminal/keyboard.h"

namespace tb {

inline void PrintTo(const Key& key, std::ostream* out) {
  if (key.IsExtended()) {
    *out << "extended " << static_cast<int>(key.Scan());
  } else {
    *out << "character " << static_cast<int>(static_cast<unsigned char>(key.Char()));
  }
}

}  // namespace tb
