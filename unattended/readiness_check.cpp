/*
 * Checks what a night's job needs and reports it as one line per item. Each helper does its own
 * probing and returns a ReadinessLine; trouble with the port or drive B: becomes a line that is
 * not ready, so the later items are still examined. ReportReadiness prints the lines, updates the
 * metrics and returns 0, or 1 after naming the first item that failed.
 */
#include "unattended/readiness_check.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "metrics/metrics.h"
#include "platform/core/error.h"
#include "platform/files/dos_files.h"
#include "platform/files/file_replacement.h"
#include "platform/files/folder.h"
#include "playlists/receive_program_log.h"
#include "printout/printer_ready.h"
#include "tbrecords/records_check.h"

namespace tb::unattended {

namespace {

// Rounds down: 2047 bytes are shown as 1 KiB.
std::string Kib(std::uintmax_t bytes) { return std::to_string(bytes / 1024) + " KiB"; }

std::uintmax_t FreeSpace(const std::filesystem::path& folder) {
  std::error_code ec;
  const std::filesystem::space_info space = std::filesystem::space(folder, ec);
  // An unreadable size counts as no room at all, so the check leans towards not ready.
  return ec ? 0 : space.available;
}

ReadinessLine Com1(App& app) {
  ReadinessLine line{.what = "COM1", .ready = false, .says = {}};
  try {
    app.dev.com1.SetCarrierLoss(0);
    app.dev.com1.Open(kTrafficLine);
    // Closed at once, because the check only needs to know that the port opens and must not keep
    // it.
    app.dev.com1.Close();
    line.ready = true;
    line.says = app.settings.com1 + " opens";
  } catch (const Error& e) {
    line.says = app.settings.com1 + " does not open: " + e.what();
  }
  return line;
}

ReadinessLine Printer(App& app) {
  const std::uint8_t status = PrinterStatus(app.dev.printer);
  return {.what = "printer",
          .ready = status == 223,
          .says = "status " + std::to_string(status) + ", " + PrinterStatusMeaning(status)};
}

// The biggest set of one day's lists in the station directory.
std::uintmax_t LargestDay(const dos::Drives& drives) {
  std::map<std::string, std::uintmax_t> days;
  for (const std::string& name : dos::Match(drives, "?-*.LST")) {
    try {
      // Dropping the first two characters leaves the part that one day's lists share: A-TUE.LST
      // and B-TUE.LST both add to TUE.LST. A file whose size cannot be read adds nothing.
      days[name.substr(2)] += dos::FileSize(drives, name);
    } catch (const Error&) {
    }
  }
  std::uintmax_t largest = 0;
  for (const auto& [day, size] : days) largest = std::max(largest, size);
  return largest;
}

ReadinessLine DriveB(App& app) {
  const std::filesystem::path& folder = app.settings.drives.b;
  ReadinessLine line{.what = "drive B:", .ready = false, .says = {}};
  if (!IsFolder(folder)) {
    line.says = folder.string() + " is not there";
    return line;
  }
  try {
    // Really writes a small file, as a folder that exists may still refuse writing. Discard clears
    // it away, so the drive is left as it was found.
    FileReplacement probe(folder / "TBCHECK.TMP", Device::DriveB, "drive B:");
    probe.Write("check\r\n");
    probe.Finish();
    probe.Discard();
  } catch (const Error& e) {
    line.says = folder.string() + " cannot be written: " + e.what();
    return line;
  }
  // With no lists in the station directory LargestDay is 0, and the fixed minimum decides.
  const std::uintmax_t needed = std::max(kLeastRoomForLists, LargestDay(app.settings.drives));
  const std::uintmax_t free = FreeSpace(folder);
  line.ready = free >= needed;
  line.says = folder.string() + " is writable, " + Kib(free) + " free" +
              (line.ready ? "" : ", a day's lists need " + Kib(needed));
  return line;
}

ReadinessLine Records(App& app) {
  const records_tool::CheckReport report = records_tool::CheckRecords(app.settings);
  ReadinessLine line{.what = "records", .ready = report.problems.empty(), .says = {}};
  line.says = line.ready ? "whole" : report.problems.front();
  if (report.problems.size() > 1) {
    // The first problem is already in the line, so three problems read as the first "and 2 more".
    line.says += " (and " + std::to_string(report.problems.size() - 1) + " more: tbrecords check)";
  }
  return line;
}

ReadinessLine Archive(App& app) {
  const std::filesystem::path& folder = app.settings.archive;
  // A folder not made yet is made by the first as-run printout, in the station directory.
  const std::filesystem::path where = IsFolder(folder) ? folder : app.settings.drives.current;
  const std::uintmax_t free = FreeSpace(where);
  ReadinessLine line{.what = "archive", .ready = free >= kLeastRoomForArchive, .says = {}};
  line.says = folder.string() + (IsFolder(folder) ? "" : " (not made yet)") + ", " + Kib(free) +
              " free" + (line.ready ? "" : ", it needs " + Kib(kLeastRoomForArchive));
  return line;
}

}  // namespace

std::string PrinterStatusMeaning(std::uint8_t status) {
  if (status == 223) return "ready";
  std::vector<std::string> faults;
  if (!(status & 0x80)) faults.push_back("busy");
  if (status & 0x20) faults.push_back("out of paper");
  if (!(status & 0x10)) faults.push_back("off line");
  if (!(status & 0x08)) faults.push_back("in error");
  // Reached when the four tested bits look right but the byte is not 223: 216, for example, has
  // 0x80, 0x10 and 0x08 set and 0x20 clear.
  if (faults.empty()) faults.push_back("not ready");
  std::string text;
  for (const std::string& fault : faults) text += (text.empty() ? "" : ", ") + fault;
  return text;
}

std::vector<ReadinessLine> CheckReadiness(App& app) {
  // The order is part of the contract: it decides which failure is named first, and
  // ReportReadiness takes the records line by its index, 3.
  return {Com1(app), Printer(app), DriveB(app), Records(app), Archive(app)};
}

int ReportReadiness(App& app, std::ostream& out) {
  const std::vector<ReadinessLine> lines = CheckReadiness(app);
  const ReadinessLine* first = nullptr;
  for (const ReadinessLine& line : lines) {
    out << line.what << " " << (line.ready ? "ready" : "NOT READY") << " (" << line.says
        << ")\n";
    // Points into lines, which is const and outlives the last use of the pointer.
    if (!line.ready && !first) first = &line;
  }
  namespace name = metrics::name;
  const double now = metrics::Timestamp(app.dev.clock.Now());
  metrics::Update(app.settings.metrics,
                  {{name::kRecordsCheckOk, lines[3].ready ? 1 : 0},
                   {name::kRecordsCheckLastRun, now},
                   {name::kPrinterStatus, PrinterStatus(app.dev.printer)}});
  if (!first) {
    out << "Ready for the night.\n";
    return 0;
  }
  out << "Not ready: " << first->what << ".\n";
  return 1;
}

}  // namespace tb::unattended
