/*
 * Builds the printed pages of one pull list as a single string. PullListPages sorts a copy of the
 * carts, then steps through pull order and play order together, and Section prints the same range
 * of each on a page. Heading takes the next list's start time as the end of this one, so it relies
 * on the order of the lists.
 */
#include "pickprt/pull_page.h"

#include "platform/printer/printer.h"

namespace tb::pickprt {

namespace {

// Tied to kCartsPerPage: 168 carts in 21 lines make 8 columns, and 8 columns of 10 fill the 80
// characters.
constexpr std::size_t kSectionLines = 21;
constexpr std::size_t kColumnWidth = 10;
constexpr std::size_t kLineWidth = 80;
constexpr const char* kPrefixKey =
    "Prefix key:  - in preceding list,  + in next list,  \xF1 in both.";

std::string Heading(const std::vector<PullList>& lists, std::size_t index) {
  const PullList& list = lists[index];
  std::string from = index == 0 ? "Start" : list.startText;
  std::string to = index + 1 < lists.size() ? lists[index + 1].startText : "End";
  // The name is cut at its first dot: A-MON.LST prints as A-MON.
  return "KVMZ TapeBank Pull List " + list.fileName.substr(0, list.fileName.find('.')) +
         ".  From " + from + " to " + to + ".  " + std::to_string(list.carts.size()) +
         " Carts.";
}

// The 21 lines that show carts first .. first + 167, down each column, then the next.
std::string Section(const std::vector<Cart>& carts, std::size_t first) {
  std::string out;
  for (std::size_t k = 0; k < kSectionLines; ++k) {
    std::string line(kLineWidth, ' ');
    std::size_t column = 0;
    // On the first line of the first page e runs 0, 21, 42 up to 147. A short list leaves places
    // blank, but all 21 lines are still written.
    for (std::size_t e = first + k; e < carts.size() && e < first + kCartsPerPage;
         e += kSectionLines, ++column) {
      // The insert pushes the blanks to the right, so the line is cut back to 80 afterwards.
      line.insert(column * kColumnWidth, carts[e].mark + carts[e].id);
      line.resize(kLineWidth);
    }
    out += line + kLineEnd;
  }
  return out;
}

}  // namespace

std::string PullListPages(const std::vector<PullList>& lists, std::size_t index) {
  const std::vector<Cart>& playOrder = lists[index].carts;
  const std::vector<Cart> pullOrder = PullOrder(playOrder);
  const std::string heading = Heading(lists, index);
  std::string out;
  std::size_t first = 0;
  // Runs at least once, so a list without carts still gets its page; 168 carts take one page, 169
  // take two.
  do {
    out += std::string(kLineEnd) + kLineEnd + heading + kLineEnd;
    out += std::string(kLineEnd) + "Pull Order" + kLineEnd + kLineEnd + Section(pullOrder, first);
    out += std::string(kLineEnd) + "Play Order" + kLineEnd + kLineEnd + Section(playOrder, first);
    if (lists.size() > 1) out += std::string(kLineEnd) + kPrefixKey + kLineEnd;
    out += '\f';
    first += kCartsPerPage;
  } while (first < playOrder.size());
  return out;
}

}  // namespace tb::pickprt
