#pragma once
// Code page 437, the PC's character set, as Unicode glyphs for the terminal and back.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tb {

// The UTF-8 glyph of a code page 437 byte: control codes as their PC glyphs (1 is a smiling
// face, 16 a right-pointing triangle), 0 as a blank, 255 as a no-break space.
std::string_view Cp437Glyph(std::uint8_t byte);

// A code page 437 text as UTF-8, each byte as its glyph.
std::string Cp437ToUtf8(std::string_view text);

// The code page 437 byte of a typed Unicode character, when the PC has that glyph. Plain ASCII
// and control codes map to themselves.
std::optional<std::uint8_t> Cp437FromUnicode(char32_t codePoint);

}  // namespace tb
