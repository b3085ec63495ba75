#include "tests/support/printed_pdf.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <regex>

#include "platform/cp437.h"

namespace tb::testing {

namespace {

// The grid on the page, as a text printer lays it out.
struct Grid {
  double scale, left, top;
  Grid(double w, double h) {
    scale = std::min({1.0, (w - 36) / 576, (h - 36) / 792});
    left = (w - 576 * scale) / 2;
    top = (h - 792 * scale) / 2;
  }
};

std::string Unescape(std::string text) {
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
    for (const std::string& c : Characters(w.text)) places[w.line].emplace(column++, c);
  }
  std::vector<std::string> lines;
  for (const auto& [line, row] : places) {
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
  const std::string bbox = OutputOf(std::string("pdftotext -bbox '") + path + "' - 2>&1");
  ::unlink(path);

  PrintedPdf result;
  static const std::regex page(R"re(<page width="([0-9.]+)" height="([0-9.]+)">)re");
  static const std::regex word(
      R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="[0-9.]+" yMax="([0-9.]+)">([^<]*)</word>)re");
  std::string rest = bbox;
  std::optional<Grid> grid;
  while (true) {
    std::smatch p, w;
    const bool hasPage = std::regex_search(rest, p, page);
    const bool hasWord = std::regex_search(rest, w, word);
    if (!hasPage && !hasWord) break;
    if (hasPage && (!hasWord || p.position(0) < w.position(0))) {
      result.width = std::stod(p[1]);
      result.height = std::stod(p[2]);
      grid.emplace(result.width, result.height);
      result.pages.emplace_back();
      rest = p.suffix();
      continue;
    }
    const double x = std::stod(w[1]), yMid = (std::stod(w[2]) + std::stod(w[3])) / 2;
    const int column = static_cast<int>(std::lround((x - grid->left) / (7.2 * grid->scale)));
    const int line = static_cast<int>(std::floor((yMid - grid->top) / (12 * grid->scale)));
    result.pages.back().words.push_back({line, column, Unescape(w[4])});
    rest = w.suffix();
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
      line += byte == 0xFF ? std::string_view(" ") : Cp437Glyph(byte);  // 255 is a blank on paper
    }
  }
  if (!line.empty()) endLine();
  while (!pages.back().empty() && pages.back().back().empty()) pages.back().pop_back();
  if (pages.back().empty()) pages.pop_back();
  return pages;
}

}  // namespace tb::testing
