/*
 * Reads a PDF back as text on a character grid and works out the same shape from the raw print
 * stream, so a test can compare the two. ReadPrintedPdf passes the document through a temporary
 * file to pdftotext, turns each word's box into a row and column, and has LinesOf lay the words
 * out as lines. ExpectedPages splits a stream into pages and lines with the same trimming of
 * trailing blanks and blank lines.
 */
#include "tests/support/printed_pdf.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <cstdlib>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "platform/core/cp437.h"

namespace tb::testing {

namespace {

// The grid on the page, as a text printer lays it out.
struct Grid {
  double scale, left, top;
  Grid(double w, double h) {
    // The grid is 80 x 7.2 = 576 points wide and 66 x 12 = 792 high. A page of 612 x 792 allows
    // 576/576 = 1 across but 756/792 = 0.955 down, so the scale is 0.955, left is about 31 and top
    // is 18.
    scale = std::min({1.0, (w - 36) / 576, (h - 36) / 792});
    left = (w - 576 * scale) / 2;
    top = (h - 792 * scale) / 2;
  }
};

// The number of a tag's attribute: name="number".
double Attribute(const std::string& tag, const std::string& name) {
  // The leading blank keeps a name from matching the tail of a longer one. The 3 added below skips
  // that blank, the equals sign and the quote; an absent attribute reads as 0.
  const std::size_t at = tag.find(" " + name + "=\"");
  return at == std::string::npos ? 0 : std::strtod(tag.c_str() + at + name.size() + 3, nullptr);
}

std::string Unescape(std::string text) {
  // The ampersand comes last, so that "&amp;lt;" ends as the text "&lt;" and is not decoded a
  // second time into "<".
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, plain] : entities) {
    for (std::size_t at; (at = text.find(entity)) != std::string::npos;) text.replace(at, std::strlen(entity), plain);
  }
  return text;
}

// The UTF-8 characters of a text, one string each.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = 1;
    while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

std::vector<std::string> LinesOf(const std::vector<PrintedWord>& words) {
  std::map<int, std::map<int, std::string>> places;
  for (const PrintedWord& w : words) {
    int column = w.column;
    // emplace leaves a filled cell alone, which is what makes the first word read win an
    // overprint.
    for (const std::string& c : Characters(w.text)) places[w.line].emplace(column++, c);
  }
  std::vector<std::string> lines;
  for (const auto& [line, row] : places) {
    // The map runs in line order, so growing to line + 1 also adds the empty lines that were
    // skipped.
    lines.resize(line + 1);
    int next = 0;
    for (const auto& [column, c] : row) {
      lines[line].append(std::max(0, column - next), ' ');
      lines[line] += c;
      next = column + 1;
    }
  }
  return lines;
}

}  // namespace

std::string OutputOf(const std::string& commandLine) {
  FILE* pipe = ::popen(commandLine.c_str(), "r");
  if (!pipe) return {};
  std::string out;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  ::pclose(pipe);
  return out;
}

PrintedPdf ReadPrintedPdf(const std::string& pdf) {
  char path[] = "/tmp/tb-printed-XXXXXX";
  int fd = ::mkstemp(path);
  EXPECT_GE(fd, 0);
  if (fd < 0) return {};
  ::close(fd);
  std::ofstream(path, std::ios::binary) << pdf;
  // Error output is joined to the result so that the failure message below can quote what
  // pdftotext complained about.
  const std::string bbox = OutputOf(std::string("pdftotext -bbox '") + path + "' - 2>&1");
  ::unlink(path);

  // Lines of pdftotext -bbox: <page width="W" height="H"> and
  // <word xMin="X" yMin="Y0" xMax="X1" yMax="Y1">TEXT</word>.
  PrintedPdf result;
  std::optional<Grid> grid;
  std::istringstream lines(bbox);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("<page ") != std::string::npos) {
      result.width = Attribute(line, "width");
      result.height = Attribute(line, "height");
      // Each page gets a grid from its own size, and the words that follow are placed by it until
      // the next page tag.
      grid.emplace(result.width, result.height);
      result.pages.emplace_back();
    } else if (line.find("<word ") != std::string::npos && grid) {
      const std::size_t open = line.find('>') + 1;
      const std::string text = Unescape(line.substr(open, line.rfind("</word>") - open));
      const double x = Attribute(line, "xMin");
      const double yMid = (Attribute(line, "yMin") + Attribute(line, "yMax")) / 2;
      // A word's left edge lies on a cell boundary, so the column is rounded; its middle lies
      // inside a line, so the row is floored. At scale 1, 72 points right of the grid's edge is
      // column 10, and a middle 30 points down is 2.5, row 2.
      const int column = static_cast<int>(std::lround((x - grid->left) / (7.2 * grid->scale)));
      const int row = static_cast<int>(std::floor((yMid - grid->top) / (12 * grid->scale)));
      result.pages.back().words.push_back({row, column, text});
    }
  }
  EXPECT_FALSE(result.pages.empty()) << "pdftotext read no page: " << bbox.substr(0, 300);
  for (PrintedPage& p : result.pages) p.lines = LinesOf(p.words);
  return result;
}

std::vector<std::vector<std::string>> ExpectedPages(const std::string& stream) {
  std::vector<std::vector<std::string>> pages(1);
  std::string line;
  auto endLine = [&] {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    pages.back().push_back(line);
    line.clear();
  };
  for (char c : stream) {
    if (c == '\r') continue;
    if (c == '\n') {
      endLine();
    } else if (c == '\f') {
      if (!line.empty()) endLine();
      while (!pages.back().empty() && pages.back().back().empty()) pages.back().pop_back();
      pages.emplace_back();
    } else {
      const auto byte = static_cast<std::uint8_t>(c);
      if (byte < 0x20 || byte == 0x7F) continue;  // control bytes print nothing
      line += byte == 0xFF ? std::string_view(" ") : Cp437Glyph(byte);  // 255 is a blank on paper
    }
  }
  if (!line.empty()) endLine();
  while (!pages.back().empty() && pages.back().back().empty()) pages.back().pop_back();
  // A stream that ends with a form feed has just opened a page with nothing on it, which is
  // dropped: "A", CR, LF, FF gives one page. An empty stream gives none.
  if (pages.back().empty()) pages.pop_back();
  return pages;
}

}  // namespace tb::testing
