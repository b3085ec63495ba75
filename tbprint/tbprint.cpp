/*
 * Reads the command line into a CommandLine and carries it out. ParseCommandLine settles the work
 * and its target, and Print switches on that work. Text, PDF and PNG share CutStream, which feeds
 * the input to a page cutter and has a callback draw or write each page as it ends. Delivery and
 * status go to their own functions and return their result directly, while the other three meet at
 * the final check of standard output.
 */
#include "tbprint/tbprint.h"

#include <cstdio>
#include <filesystem>
#include <istream>
#include <ostream>
#include <stdexcept>

#include "pages/drawing.h"
#include "pages/pages.h"
#include "pages/text.h"
#include "platform/core/cp437.h"
#include "platform/core/error.h"
#include "platform/core/freed_memory.h"
#include "platform/files/file_replacement.h"
#include "platform/files/folder.h"
#include "platform/printer/page_delivery.h"
#include "tbprint/delivery.h"
#include "tbprint/input.h"

namespace tb::tbprint {

namespace {

constexpr double kPngDotsPerInch = 120;
// What drawing a page takes and frees again (a page stream, its compression, a PNG image):
// kept from one page to the next.
constexpr std::size_t kKeptFreedMemory = std::size_t{8} << 20;  // a whole number of dots for every cell

constexpr const char* kUsage =
    "usage: tbprint [--pdf OUT.pdf | --png DIR | --text] [FILE]\n"
    "       tbprint --deliver PROGRAM TARGET | --status TARGET\n"
    "A captured printer stream (FILE, or standard input without one or with \"-\") as the\n"
    "printer prints it: 66-line pages on the system's paper size.\n"
    "  --pdf OUT.pdf  one PDF of every page (\"-\": on standard output)\n"
    "  --png DIR      one PNG file for each page in DIR: page-001.png ...\n"
    "  --text         a text preview on standard output (the default)\n"
    "The station's programs print on TB_LPT1=pdf:DIR or cups:QUEUE (TARGET) through:\n"
    "  --deliver PROGRAM TARGET  one print job of PROGRAM's from standard input drawn and\n"
    "                 handed to TARGET; one line on standard output says where it went or\n"
    "                 why not, and the exit status is 0 or the error number\n"
    "  --status TARGET  TARGET's printer status byte (223: ready) on standard output\n"
    "  --help         show this text and end\n"
    "  --version      show the version and end\n";

[[noreturn]] void Refuse(const std::string& problem) { throw std::invalid_argument(problem); }

[[noreturn]] void StandsAlone(const std::string& option) {
  Refuse(option + (option == "--deliver" ? " PROGRAM TARGET" : " TARGET") + " stands alone");
}

// --deliver PROGRAM TARGET and --status TARGET, for a printing program.
CommandLine ForPrinter(const std::vector<std::string>& args) {
  CommandLine line;
  line.work = args[0] == "--deliver" ? CommandLine::Work::Deliver : CommandLine::Work::Status;
  // The option itself is counted: --deliver PROGRAM TARGET makes three words, --status TARGET two.
  if (args.size() != (line.work == CommandLine::Work::Deliver ? 3u : 2u)) StandsAlone(args[0]);
  line.target = args.back();
  if (line.work == CommandLine::Work::Deliver) line.program = args[1];
  // A wrong TARGET is refused here, before a byte of the job is read.
  if (!IsPagePrinterTarget(line.target)) {
    Refuse("TARGET is pdf:DIR or cups:QUEUE, not " + line.target);
  }
  return line;
}

// The stream cut into pages, each handed to `page` as it ends.
void CutStream(const CommandLine& line, std::istream& in, const pages::PageCutter::PageDone& page) {
  pages::PageCutter cutter(page);
  ReadStream(line.input, in, [&](std::string_view piece) { cutter.Feed(piece); });
  // Only this call tells the cutter that no more pieces follow, so it must come after the whole
  // stream. The page callback may still run inside it.
  cutter.Finish();
}

// An output file's folder must stand already; so must an output folder.
std::filesystem::path FolderOf(const std::filesystem::path& file) {
  // A bare "day.pdf" has no parent path and gives ".", the current directory; "out/day.pdf" gives
  // "out".
  return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

void WriteText(const CommandLine& line, std::istream& in, std::ostream& out) {
  int number = 0;
  // The number is raised before use, so the first page is page 1.
  CutStream(line, in, [&](const pages::Page& page) { out << pages::PreviewPage(page, ++number, Cp437Glyph); });
}

// One document of every page, titled by the first line printed.
void DrawDocument(const CommandLine& line, std::istream& in, const pages::PdfDrawing::Write& write) {
  pages::PdfDrawing drawing(write, pages::SystemPaper(), Cp437Glyph, {{}, "tbprint"});
  bool titled = false;
  CutStream(line, in, [&](const pages::Page& page) {
    // A page without a printed line gives an empty title, and the next page is tried. If page 1 is
    // blank and page 2 begins with a heading, the heading becomes the title and later pages leave
    // it alone.
    if (!titled) {
      const std::string first = pages::FirstLine(page, Cp437Glyph);
      drawing.SetTitle(first);
      titled = !first.empty();
    }
    drawing.Add(page);
  });
  drawing.Finish();
}

// On standard output as it is drawn, or into a file written whole or not at all, replacing
// any older one.
void WritePdf(const CommandLine& line, std::istream& in, std::ostream& out) {
  // A target of "-" has no folder to check and no older file to replace.
  if (line.target == "-") {
    DrawDocument(line, in, [&](std::string_view bytes) { out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())); });
    return;
  }
  const std::filesystem::path folder = FolderOf(line.target);
  // Checked before the input is read, so a missing folder is reported without waiting for the end
  // of standard input.
  RequireFolder(folder, err::PathNotFound, folder.string());
  FileReplacement file(line.target, Device::File, line.target);
  DrawDocument(line, in, [&](std::string_view bytes) { file.Write(bytes); });
  // Reached only when the whole document is drawn. An exception from reading or drawing passes
  // this line by, and the file is never committed.
  file.Commit();
}

void WritePngs(const CommandLine& line, std::istream& in) {
  const std::filesystem::path dir(line.target);
  RequireFolder(dir, err::PathNotFound, line.target);
  const pages::Paper paper = pages::SystemPaper();
  int number = 0;
  CutStream(line, in, [&](const pages::Page& page) {
    char name[32];
    // Three digits are the least, not the most: page 7 is page-007.png and page 1000 is
    // page-1000.png. The buffer has room for the largest int.
    std::snprintf(name, sizeof name, "page-%03d.png", ++number);
    const std::filesystem::path file = dir / name;
    // Each page becomes a file as soon as it ends, so an error on page 5 leaves pages 1 to 4 in
    // the folder.
    ReplaceFile(file, pages::DrawPng(page, paper, Cp437Glyph, kPngDotsPerInch), Device::File, file.string());
  });
}

}  // namespace

const program::Program kProgram{.text = {"tbprint", kUsage}, .words = program::Words::Options};

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  // These two options count only as the first word; in a later place the loop below refuses them.
  if (!args.empty() && (args[0] == "--deliver" || args[0] == "--status")) return ForPrinter(args);
  CommandLine line;
  bool outputChosen = false;
  bool inputGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--deliver" || a == "--status") StandsAlone(a);
    if (a == "--pdf" || a == "--png" || a == "--text") {
      if (outputChosen) Refuse("one of --pdf, --png and --text only");
      outputChosen = true;
      // Text is the default work, so there is nothing to set, but the choice is noted: "--text
      // --pdf a.pdf" is refused.
      if (a == "--text") continue;
      if (i + 1 == args.size()) {
        Refuse(a + (a == "--pdf" ? " needs a file name" : " needs a folder"));
      }
      line.work = a == "--pdf" ? CommandLine::Work::Pdf : CommandLine::Work::Png;
      // The next word is taken as it stands, even "-" or one that begins with "--", and the loop
      // does not see it again.
      line.target = args[++i];
    } else if (a.starts_with("--")) {
      // Only two dashes make an option. A single "-" falls through to FILE and means standard
      // input.
      Refuse("unknown option " + a);
    } else if (inputGiven) {
      Refuse("one FILE only");
    } else {
      line.input = a;
      // The flag is needed because input already holds "-" by default: "- a.prn" is two inputs and
      // is refused, which the value alone could not show.
      inputGiven = true;
    }
  }
  return line;
}

int Print(const program::Context& run, const CommandLine& line) {
  KeepFreedMemory(kKeptFreedMemory);
  switch (line.work) {
    case CommandLine::Work::Deliver:
      // Deliver and ShowStatus flush their own output, and their result is the exit status, so
      // neither goes on to the check below.
      return Deliver(line.program, line.target, run.in, run.out);
    case CommandLine::Work::Status:
      return ShowStatus(line.target, run.out, run.err);
    case CommandLine::Work::Text:
      WriteText(line, run.in, run.out);
      break;
    case CommandLine::Work::Pdf:
      WritePdf(line, run.in, run.out);
      break;
    case CommandLine::Work::Png:
      WritePngs(line, run.in);
      break;
  }
  // Flushed before the test, because a failed write may show only when the buffered bytes leave.
  // Without this, a preview cut short by a full disk could end with status 0.
  run.out.flush();
  if (!run.out) throw Error(err::DeviceIoError, "standard output");
  return 0;
}

}  // namespace tb::tbprint
