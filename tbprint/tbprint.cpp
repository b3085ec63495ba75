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
#include "platform/files/bounded_read.h"
#include "platform/files/file_replacement.h"
#include "platform/printer/page_delivery.h"
#include "tbprint/delivery.h"

namespace tb::tbprint {

namespace {

constexpr double kPngDotsPerInch = 120;  // a whole number of dots for every cell
// Years of a station's printing; a larger stream is no printer capture.
constexpr std::size_t kInputLimit = std::size_t{64} << 20;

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
  if (args.size() != (line.work == CommandLine::Work::Deliver ? 3u : 2u)) StandsAlone(args[0]);
  line.target = args.back();
  if (line.work == CommandLine::Work::Deliver) line.program = args[1];
  if (!IsPagePrinterTarget(line.target)) {
    Refuse("TARGET is pdf:DIR or cups:QUEUE, not " + line.target);
  }
  return line;
}

// The pages of a regular file (a FIFO or a device is refused at once) or of standard input,
// at most kInputLimit bytes either way.
std::vector<pages::Page> ReadPages(const std::string& input, std::istream& in) {
  if (input != "-") {
    return pages::CutIntoPages(ReadRegularFile(input, kInputLimit, Device::File, input));
  }
  std::string bytes;
  char chunk[65536];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > kInputLimit) throw FileTooLarge("standard input", kInputLimit);
  }
  return pages::CutIntoPages(bytes);
}

// The file written whole or not at all, replacing any older one.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  ReplaceFile(path, bytes, Device::File, path.string());
}

void WritePdf(const std::string& target, const std::vector<pages::Page>& pages, std::ostream& out) {
  const pages::DocumentInfo info{pages::FirstLine(pages, Cp437Glyph), "tbprint"};
  const std::string pdf = pages::DrawPdf(pages, pages::SystemPaper(), Cp437Glyph, info);
  if (target == "-") {
    out << pdf;
  } else {
    WriteFile(target, pdf);
  }
}

void WritePngs(const std::filesystem::path& dir, const std::vector<pages::Page>& pages) {
  const std::vector<std::string> images =
      pages::DrawPngs(pages, pages::SystemPaper(), Cp437Glyph, kPngDotsPerInch);
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) RaiseErrno(ec.value(), Device::File, dir.string());
  for (std::size_t i = 0; i < images.size(); ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "page-%03zu.png", i + 1);
    WriteFile(dir / name, images[i]);
  }
}

}  // namespace

const program::Program kProgram{.text = {"tbprint", kUsage}, .words = program::Words::Options};

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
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
      if (a == "--text") continue;
      if (i + 1 == args.size()) {
        Refuse(a + (a == "--pdf" ? " needs a file name" : " needs a folder"));
      }
      line.work = a == "--pdf" ? CommandLine::Work::Pdf : CommandLine::Work::Png;
      line.target = args[++i];
    } else if (a.starts_with("--")) {
      Refuse("unknown option " + a);
    } else if (inputGiven) {
      Refuse("one FILE only");
    } else {
      line.input = a;
      inputGiven = true;
    }
  }
  return line;
}

int Print(const program::Context& run, const CommandLine& line) {
  switch (line.work) {
    case CommandLine::Work::Deliver:
      return Deliver(line.program, line.target, run.in, run.out);
    case CommandLine::Work::Status:
      return ShowStatus(line.target, run.out);
    case CommandLine::Work::Text:
      run.out << pages::Preview(ReadPages(line.input, run.in), Cp437Glyph);
      break;
    case CommandLine::Work::Pdf:
      WritePdf(line.target, ReadPages(line.input, run.in), run.out);
      break;
    case CommandLine::Work::Png:
      WritePngs(line.target, ReadPages(line.input, run.in));
      break;
  }
  run.out.flush();
  if (!run.out) throw Error(err::DeviceIoError, "standard output");
  return 0;
}

}  // namespace tb::tbprint
