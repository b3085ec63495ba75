#include "tbprint/tbprint.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>

#include "pages/drawing.h"
#include "pages/pages.h"
#include "pages/render_error.h"
#include "pages/text.h"
#include "platform/core/cp437.h"
#include "platform/core/error.h"
#include "platform/files/bounded_read.h"
#include "platform/files/file_replacement.h"
#include "platform/printer/page_delivery.h"
#include "standard_options/standard_options.h"
#include "tbprint/delivery.h"

namespace tb::tbprint {

namespace {

constexpr double kPngDotsPerInch = 120;  // a whole number of dots for every cell
constexpr options::Program kProgram{
    "tbprint",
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
    "  --version      show the version and end\n"};

struct Options {
  enum class Output { Text, Pdf, Png } output = Output::Text;
  std::string target;  // OUT.pdf or DIR
  std::string input = "-";
};

// None for a command line that does not parse, with the reason in `problem`.
std::optional<Options> Parse(const std::vector<std::string>& args, std::string& problem) {
  Options options;
  bool outputChosen = false;
  bool inputGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--deliver" || a == "--status") {
      problem = a + (a == "--deliver" ? " PROGRAM TARGET" : " TARGET") + " stands alone";
      return std::nullopt;
    }
    if (a == "--pdf" || a == "--png" || a == "--text") {
      if (outputChosen) {
        problem = "one of --pdf, --png and --text only";
        return std::nullopt;
      }
      outputChosen = true;
      if (a == "--text") continue;
      if (i + 1 == args.size()) {
        problem = a + (a == "--pdf" ? " needs a file name" : " needs a folder");
        return std::nullopt;
      }
      options.output = a == "--pdf" ? Options::Output::Pdf : Options::Output::Png;
      options.target = args[++i];
    } else if (a.starts_with("--")) {
      problem = "unknown option " + a;
      return std::nullopt;
    } else if (inputGiven) {
      problem = "one FILE only";
      return std::nullopt;
    } else {
      options.input = a;
      inputGiven = true;
    }
  }
  return options;
}

// Years of a station's printing; a larger stream is no printer capture.
constexpr std::size_t kInputLimit = std::size_t{64} << 20;

[[noreturn]] void TooLarge(const std::string& input) {
  throw std::runtime_error("cannot read " + input + ": larger than 64 MiB");
}

// A regular file (a FIFO or a device is refused at once) or standard input, at most
// kInputLimit bytes either way.
std::string ReadInput(const std::string& input, std::istream& in) {
  if (input == "-") {
    std::string bytes;
    char chunk[65536];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
      bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
      if (bytes.size() > kInputLimit) TooLarge("standard input");
    }
    return bytes;
  }
  try {
    return ReadRegularFile(input, kInputLimit, Device::File, input);
  } catch (const FileRefused& e) {
    throw std::runtime_error(e.reason());
  } catch (const FileTooLarge&) {
    TooLarge(input);
  } catch (const Error&) {
    throw std::runtime_error("cannot read " + input);
  }
}

// The file written whole or not at all, replacing any older one.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  ReplaceFile(path, bytes, Device::File, path.string());
}

void WritePngs(const std::filesystem::path& dir, const std::vector<std::string>& images) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) throw std::runtime_error("cannot make " + dir.string() + ": " + ec.message());
  for (std::size_t i = 0; i < images.size(); ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "page-%03zu.png", i + 1);
    WriteFile(dir / name, images[i]);
  }
}

// --deliver PROGRAM TARGET and --status TARGET, for a printing program.
int RunForPrinter(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                  std::ostream& err) {
  const bool deliver = args[0] == "--deliver";
  if (args.size() != (deliver ? 3u : 2u)) {
    return options::UsageError(kProgram, args[0] + (deliver ? " PROGRAM TARGET" : " TARGET") + " stands alone", err);
  }
  const std::string& target = args.back();
  if (!IsPagePrinterTarget(target)) {
    return options::UsageError(kProgram, "TARGET is pdf:DIR or cups:QUEUE, not " + target, err);
  }
  return deliver ? Deliver(args[1], target, in, out) : ShowStatus(target, out);
}

}  // namespace

int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
  if (auto end = options::AnswerHelpOrVersion(kProgram, args, out)) return *end;
  if (!args.empty() && (args[0] == "--deliver" || args[0] == "--status")) {
    return RunForPrinter(args, in, out, err);
  }
  std::string problem;
  const std::optional<Options> options = Parse(args, problem);
  if (!options) return options::UsageError(kProgram, problem, err);
  try {
    const std::string stream = ReadInput(options->input, in);
    const std::vector<pages::Page> pages = pages::CutIntoPages(stream);
    switch (options->output) {
      case Options::Output::Text:
        out << pages::Preview(pages, Cp437Glyph);
        break;
      case Options::Output::Pdf: {
        const pages::DocumentInfo info{pages::FirstLine(pages, Cp437Glyph), "tbprint"};
        const std::string pdf = pages::DrawPdf(pages, pages::SystemPaper(), Cp437Glyph, info);
        if (options->target == "-") {
          out << pdf;
        } else {
          WriteFile(options->target, pdf);
        }
        break;
      }
      case Options::Output::Png:
        WritePngs(options->target, pages::DrawPngs(pages, pages::SystemPaper(), Cp437Glyph, kPngDotsPerInch));
        break;
    }
    out.flush();
    if (!out) throw std::runtime_error("cannot write the output");
  } catch (const std::exception& e) {
    err << "tbprint: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace tb::tbprint
