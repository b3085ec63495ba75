/*
 * Checks the PDF and PNG drawings of cut pages by reading them back. PDFs are turned into lines,
 * words with their grid position and page sizes, and the lines are compared with what
 * ExpectedPages makes of the same stream. PNGs are decoded with cairo and judged by which pixels
 * are dark. Drawn and InkRuns take a raw stream through cutting and drawing in one go, so a
 * failure here can come from either step.
 */
#include "pages/drawing.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pages/render_error.h"
#include "platform/core/cp437.h"
#include "tests/support/printed_pdf.h"

namespace tb::pages {
namespace {

using testing::ExpectedPages;
using testing::PrintedPdf;
using testing::ReadPrintedPdf;

// The line may have at most 80 bytes, one for each CP437 character; with more, the unsigned
// subtraction wraps and the string constructor throws.
std::string Padded(std::string line) { return line + std::string(80 - line.size(), ' ') + "\r\n"; }

// A pull list page as PICKPRT prints it (shortened to three cart lines).
const std::string kPullList = "\r\n\r\nKVMZ TapeBank Pull List A-MON.  From Start to 0930.  3 Carts.\r\n\r\n"
                              "Pull Order\r\n\r\n" +
                              Padded("+0999     \xF1" "1100     -1200") + Padded("") +
                              "\r\nPrefix key:  - in preceding list,  + in next list,  \xF1 in both.\r\n\f";

// An as-run page: its heading, rules and record lines.
const std::string kAsRunPage = [] {
  // Six lines of heading and rules and 54 records make 60 lines, fewer than the 66 of a form, so
  // the form feed is what ends the page.
  std::string page = "\r\nAS-RUN LOG PRINTER  -  TapeBank operator utilities\r\n\r\n" +
                     std::string(78, '-') + "\r\nSchedule  Actual  Title             Dur   No.  VTR  Error Messages\r\n" +
                     std::string(78, '-') + "\r\n";
  // Counting from 10 keeps the number at two digits and makes each record line different, so lines
  // lost or swapped would show.
  for (int i = 0; i < 54; ++i) page += "06:00:" + std::to_string(10 + i) + "  06:00:10  NEWS AT NOON     00:30  1200   2\r\n";
  return page + "\f";
}();

PrintedPdf Drawn(const std::string& stream, const char* paper = "a4") {
  return ReadPrintedPdf(DrawPdf(CutIntoPages(stream), PaperNamed(paper), Cp437Glyph, {"title", "test"}));
}

std::vector<std::vector<std::string>> LinesOf(const PrintedPdf& pdf) {
  std::vector<std::vector<std::string>> pages;
  for (const auto& page : pdf.pages) pages.push_back(page.lines);
  return pages;
}

TEST(DrawPdf, ReadsBackLineForLineOnTheGrid) {
  // Every byte, 16 to a line; those that move the head (BS, HT, LF, FF, CR) are the cutting's.
  std::string everyByte;
  // b is an int because an unsigned char would never reach 256 and the loop would not end.
  for (int b = 0; b < 256; ++b) {
    if (b != '\b' && b != '\t' && b != '\n' && b != '\f' && b != '\r') everyByte += static_cast<char>(b);
    // The break follows bytes 15, 31 and so on. The first row has 11 bytes instead of 16, as all
    // five bytes left out fall in it.
    if (b % 16 == 15) everyByte += "\r\n";
  }
  struct Case {
    const char* name;
    std::string stream;
  } cases[] = {
      {"a pull list", kPullList},
      {"an as-run page", kAsRunPage},
      {"every character", everyByte},
      {"a form feed first, then two in a row", "\fone\r\n\f\ftwo\r\n"},
  };
  for (const Case& c : cases) {
    for (const char* paper : {"a4", "letter"}) {
      EXPECT_EQ(LinesOf(Drawn(c.stream, paper)), ExpectedPages(c.stream)) << c.name << " on " << paper;
    }
  }
}

TEST(DrawPdf, LongLinesAndFullFormsGoOnAsOnPaper) {
  std::string lines;
  for (int n = 1; n <= 67; ++n) lines += std::to_string(n) + "\r\n";
  // The CR LF after the 67th line must not start a third page.
  const PrintedPdf full = Drawn(lines);
  ASSERT_EQ(full.pages.size(), 2u);
  EXPECT_EQ(full.pages[0].lines.size(), 66u);
  EXPECT_EQ(full.pages[1].lines, std::vector<std::string>{"67"});

  const PrintedPdf wide = Drawn(std::string(80, 'a') + std::string(20, 'b'));
  ASSERT_EQ(wide.pages.size(), 1u);
  EXPECT_EQ(wide.pages[0].lines, (std::vector<std::string>{std::string(80, 'a'), std::string(20, 'b')}));
}

TEST(DrawPdf, OverprintedCharactersAreBothDrawn) {
  const PrintedPdf pdf = Drawn("TOTAL\r_____");
  ASSERT_EQ(pdf.pages.size(), 1u);
  std::vector<std::string> atStart;
  for (const auto& w : pdf.pages[0].words) {
    if (w.line == 0 && w.column == 0) atStart.push_back(w.text);
  }
  // The order in which the words are read back is not relied on; sorted, 'T' comes before '_'.
  std::sort(atStart.begin(), atStart.end());
  EXPECT_EQ(atStart, (std::vector<std::string>{"TOTAL", "_____"}));
}

TEST(DrawPdf, PagesAreThePaperSizeWithTheTitle) {
  struct Case {
    const char* paper;
    double width, height;
  } cases[] = {{"a4", 595.276, 841.89}, {"letter", 612, 792}};
  // Sizes are in points, 72 to the inch: letter is 8.5 x 72 = 612 by 11 x 72 = 792. The pull list
  // ends in a form feed, so two of them make two pages.
  for (const Case& c : cases) {
    const PrintedPdf pdf = Drawn(kPullList + kPullList, c.paper);
    EXPECT_EQ(pdf.pages.size(), 2u) << c.paper;
    EXPECT_NEAR(pdf.width, c.width, 0.01) << c.paper;
    EXPECT_NEAR(pdf.height, c.height, 0.01) << c.paper;
  }
  const std::string pdf = DrawPdf(CutIntoPages("x"), PaperNamed("a4"), Cp437Glyph, {"PICKPRT: KVMZ ±", "PICKPRT"});
  // mkstemp writes the final name over the X's, so this has to be an array and not a pointer to a
  // literal. The file is there because pdfinfo is given a path.
  char path[] = "/tmp/tb-title-XXXXXX";
  const int fd = ::mkstemp(path);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, pdf.data(), pdf.size()), static_cast<ssize_t>(pdf.size()));
  ::close(fd);
  const std::string info = testing::OutputOf(std::string("pdfinfo '") + path + "'");
  ::unlink(path);
  EXPECT_NE(info.find("Title:           PICKPRT: KVMZ ±"), std::string::npos) << info;
}

// PAPERSIZE belongs to the whole process and is read again at each call; it is removed at the end
// so that later tests do not inherit it.
TEST(Paper, TheSystemSettingChoosesAndAnUnknownNameIsTold) {
  ::setenv("PAPERSIZE", "letter", 1);
  EXPECT_EQ(SystemPaper().name, "letter");
  ::setenv("PAPERSIZE", "a4", 1);
  EXPECT_EQ(SystemPaper().name, "a4");
  ::setenv("PAPERSIZE", "napkin", 1);
  // Caught by hand because the message must name the unknown paper; ADD_FAILURE covers the case
  // where nothing is thrown.
  try {
    SystemPaper();
    ADD_FAILURE() << "an unknown paper was taken";
  } catch (const RenderError& e) {
    EXPECT_NE(std::string(e.what()).find("napkin"), std::string::npos);
  }
  ::unsetenv("PAPERSIZE");
}

// Cairo's read callback. `closure` points to a view of the bytes still unread; each call must
// deliver exactly `length` bytes or report an error, and it moves the view on so the next call
// continues from there.
cairo_status_t ReadFrom(void* closure, unsigned char* data, unsigned int length) {
  auto* rest = static_cast<std::string_view*>(closure);
  if (rest->size() < length) return CAIRO_STATUS_READ_ERROR;
  std::copy_n(rest->data(), length, data);
  rest->remove_prefix(length);
  return CAIRO_STATUS_SUCCESS;
}

TEST(DrawPngs, APageIsThePaperSizeAndNotBlank) {
  const std::vector<std::string> images = DrawPngs(CutIntoPages("\xDB\xDB PULL\f\f"), PaperNamed("letter"), Cp437Glyph, 120);
  ASSERT_EQ(images.size(), 2u);
  std::vector<int> inked;
  for (const std::string& png : images) {
    std::string_view rest = png;
    cairo_surface_t* image = cairo_image_surface_create_from_png_stream(ReadFrom, &rest);
    ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(image), 1020);   // 8.5 inches at 120 dots
    EXPECT_EQ(cairo_image_surface_get_height(image), 1320);  // 11 inches
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    int dark = 0;
    for (int y = 0; y < 1320; ++y) {
      // A pixel takes 4 bytes, and rows lie `stride` bytes apart, which may be more than the width
      // needs. Its first byte is enough to tell black from white. A transparent pixel would read 0
      // and count as dark, so the zero for the blank sheet also shows that the paper is painted.
      for (int x = 0; x < 1020; ++x) dark += data[y * stride + 4 * x] < 128;
    }
    inked.push_back(dark);
    cairo_surface_destroy(image);
  }
  EXPECT_GT(inked[0], 100);
  EXPECT_EQ(inked[1], 0);  // the blank sheet of the second form feed
}

// The runs of inked rows (or columns) of a page drawn as an image: where glyphs meet, one run.
std::vector<std::pair<int, int>> InkRuns(const std::string& stream, bool rows) {
  // Only the first page is drawn; at() throws if the stream made none.
  const std::string png = DrawPng(CutIntoPages(stream).at(0), PaperNamed("a4"), Cp437Glyph, 150);
  std::string_view rest = png;
  cairo_surface_t* image = cairo_image_surface_create_from_png_stream(ReadFrom, &rest);
  const int width = cairo_image_surface_get_width(image);
  const int height = cairo_image_surface_get_height(image);
  const unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  std::vector<std::pair<int, int>> runs;
  // i runs over the rows or the columns asked for, j across them, and the inner loop stops at the
  // first dark pixel.
  for (int i = 0; i < (rows ? height : width); ++i) {
    bool inked = false;
    for (int j = 0; j < (rows ? width : height) && !inked; ++j) {
      inked = data[(rows ? i : j) * stride + 4 * (rows ? j : i)] < 128;
    }
    if (!inked) continue;
    // A gap before i starts a new run; otherwise the last one grows. Dark rows 10, 11, 12 and 20
    // give {10, 12} and {20, 20}. Both ends are included, so a length is second - first + 1.
    if (runs.empty() || runs.back().second != i - 1) runs.push_back({i, i});
    runs.back().second = i;
  }
  cairo_surface_destroy(image);
  return runs;
}

TEST(DrawPng, EachGlyphStaysInItsLineAndBoxLinesMeet) {
  // A full block fills its cell: one line of the 6 lines per inch (25 dots at 150, the grid
  // at 97 % on A4), and blocks on lines one after the other meet without overlapping.
  const double line = 25 * 0.971;
  // The line height comes to 25 x 0.971 = 24.3 pixels; the tolerance of 2 leaves room for soft
  // edges at the top and bottom.
  const auto block = InkRuns("\xDB", true);
  ASSERT_EQ(block.size(), 1u);
  EXPECT_NEAR(block[0].second - block[0].first + 1, line, 2);
  const auto blocks = InkRuns("\xDB\r\n\xDB\r\n\xDB", true);
  // A single run means no white gap between the blocks, and a height of three lines, about 72.8
  // pixels, means that they do not overlap.
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_NEAR(blocks[0].second - blocks[0].first + 1, 3 * line, 2);
  // A descender ends in its own line: the underscore over a 2 leaves a gap.
  const auto underscore = InkRuns("_", true);
  ASSERT_EQ(underscore.size(), 1u);
  EXPECT_LE(underscore[0].second, block[0].second);
  EXPECT_EQ(InkRuns("_\r\n2", true).size(), 2u);
  // Box lines meet their neighbours down and across.
  EXPECT_EQ(InkRuns("\xB3\r\n\xB3\r\n\xB3", true).size(), 1u);
  // Scanned by columns, because a horizontal line inks the same rows whether or not its cells
  // meet.
  EXPECT_EQ(InkRuns("\xC4\xC4\xC4\xC5\xC4", false).size(), 1u);
}

}  // namespace
}  // namespace tb::pages
