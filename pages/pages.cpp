/*
 * Cuts a byte stream into pages by moving a line and column position and recording the bytes
 * struck there. Feed keeps that position between calls, so a stream may be split anywhere; a form
 * feed or a full form hands the page on through EndPage, and Finish must follow the last piece to
 * release a partly filled page.
 */
#include "pages/pages.h"

#include <algorithm>
#include <string>

namespace tb::pages {

namespace {

constexpr int kTabStop = 8;

bool Strikes(std::uint8_t byte) { return byte > 0x20 && byte != 0x7F && byte != 0xFF; }

}  // namespace

RunawayFeed::RunawayFeed()
    : std::runtime_error("more than " + std::to_string(kMaxBlankSheetsInARow) +
                         " blank pages in a row: a flood of form feeds, not drawn") {}

PageCutter::PageCutter(PageDone done) : done_(std::move(done)) {}

void PageCutter::Feed(std::string_view bytes) {
  for (char c : bytes) Feed(static_cast<std::uint8_t>(c));
}

void PageCutter::Finish() {
  if (!page_.strikes.empty()) done_(page_);
  page_ = Page{};
  line_ = 0;
  column_ = 0;
}

void PageCutter::Feed(std::uint8_t byte) {
  switch (byte) {
    case '\r': column_ = 0; return;
    case '\n': column_ = 0; NextLine(); return;
    case '\f': EndPage(Page::End::FormFeed); return;
    // Column 5 goes to 8 and 8 to 16; from 72 on it stops at 80, where the next character wraps.
    case '\t': column_ = std::min(kColumns, (column_ / kTabStop + 1) * kTabStop); return;
    case '\b': column_ = std::max(0, column_ - 1); return;
    default: break;
  }
  if (byte != ' ' && byte != 0xFF && !Strikes(byte)) return;
  // The wrap waits for an 81st character, so 80 characters followed by CR LF advance one line, not
  // two.
  if (column_ == kColumns) {
    column_ = 0;
    NextLine();
  }
  if (Strikes(byte)) page_.strikes.push_back({line_, column_, byte});
  ++column_;
}

void PageCutter::NextLine() {
  if (++line_ == kLinesPerPage) EndPage(Page::End::FullForm);
}

void PageCutter::EndPage(Page::End end) {
  blankRun_ = page_.strikes.empty() ? blankRun_ + 1 : 0;
  // Raised before done_, so the 101st blank sheet is not handed on.
  if (blankRun_ > kMaxBlankSheetsInARow) throw RunawayFeed();
  page_.end = end;
  done_(page_);
  page_.strikes.clear();  // keeps its storage for the next page
  page_.end = Page::End::Stream;
  line_ = 0;
  column_ = 0;
}

std::vector<Page> CutIntoPages(std::string_view stream) {
  std::vector<Page> pages;
  PageCutter cutter([&](const Page& page) { pages.push_back(page); });
  cutter.Feed(stream);
  cutter.Finish();
  return pages;
}

bool NothingStruck(const std::vector<Page>& pages) {
  return std::all_of(pages.begin(), pages.end(), [](const Page& p) { return p.strikes.empty(); });
}

}  // namespace tb::pages
