#include "pages/pages.h"

#include <algorithm>

namespace tb::pages {

namespace {

constexpr int kTabStop = 8;

bool Strikes(std::uint8_t byte) { return byte > 0x20 && byte != 0x7F && byte != 0xFF; }

class Form {
 public:
  std::vector<Page> Take() {
    if (!page_.strikes.empty()) pages_.push_back(std::move(page_));
    return std::move(pages_);
  }

  void Feed(std::uint8_t byte) {
    switch (byte) {
      case '\r': column_ = 0; return;
      case '\n': column_ = 0; NextLine(); return;
      case '\f': EndPage(Page::End::FormFeed); return;
      case '\t': column_ = std::min(kColumns, (column_ / kTabStop + 1) * kTabStop); return;
      case '\b': column_ = std::max(0, column_ - 1); return;
      default: break;
    }
    if (byte != ' ' && byte != 0xFF && !Strikes(byte)) return;
    if (column_ == kColumns) {
      column_ = 0;
      NextLine();
    }
    if (Strikes(byte)) page_.strikes.push_back({line_, column_, byte});
    ++column_;
  }

 private:
  void NextLine() {
    if (++line_ == kLinesPerPage) EndPage(Page::End::FullForm);
  }
  void EndPage(Page::End end) {
    page_.end = end;
    pages_.push_back(std::move(page_));
    page_ = Page{};
    line_ = 0;
    column_ = 0;
  }

  std::vector<Page> pages_;
  Page page_;
  int line_ = 0;
  int column_ = 0;
};

}  // namespace

std::vector<Page> CutIntoPages(std::string_view stream) {
  Form form;
  for (char c : stream) form.Feed(static_cast<std::uint8_t>(c));
  return form.Take();
}

bool NothingStruck(const std::vector<Page>& pages) {
  return std::all_of(pages.begin(), pages.end(), [](const Page& p) { return p.strikes.empty(); });
}

}  // namespace tb::pages
