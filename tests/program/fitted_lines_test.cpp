// Lines for an 80-column terminal: broken at spaces, the rest indented, nothing lost.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "program/fitted_lines.h"

namespace tb::program {
namespace {

// What the stream shows after writing `pieces`, each followed by a flush.
std::string Fitted(const std::vector<std::string>& pieces, int columns = kTerminalColumns) {
  // The inner block ends the FittedLines before shown is read, so text it writes on its way out
  // counts too. out is declared last and so goes first, while its buffer still exists.
  std::stringbuf shown;
  {
    FittedLines fitted(&shown, columns);
    std::ostream out(&fitted);
    for (const std::string& piece : pieces) out << piece << std::flush;
  }
  return shown.str();
}

// The columns a terminal shows for a line (UTF-8 characters).
std::size_t Columns(const std::string& line) {
  std::size_t n = 0;
  // Bytes of the form 10xxxxxx continue a character and are not counted, so a box line of three
  // bytes is one column.
  for (char c : line) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

TEST(FittedLines, BreaksLongLinesAtSpacesAndKeepsTheRest) {
  const std::string x100(100, 'x');
  std::string box;
  for (int i = 0; i < 80; ++i) box += "\u2500";
  struct Case {
    const char* what;
    std::vector<std::string> pieces;
    std::string shown;
  };
  // The summary takes 75 columns up to "unscheduled;" and RECON-MON.CSV would bring it to 89, so
  // the blank between them becomes a line end and an indent of two. The 100 letters without a
  // blank are cut at 80, and the other 20 follow indented.
  const Case cases[] = {
      {"a short line as it is", {"RECONCILE: MON: 2 aired\n"}, "RECONCILE: MON: 2 aired\n"},
      {"the summary, at its last space that fits",
       {"RECONCILE: MON: 2 aired, 0 late, 0 early, 0 fault, 0 missed, 1 unscheduled; "
        "RECON-MON.CSV written, report printed\n"},
       "RECONCILE: MON: 2 aired, 0 late, 0 early, 0 fault, 0 missed, 1 unscheduled;\n"
       "  RECON-MON.CSV written, report printed\n"},
      {"a word wider than the line is cut", {x100 + "\n"},
       std::string(80, 'x') + "\n  " + std::string(20, 'x') + "\n"},
      {"exactly 80 columns of box lines, 240 bytes", {box + "\r\n"}, box + "\r\n"},
      {"a word in pieces stays whole", {"RECONCILE: ", "MON", ":", " done\n"}, "RECONCILE: MON: done\n"},
      {"a prompt's blank is shown at the flush", {"Password: "}, "Password: "},
      {"an unfinished last line is written at the end", {"no line end"}, "no line end"},
      {"blank lines and leading blanks kept", {"\n\n    indented\n"}, "\n\n    indented\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Fitted(c.pieces), c.shown) << c.what;
}

TEST(FittedLines, EveryLineFitsAndNoWordIsLost) {
  std::string text;
  // Word lengths run from 1 to 23 (1, 8, 15, 22, 6 and so on), so each fits in 40 columns uncut.
  // Every ninth separator is a tab.
  for (int i = 0; i < 300; ++i) text += std::string(1 + i * 7 % 23, 'a' + i % 26) + (i % 9 ? " " : "\t");
  text += "\n";
  std::string shown = Fitted({text}, 40);
  std::istringstream lines(shown);
  std::string line, words;
  while (std::getline(lines, line)) {
    EXPECT_LE(Columns(line), 40u) << line;
    words += line;
  }
  // Wrapping may change blanks, tabs and line ends, so they are taken out on both sides; the
  // letters left must match in order.
  auto squeeze = [](std::string s) {
    std::string kept;
    for (char c : s)
      if (c != ' ' && c != '\t' && c != '\n') kept += c;
    return kept;
  };
  EXPECT_EQ(squeeze(words), squeeze(text));
}

}  // namespace
}  // namespace tb::program
