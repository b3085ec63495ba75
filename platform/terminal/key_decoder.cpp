#include "platform/terminal/key_decoder.h"

#include <cstdlib>
#include <string_view>

#include "platform/core/cp437.h"

namespace tb {

namespace {

constexpr std::uint8_t kEscByte = 0x1B;
constexpr std::size_t kLongestSequence = 16;

// Final letters shared by ESC [ and ESC O: cursor keys, Home, End, F1-F4.
std::optional<Key> LetterKey(char final) {
  switch (final) {
    case 'A': return keys::Up;
    case 'B': return keys::Down;
    case 'C': return keys::Right;
    case 'D': return keys::Left;
    case 'H': return keys::Home;
    case 'F': return keys::End;
    case 'P': return keys::F1;
    case 'Q': return keys::F2;
    case 'R': return keys::F(3);
    case 'S': return keys::F(4);
    case 'Z': return keys::ShiftTab;
    default: return std::nullopt;
  }
}

// ESC [ n ~ (modifiers after a ';' ignored).
std::optional<Key> TildeKey(int n) {
  switch (n) {
    case 1: case 7: return keys::Home;
    case 2: return keys::Insert;
    case 3: return keys::Delete;
    case 4: case 8: return keys::End;
    case 5: return keys::PgUp;
    case 6: return keys::PgDn;
    case 11: case 12: case 13: case 14: case 15: return keys::F(n - 10);
    case 17: case 18: case 19: case 20: case 21: return keys::F(n - 11);
    case 23: case 24: return keys::F(n - 12);
    default: return std::nullopt;
  }
}

// The row and column of a cursor position report, ESC [ row ; col R.
std::optional<CursorPosition> PositionOf(std::string_view seq) {
  if (seq.size() < 6 || seq[1] != '[' || seq.back() != 'R') return std::nullopt;
  std::string_view params = seq.substr(2, seq.size() - 3);
  std::size_t semicolon = params.find(';');
  auto number = [](std::string_view digits) {
    int value = 0;
    if (digits.empty() || digits.size() > 5) return 0;
    for (char d : digits) {
      if (d < '0' || d > '9') return 0;
      value = value * 10 + (d - '0');
    }
    return value;
  };
  if (semicolon == std::string_view::npos) return std::nullopt;
  CursorPosition at{number(params.substr(0, semicolon)), number(params.substr(semicolon + 1))};
  if (at.row == 0 || at.col == 0) return std::nullopt;
  return at;
}

// The key of a complete ESC [ or ESC O sequence; nothing for one no PC key matches.
std::optional<Key> SequenceKey(std::string_view seq) {
  char final = seq.back();
  if (seq[1] == 'O') return LetterKey(final);
  std::string_view params = seq.substr(2, seq.size() - 3);
  // The Linux console's F1-F5: ESC [ [ A to ESC [ [ E.
  if (params == "[") {
    return final >= 'A' && final <= 'E' ? keys::F(final - 'A' + 1) : std::nullopt;
  }
  if (final == '~') return TildeKey(std::atoi(std::string(params).c_str()));
  return LetterKey(final);
}

// The parameter and intermediate bytes between ESC [ and a sequence's final byte.
bool IsParameterByte(std::uint8_t byte) { return byte >= 0x20 && byte <= 0x3F; }

std::size_t Utf8Length(unsigned char lead) { return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2; }

char32_t Utf8CodePoint(std::string_view s) {
  char32_t cp = static_cast<unsigned char>(s[0]) & (0x7F >> s.size());
  for (std::size_t i = 1; i < s.size(); ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
  return cp;
}

}  // namespace

Key KeyDecoder::Take() {
  Key key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

void KeyDecoder::Add(std::uint8_t byte) {
  if (runaway_) {
    if (IsParameterByte(byte)) return;
    runaway_ = false;
    AddFresh(byte);
  } else if (held_.empty()) {
    AddFresh(byte);
  } else if (static_cast<unsigned char>(held_[0]) == kEscByte) {
    AddToEscape(byte);
  } else {
    AddToUtf8(byte);
  }
}

void KeyDecoder::AddFresh(std::uint8_t byte) {
  bool wasAfterCr = afterCr_;
  afterCr_ = byte == '\r';
  if (byte == kEscByte || (byte >= 0xC2 && byte <= 0xF4)) {
    held_.assign(1, static_cast<char>(byte));
  } else if (byte == '\r') {
    Emit(keys::Enter);
  } else if (byte == '\n') {
    if (!wasAfterCr) Emit(keys::Enter);  // CR LF is one Enter
  } else if (byte == 0x7F || byte == 0x08) {
    Emit(keys::Backspace);
  } else if (byte < 0x80) {
    Emit(Key(static_cast<char>(byte)));
  }
  // Anything else is no valid UTF-8 start and is dropped.
}

void KeyDecoder::AddToEscape(std::uint8_t byte) {
  if (held_.size() == 1) {
    if (byte == '[' || byte == 'O') {
      held_ += static_cast<char>(byte);
    } else if (byte == kEscByte) {
      Emit(keys::Esc);  // the second Esc may start a sequence of its own
    } else if (std::optional<Key> alt = keys::Alt(static_cast<char>(byte))) {
      held_.clear();
      Emit(*alt);
    } else {
      held_.clear();
      Emit(keys::Esc);
      AddFresh(byte);
    }
    return;
  }
  bool linuxFunctionKey = held_ == "\x1b[" && byte == '[';
  if (byte >= 0x40 && byte <= 0x7E && !linuxFunctionKey) {
    std::string seq = held_ + static_cast<char>(byte);
    held_.clear();
    std::optional<CursorPosition> report = awaitingReport_ ? PositionOf(seq) : std::nullopt;
    if (report) {
      report_ = report;
      awaitingReport_ = false;
    } else if (seq == "\x1bOM") {
      Emit(keys::Enter);  // the keypad's Enter in application mode
    } else if (std::optional<Key> key = SequenceKey(seq)) {
      Emit(*key);
    }
    // A sequence for no PC key (mouse, focus, ...) is dropped.
  } else if (linuxFunctionKey || IsParameterByte(byte)) {
    if (held_.size() < kLongestSequence) {
      held_ += static_cast<char>(byte);
    } else {
      held_.clear();  // longer than any key's: dropped whole, its digits are no keys
      runaway_ = true;
    }
  } else {
    held_.clear();  // not a sequence after all: the byte starts afresh
    AddFresh(byte);
  }
}

void KeyDecoder::AddToUtf8(std::uint8_t byte) {
  if ((byte & 0xC0) != 0x80) {
    held_.clear();
    AddFresh(byte);
    return;
  }
  held_ += static_cast<char>(byte);
  if (held_.size() < Utf8Length(static_cast<unsigned char>(held_[0]))) return;
  auto pc = Cp437FromUnicode(Utf8CodePoint(held_));
  held_.clear();
  if (pc) Emit(Key(static_cast<char>(*pc)));
}

void KeyDecoder::Timeout() {
  runaway_ = false;
  if (held_ == "\x1b") {
    Emit(keys::Esc);
  } else if (held_ == "\x1bO") {
    Emit(*keys::Alt('O'));
  } else if (held_ == "\x1b[") {
    Emit(keys::Esc);
    Emit('[');
  }
  held_.clear();
}

}  // namespace tb
