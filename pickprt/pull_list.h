#pragma once
// A pull list: the carts of one playlist once each, with their neighbour marks.
#include <string>
#include <vector>

namespace tb::pickprt {

// Prefix marks, in the printer's code page 437.
namespace mark {
inline constexpr char None = ' ';
inline constexpr char InPreceding = '-';
inline constexpr char InNext = '+';
inline constexpr char InBoth = '\xF1';  // plus-minus sign
}  // namespace mark

struct Cart {
  std::string id;
  char mark = mark::None;
  bool operator==(const Cart&) const = default;
};

struct PullList {
  std::string fileName;   // A-MON.LST
  std::string startText;  // hhmm of the list's first record; lists after the first only
  std::vector<Cart> carts;  // play order: each cart at its first occurrence
};

// Marks each cart that the preceding or the next list also holds.
void SetMarks(std::vector<PullList>& lists);

// The carts sorted for pulling, by character order of their IDs (12 < 123 < 13).
std::vector<Cart> PullOrder(const std::vector<Cart>& carts);

}  // namespace tb::pickprt
