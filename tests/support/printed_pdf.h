#pragma once
// What a PDF drawn by the page printer says, read back with poppler's tools: its pages, their
// size, and each page's lines placed back on the 80 x 66 grid (10 characters, 6 lines per
// inch, centred with a quarter-inch margin, scaled down to fit) from where each word lies.
#include <string>
#include <vector>

namespace tb::testing {

struct PrintedWord {
  int line;    // from 0
  int column;  // from 0
  std::string text;
};

struct PrintedPage {
  std::vector<PrintedWord> words;
  // The lines up to the last one with something on it, trailing blanks cut; where two words
  // overprint, the first one read shows.
  std::vector<std::string> lines;
};

struct PrintedPdf {
  double width = 0;   // points
  double height = 0;
  std::vector<PrintedPage> pages;
};

// Fails the test (and returns nothing) when poppler cannot read the document.
PrintedPdf ReadPrintedPdf(const std::string& pdf);

// The lines of a CR LF text stream without tabs or backspaces as they are expected back: code
// page 437 as UTF-8 (255 a blank, control bytes nothing), trailing blanks cut, one entry for
// each page that a form feed ends.
std::vector<std::vector<std::string>> ExpectedPages(const std::string& stream);

// The standard output of a shell command line, "" when it cannot run.
std::string OutputOf(const std::string& commandLine);

}  // namespace tb::testing
