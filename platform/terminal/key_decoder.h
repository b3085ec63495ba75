#pragma once
// Turns the bytes a terminal sends into PC keys (platform/terminal/keyboard.h). A pure object: fed
// bytes with Add and idle time with Timeout, it hands out keys; the terminal variants of a key
// (ESC [ A and ESC O A, ESC [ 1 2 ~ and ESC O Q ...) all give the same PC key.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "platform/terminal/keyboard.h"

namespace tb {

// How long the input must stay idle before a held Esc is a key of its own.
inline constexpr int kEscapeWaitMs = 50;

// Where the terminal says its cursor is, rows and columns from 1.
struct CursorPosition {
  int row = 0;
  int col = 0;
  bool operator==(const CursorPosition&) const = default;
};

class KeyDecoder {
 public:
  void Add(std::uint8_t byte);
  // The input has been idle for kEscapeWaitMs: a held Esc is the Esc key, a cut-off sequence
  // is settled.
  void Timeout();
  // Bytes are held that may begin a longer sequence, or a sequence too long for any key is
  // being dropped; Timeout settles them.
  bool Holding() const { return !held_.empty() || runaway_; }

  bool HasKey() const { return !keys_.empty(); }
  const Key& Next() const { return keys_.front(); }
  Key Take();

  // The terminal has been asked where its cursor is: the next report (ESC [ row ; col R) is
  // the answer, not a key (it reads like Shift+F3 otherwise).
  void AwaitPositionReport() {
    awaitingReport_ = true;
    report_.reset();
  }
  void StopAwaitingPositionReport() { awaitingReport_ = false; }
  // The answer, once it has come.
  std::optional<CursorPosition> PositionReport() const { return report_; }

 private:
  void AddFresh(std::uint8_t byte);
  void AddToEscape(std::uint8_t byte);
  void AddToUtf8(std::uint8_t byte);
  void Emit(Key key) { keys_.push_back(std::move(key)); }

  std::string held_;
  std::deque<Key> keys_;
  // A sequence grew past the longest a key sends: its further parameter bytes are dropped, up
  // to the first other byte or a pause.
  bool runaway_ = false;
  bool afterCr_ = false;
  bool awaitingReport_ = false;
  std::optional<CursorPosition> report_;
};

}  // namespace tb
