/*
 * Writes a job's PDF into a folder under a name made from the program and the local time. Status
 * and Deliver look at the folder afresh on their own; Status also refreshes the reason that
 * StatusReason returns.
 */
#include "page_printer/pdf_folder.h"

#include <cstdio>

#include "platform/core/clock.h"
#include "platform/core/error.h"
#include "platform/files/file_replacement.h"
#include "platform/files/folder.h"

namespace tb {

namespace {

constexpr int kMaxSuffix = 999;

// The program's name as a safe file name part.
std::string FileNamePart(const std::string& program) {
  std::string part;
  for (char c : program) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '_' || c == '-' || c == '+';
    // "A/B.C" becomes "A_B_C": separators and dots stay out of the name, and a two-byte UTF-8
    // letter gives two underscores.
    part += plain ? c : '_';
  }
  return part.empty() ? "LPT1" : part;
}

std::string Stamp(std::time_t t) {
  const DateTime local = LocalTime(t);
  char text[32];
  std::snprintf(text, sizeof text, "%d%02d%02d-%02d%02d%02d", local.year, local.month,
                local.day, local.hour, local.minute, local.second);
  return text;
}

}  // namespace

PdfFolder::PdfFolder(std::string dir, std::function<std::time_t()> now)
    : dir_(dir.empty() ? "." : std::move(dir)), now_(std::move(now)) {}

std::uint8_t PdfFolder::Status() {
  StatusReading read = PdfFolderStatus(dir_);
  reason_ = std::move(read.reason);
  return read.status;
}

std::string PdfFolder::Deliver(const PrintJob& job) {
  RequireFolder(dir_, err::DeviceUnavailable, "pdf:" + dir_);
  const std::string base = FileNamePart(job.program) + "-" + Stamp(now_());
  // Stamps count whole seconds, so two jobs of a program in one second share base; n = 1 adds
  // nothing, n = 2 adds "-2".
  auto nameFor = [&](int n) { return base + (n > 1 ? "-" + std::to_string(n) : "") + ".pdf"; };
  return WriteNewFile(dir_, nameFor, kMaxSuffix, job.pdf, Device::Printer, "pdf:" + dir_).string();
}

}  // namespace tb
