/*
 * Writes the ledger as text and reads it back, one entry per line. ReadLedger cuts the file at CR
 * LF and gives each line to ParseLedgerLine, which splits it at blanks, takes off the optional
 * fields and checks the six fixed ones before it returns an entry. Reading is strict: one bad line
 * fails the whole ledger. LedgerText and ParseLedgerLine must change together, as both fix the
 * order of the fields.
 */
#include "archive/ledger.h"
#include "archive/log_identity.h"

#include <charconv>

#include "platform/core/damaged_file.h"
#include "platform/files/bounded_read.h"
#include "platform/files/folder.h"

namespace tb::archive {

namespace {

// Upper-case digits are refused: hashes are compared as text, so only one spelling may pass.
bool HexDigits(std::string_view text, std::size_t count) {
  if (text.size() != count) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// Digits where the form has 9, other characters as they stand.
bool Fits(std::string_view text, std::string_view form) {
  if (text.size() != form.size()) return false;
  for (std::size_t i = 0; i < form.size(); ++i) {
    bool ok = form[i] == '9' ? (text[i] >= '0' && text[i] <= '9') : text[i] == form[i];
    if (!ok) return false;
  }
  return true;
}

// Has no checks of its own: callers pass digits that Fits has already matched, four at most, so
// the value cannot overflow.
int Number(std::string_view digits) {
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

// "YYYY-MM-DD" that is a day of the calendar.
bool RealDate(std::string_view text) {
  if (!Fits(text, "9999-99-99")) return false;
  const int year = Number(text.substr(0, 4));
  const int month = Number(text.substr(5, 2));
  const int day = Number(text.substr(8, 2));
  if (month < 1 || month > 12 || day < 1) return false;
  // February has 29 here, and the return line lowers it to 28 outside leap years: 2028-02-29
  // passes, 2026-02-29 does not.
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= (month == 2 && !leap ? 28 : kDays[month - 1]);
}

// "YYYY-MM-DDTHH:MM:SS" that is a moment of a real day.
bool RealDateTime(std::string_view text) {
  return Fits(text, "9999-99-99T99:99:99") && RealDate(text.substr(0, 10)) &&
         Number(text.substr(11, 2)) < 24 && Number(text.substr(14, 2)) < 60 &&
         Number(text.substr(17, 2)) < 60;
}

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (;;) {
    std::size_t space = line.find(' ', start);
    // At the last field space is npos, and substr cuts the count to what is left. Two blanks in a
    // row give an empty field, which ParseLedgerLine then refuses.
    fields.push_back(line.substr(start, space - start));
    if (space == std::string_view::npos) return fields;
    start = space + 1;
  }
}

}  // namespace

std::filesystem::path LedgerPath(const std::filesystem::path& folder) {
  return folder / kLedgerName;
}

std::string LedgerText(const Ledger& ledger) {
  std::string text;
  for (const LedgerEntry& e : ledger) {
    text += e.hash + " " + e.date + " " + e.when + " " + std::to_string(e.plays) + " " +
            (e.usageAdded ? "added" : "owed") + " " + e.counts;
    // Left out for the default of 1, which is why the parser takes nothing below 2.
    if (e.fromRecord > 1) text += " from=" + std::to_string(e.fromRecord);
    if (e.waiting) text += " waiting";
    text += "\r\n";
  }
  return text;
}

std::optional<LedgerEntry> ParseLedgerLine(std::string_view line) {
  std::vector<std::string_view> f = Fields(line);
  LedgerEntry e;
  // The fields that only some entries have, from the end.
  if (f.size() > 6 && f.back() == "waiting") {
    e.waiting = true;
    f.pop_back();
  }
  if (f.size() > 6 && f.back().starts_with("from=")) {
    std::string_view n = f.back().substr(5);
    auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), e.fromRecord);
    // from_chars stops without an error after the 12 of from=12x, so the end is checked too; a
    // number too large for int sets ec.
    if (ec != std::errc() || end != n.data() + n.size() || e.fromRecord < 2) return std::nullopt;
    f.pop_back();
  }
  if (f.size() != 6 || !HexDigits(f[0], 64) || !RealDate(f[1]) || !RealDateTime(f[2]) || !HexDigits(f[5], kNameHashDigits) ||
      (f[4] != "owed" && f[4] != "added")) {
    return std::nullopt;
  }
  auto [end, ec] = std::from_chars(f[3].data(), f[3].data() + f[3].size(), e.plays);
  if (ec != std::errc() || end != f[3].data() + f[3].size() || e.plays < 0) return std::nullopt;
  e.hash = f[0];
  e.date = f[1];
  e.when = f[2];
  e.usageAdded = f[4] == "added";
  e.counts = f[5];
  return e;
}

Ledger ReadLedger(const std::filesystem::path& folder) {
  std::filesystem::path path = LedgerPath(folder);
  if (NothingAt(path)) return {};
  std::string text = ReadRegularFile(path, kDefaultReadLimit, Device::File, kLedgerName);
  Ledger ledger;
  std::size_t start = 0;
  for (int number = 1; start < text.size(); ++number) {
    // A last line without its CR LF, such as one cut short, is damage as well.
    std::size_t end = text.find("\r\n", start);
    std::optional<LedgerEntry> entry =
        end == std::string::npos ? std::nullopt
                                 : ParseLedgerLine(std::string_view(text).substr(start, end - start));
    if (!entry) {
      throw DamagedFile(err::DiskMediaError, kLedgerName,
                        "line " + std::to_string(number) + " is not an entry");
    }
    ledger.push_back(*entry);
    start = end + 2;
  }
  return ledger;
}

// The result points into ledger and is good only until that vector is changed or destroyed.
const LedgerEntry* Find(const Ledger& ledger, std::string_view hash) {
  for (const LedgerEntry& e : ledger)
    if (e.hash == hash) return &e;
  return nullptr;
}

}  // namespace tb::archive
