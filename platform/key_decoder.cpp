#include "platform/key_decoder.h"

#include <cstdlib>
#include <string_view>

#include "platform/cp437.h"

namespace tb {

namespace {

constexpr unsigned char kEsc = 0x1B;
constexpr std::size_t kLongestSequence = 16;

// The PC's scan codes beyond those keyboard.h names.
constexpr unsigned char ScanHome = 71, ScanEnd = 79, ScanInsert = 82, ScanDelete = 83;
constexpr unsigned char ScanShiftTab = 15, ScanF11 = 133, ScanF12 = 134;

Key Ext(unsigned char scan) { return keys::Extended(scan); }

// Alt with a letter or digit: the key's scan code; 0 for other keys.
unsigned char AltScan(unsigned char c) {
  static constexpr unsigned char kLetters[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23,
                                                 36, 37, 38, 50, 49, 24, 25, 16, 19,
                                                 31, 20, 22, 47, 17, 45, 21, 44};
  if (c >= 'a' && c <= 'z') return kLetters[c - 'a'];
  if (c >= 'A' && c <= 'Z') return kLetters[c - 'A'];
  if (c >= '1' && c <= '9') return static_cast<unsigned char>(120 + (c - '1'));
  if (c == '0') return 129;
  return 0;
}

// Final letters shared by ESC [ and ESC O: cursor keys, Home, End, F1-F4.
unsigned char LetterScan(char final) {
  switch (final) {
    case 'A': return keys::ScanUp;
    case 'B': return keys::ScanDown;
    case 'C': return keys::ScanRight;
    case 'D': return keys::ScanLeft;
    case 'H': return ScanHome;
    case 'F': return ScanEnd;
    case 'P': return keys::ScanF1;
    case 'Q': return keys::ScanF1 + 1;
    case 'R': return keys::ScanF1 + 2;
    case 'S': return keys::ScanF1 + 3;
    case 'Z': return ScanShiftTab;
    default: return 0;
  }
}

// ESC [ n ~ (modifiers after a ';' ignored).
unsigned char TildeScan(int n) {
  switch (n) {
    case 1: case 7: return ScanHome;
    case 2: return ScanInsert;
    case 3: return ScanDelete;
    case 4: case 8: return ScanEnd;
    case 5: return keys::ScanPgUp;
    case 6: return keys::ScanPgDn;
    case 11: case 12: case 13: case 14: case 15: return static_cast<unsigned char>(59 + n - 11);
    case 17: case 18: case 19: case 20: case 21: return static_cast<unsigned char>(64 + n - 17);
    case 23: return ScanF11;
    case 24: return ScanF12;
    default: return 0;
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

// The scan code of a complete ESC [ or ESC O sequence; 0 for one no PC key matches.
unsigned char SequenceScan(std::string_view seq) {
  char final = seq.back();
  if (seq[1] == 'O') return LetterScan(final);
  std::string_view params = seq.substr(2, seq.size() - 3);
  // The Linux console's F1-F5: ESC [ [ A to ESC [ [ E.
  if (params == "[") return final >= 'A' && final <= 'E' ? keys::ScanF1 + (final - 'A') : 0;
  if (final == '~') return TildeScan(std::atoi(std::string(params).c_str()));
  return LetterScan(final);
}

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
  if (held_.empty()) {
    AddFresh(byte);
  } else if (static_cast<unsigned char>(held_[0]) == kEsc) {
    AddToEscape(byte);
  } else {
    AddToUtf8(byte);
  }
}

void KeyDecoder::AddFresh(std::uint8_t byte) {
  bool wasAfterCr = afterCr_;
  afterCr_ = byte == '\r';
  if (byte == kEsc || (byte >= 0xC2 && byte <= 0xF4)) {
    held_.assign(1, static_cast<char>(byte));
  } else if (byte == '\r') {
    Emit(Key(1, keys::Enter));
  } else if (byte == '\n') {
    if (!wasAfterCr) Emit(Key(1, keys::Enter));  // CR LF is one Enter
  } else if (byte == 0x7F || byte == 0x08) {
    Emit(Key(1, keys::Backspace));
  } else if (byte < 0x80) {
    Emit(Key(1, static_cast<char>(byte)));
  }
  // Anything else is no valid UTF-8 start and is dropped.
}

void KeyDecoder::AddToEscape(std::uint8_t byte) {
  if (held_.size() == 1) {
    if (byte == '[' || byte == 'O') {
      held_ += static_cast<char>(byte);
    } else if (byte == kEsc) {
      Emit(Key(1, keys::Esc));  // the second Esc may start a sequence of its own
    } else if (unsigned char scan = AltScan(byte)) {
      held_.clear();
      Emit(Ext(scan));
    } else {
      held_.clear();
      Emit(Key(1, keys::Esc));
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
      Emit(Key(1, keys::Enter));  // the keypad's Enter in application mode
    } else if (unsigned char scan = SequenceScan(seq)) {
      Emit(Ext(scan));
    }
    // A sequence for no PC key (mouse, focus, ...) is dropped.
  } else if ((linuxFunctionKey || (byte >= 0x20 && byte <= 0x3F)) &&
             held_.size() < kLongestSequence) {
    held_ += static_cast<char>(byte);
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
  if (pc) Emit(Key(1, static_cast<char>(*pc)));
}

void KeyDecoder::Timeout() {
  if (held_ == "\x1b") {
    Emit(Key(1, keys::Esc));
  } else if (held_ == "\x1bO") {
    Emit(Ext(AltScan('O')));
  } else if (held_ == "\x1b[") {
    Emit(Key(1, keys::Esc));
    Emit(Key(1, '['));
  }
  held_.clear();
}

}  // namespace tb
