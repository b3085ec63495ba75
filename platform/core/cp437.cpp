/*
 * Converts between code page 437 bytes and Unicode through one table of 256 UTF-8 glyphs. On the
 * way out a byte indexes the table directly. On the way back a code point is looked up in a sorted
 * list built from the table's upper half, so a changed glyph there changes both directions.
 */
#include "platform/core/cp437.h"

#include <algorithm>
#include <array>
#include <string>

namespace tb {

namespace {

// The position in the table is the byte value, so entries must keep their order. The views point
// at string literals and stay valid for the whole run.
constexpr std::array<std::string_view, 256> kGlyphs = {
    " ", "☺", "☻", "♥", "♦", "♣", "♠", "•", "◘", "○", "◙", "♂", "♀", "♪", "♫", "☼",
    "►", "◄", "↕", "‼", "¶", "§", "▬", "↨", "↑", "↓", "→", "←", "∟", "↔", "▲", "▼",
    " ", "!", "\"", "#", "$", "%", "&", "'", "(", ")", "*", "+", ",", "-", ".", "/",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ":", ";", "<", "=", ">", "?",
    "@", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O",
    "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "[", "\\", "]", "^", "_",
    "`", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o",
    "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "{", "|", "}", "~", "⌂",
    "Ç", "ü", "é", "â", "ä", "à", "å", "ç", "ê", "ë", "è", "ï", "î", "ì", "Ä", "Å",
    "É", "æ", "Æ", "ô", "ö", "ò", "û", "ù", "ÿ", "Ö", "Ü", "¢", "£", "¥", "₧", "ƒ",
    "á", "í", "ó", "ú", "ñ", "Ñ", "ª", "º", "¿", "⌐", "¬", "½", "¼", "¡", "«", "»",
    "░", "▒", "▓", "│", "┤", "╡", "╢", "╖", "╕", "╣", "║", "╗", "╝", "╜", "╛", "┐",
    "└", "┴", "┬", "├", "─", "┼", "╞", "╟", "╚", "╔", "╩", "╦", "╠", "═", "╬", "╧",
    "╨", "╤", "╥", "╙", "╘", "╒", "╓", "╫", "╪", "┘", "┌", "█", "▄", "▌", "▐", "▀",
    "α", "ß", "Γ", "π", "Σ", "σ", "µ", "τ", "Φ", "Θ", "Ω", "δ", "∞", "φ", "ε", "∩",
    "≡", "±", "≥", "≤", "⌠", "⌡", "÷", "≈", "°", "∙", "·", "√", "ⁿ", "²", "■", "\u00a0",
};

// The lead byte alone decides the length, so `utf8` must be non-empty and well formed. "é" is C3
// A9: (03 << 6) | 29 gives E9.
char32_t FirstCodePoint(std::string_view utf8) {
  auto b = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(utf8[i])); };
  if (b(0) < 0x80) return b(0);
  if (b(0) < 0xE0) return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
  if (b(0) < 0xF0) return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
  return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
}

// Code points of bytes 128-255, sorted, for the way back.
struct Reverse {
  std::array<std::pair<char32_t, std::uint8_t>, 128> entries;
  Reverse() {
    for (int i = 0; i < 128; ++i) {
      entries[i] = {FirstCodePoint(kGlyphs[128 + i]), static_cast<std::uint8_t>(128 + i)};
    }
    // Pairs sort by code point first, the order the binary search depends on.
    std::sort(entries.begin(), entries.end());
  }
};

}  // namespace

std::string_view Cp437Glyph(std::uint8_t byte) { return kGlyphs[byte]; }

std::string Cp437ToUtf8(std::string_view text) {
  std::string utf8;
  utf8.reserve(text.size());
  // The cast keeps bytes from 128 up from becoming negative indexes where char is signed.
  for (char c : text) utf8 += kGlyphs[static_cast<std::uint8_t>(c)];
  return utf8;
}

std::optional<std::uint8_t> Cp437FromUnicode(char32_t codePoint) {
  if (codePoint < 0x80) return static_cast<std::uint8_t>(codePoint);
  // Built once, on the first call with a non-ASCII character.
  static const Reverse reverse;
  // Byte 0 sorts below every stored byte, so the search lands on the code point's own entry:
  // U+00E9 finds 130.
  auto it = std::lower_bound(reverse.entries.begin(), reverse.entries.end(),
                             std::pair<char32_t, std::uint8_t>{codePoint, 0});
  if (it == reverse.entries.end() || it->first != codePoint) return std::nullopt;
  return it->second;
}

}  // namespace tb
