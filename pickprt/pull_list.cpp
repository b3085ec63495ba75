/*
 * Finds the carts that neighbouring lists share and sorts carts for pulling. SetMarks first
 * collects the IDs of each list in a set, then looks each cart up in the sets just before and just
 * after its own.
 */
#include "pickprt/pull_list.h"

#include <algorithm>
#include <unordered_set>

namespace tb::pickprt {

namespace {
std::unordered_set<std::string> IdsOf(const PullList& list) {
  std::unordered_set<std::string> ids;
  for (const Cart& c : list.carts) ids.insert(c.id);
  return ids;
}
}  // namespace

void SetMarks(std::vector<PullList>& lists) {
  std::vector<std::unordered_set<std::string>> ids;
  for (const PullList& list : lists) ids.push_back(IdsOf(list));
  for (std::size_t j = 0; j < lists.size(); ++j) {
    for (Cart& cart : lists[j].carts) {
      // The index tests come first, so the outer lists never reach past the ends. A cart in lists
      // A and C but not in B gets no mark in either.
      bool inPreceding = j > 0 && ids[j - 1].contains(cart.id);
      bool inNext = j + 1 < lists.size() && ids[j + 1].contains(cart.id);
      cart.mark = inPreceding && inNext ? mark::InBoth
                  : inPreceding         ? mark::InPreceding
                  : inNext              ? mark::InNext
                                        : mark::None;
    }
  }
}

std::vector<Cart> PullOrder(const std::vector<Cart>& carts) {
  // Sorts a copy, as the play order is still needed for its own section.
  std::vector<Cart> sorted = carts;
  // std::string compares its characters as unsigned bytes, as the PC's string order does.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Cart& a, const Cart& b) { return a.id < b.id; });
  return sorted;
}

}  // namespace tb::pickprt
