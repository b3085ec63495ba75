#include "pickprt/pull_list.h"

#include <algorithm>

namespace tb::pickprt {

namespace {
bool Holds(const PullList& list, const std::string& id) {
  return std::any_of(list.carts.begin(), list.carts.end(),
                     [&](const Cart& c) { return c.id == id; });
}
}  // namespace

void SetMarks(std::vector<PullList>& lists) {
  for (std::size_t j = 0; j < lists.size(); ++j) {
    for (Cart& cart : lists[j].carts) {
      bool inPreceding = j > 0 && Holds(lists[j - 1], cart.id);
      bool inNext = j + 1 < lists.size() && Holds(lists[j + 1], cart.id);
      cart.mark = inPreceding && inNext ? mark::InBoth
                  : inPreceding         ? mark::InPreceding
                  : inNext              ? mark::InNext
                                        : mark::None;
    }
  }
}

std::vector<Cart> PullOrder(const std::vector<Cart>& carts) {
  std::vector<Cart> sorted = carts;
  // std::string compares its characters as unsigned bytes, as the PC's string order does.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Cart& a, const Cart& b) { return a.id < b.id; });
  return sorted;
}

}  // namespace tb::pickprt
