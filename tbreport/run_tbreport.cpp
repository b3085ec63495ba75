/*
 * Builds one report in memory as a Table and then sends it to one place: standard output, a file
 * or the printer. RunReport settles the dates and the stations, and the builder for the chosen
 * kind reads the archives and fills the printed lines and the CSV side by side. Output starts only
 * when the table is complete, so an archive that cannot be read leaves no half report behind. The
 * table's row count decides the exit status.
 */
#include "tbreport/run_tbreport.h"

#include <cstdio>
#include <map>
#include <memory>
#include <ostream>

#include "asruncsv/csv_row.h"
#include "history/iso_date.h"
#include "platform/core/ascii_case.h"
#include "platform/core/error.h"
#include "platform/files/dos_files.h"
#include "platform/files/file_replacement.h"
#include "printout/closing_form_feed.h"
#include "printout/paged_printout.h"
#include "printout/printer_ready.h"
#include "printout/printer_text.h"
#include "asrun/asrun_fields.h"
#include "asruncsv/csv_fields.h"
#include "reconcile/reconcile_csv.h"
#include "play_counts/play_counts.h"
#include "history_index/airings_index.h"
#include "reconcile/day_airings.h"

namespace tb::report {

namespace {

using reconcile::Airing;
using reconcile::Airings;
using reconcile::ForEachReconciledDay;
using reconcile::SortAirings;
using reconcile::Span;
using reconcile::Station;

// Counts both end dates, so the first day is this less one before the last.
constexpr int kDefaultDays = 31;

// Holds both forms of a report, whichever is asked for. The rows are counted apart from the lines,
// because the lines also hold station headings.
struct Table {
  std::vector<std::string> titleLines;
  std::string heading;
  std::vector<std::string> lines;    // printed
  std::string csv;
  std::vector<std::string> closing;  // printed after the lines
  std::size_t rows = 0;
};

// Cuts or pads to exactly the width, for the printed columns. The cut comes after PrinterSafe, so
// that the width holds for the text as printed, and it keeps the subtraction from going below
// zero.
std::string Fixed(const std::string& text, std::size_t width) {
  std::string safe = PrinterSafe(text).substr(0, width);
  return safe + std::string(width - safe.size(), ' ');
}

// Drops blanks at the end only. For a line of nothing but blanks the search gives npos, which plus
// one is 0, so the whole line is erased.
std::string Trimmed(std::string line) {
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

std::string SpanText(const Span& span) {
  return "from " + history::IsoDate(span.from) + " to " + history::IsoDate(span.to);
}

// Lists the airings of one cassette or of the titles holding a text. The parser lets exactly one
// of the two through, which is why the title is used unchecked when there is no cassette.
Table AiringsTable(const std::vector<Station>& stations, const Span& span, const CommandLine& line) {
  const bool manyStations = stations.size() > 1;
  std::string hint;
  std::function<bool(const Airing&)> wanted;
  std::string what;
  if (line.cart) {
    hint = *line.cart + "    ";  // the cassette field: four digits, four blanks
    // The cassette is copied into the test, which so depends on nothing outside itself; it must
    // match whole.
    wanted = [cart = *line.cart](const Airing& a) { return a.cassette == cart; };
    what = "Cassette " + *line.cart;
  } else {
    // Both sides are put in capitals, the wanted text just once, so "news" finds "Evening News"
    // anywhere in the title.
    wanted = [title = UpperAscii(*line.title)](const Airing& a) {
      return UpperAscii(a.title).find(title) != std::string::npos;
    };
    what = "Title \"" + *line.title + "\"";
  }
  std::vector<Airing> airings;
  if (line.cart) {
    // A cassette's airings come from each archive's index, or its files when it has none.
    for (const Station& station : stations) {
      std::optional<std::vector<Airing>> found = history_index::IndexedAirings(station, span, *line.cart,
                                                                                     reconcile::AllAirings);
      // Only a missing result leads to the files; an empty list is an answer and stands.
      if (!found) found = Airings({station}, span, wanted, hint);
      airings.insert(airings.end(), found->begin(), found->end());
    }
    // The lists were joined station after station, so they are sorted again as one.
    SortAirings(airings);
  } else {
    airings = Airings(stations, span, wanted, hint);
  }
  Table t;
  t.titleLines = {"AFFIDAVIT OF PERFORMANCE", what + ", " + SpanText(span)};
  t.heading = "Date       Time     Cassette Title            Duration    VTR Status      L  Rec";
  std::vector<std::string> columns = {"date", "time", "cassette", "title", "duration",
                                      "vtr",  "status", "list", "record"};
  if (manyStations) columns.insert(columns.begin(), "station");
  csv::AppendRow(t.csv, columns);
  std::string station;
  for (const Airing& a : airings) {
    // A heading goes out whenever the station differs from the line before, so a station has a
    // single heading only while its airings stand together.
    if (manyStations && a.station != station) {
      station = a.station;
      t.lines.push_back("Station " + PrinterSafe(station));
    }
    char record[16];
    std::snprintf(record, sizeof record, "%4zu", a.record);
    // The widths follow the heading: 10 for the date, then 8, 8, 16, 11, 3, 11, 1 and 4, with a
    // blank between. Change one and the heading must change with it.
    t.lines.push_back(Trimmed(a.date + " " + Fixed(a.time, 8) + " " + Fixed(a.cassette, 8) + " " +
                              Fixed(a.title, 16) + " " + Fixed(a.duration, 11) + " " +
                              Fixed(a.vtr, 3) + " " + Fixed(a.status, 11) + " " +
                              Fixed(a.list, 1) + " " + record));
    // The CSV takes the fields whole, where the printed line cuts a title after 16 characters.
    std::vector<std::string> row = {a.date, a.time, a.cassette, a.title, a.duration, a.vtr,
                                    a.status, a.list, std::to_string(a.record)};
    if (manyStations) row.insert(row.begin(), a.station);
    csv::AppendRow(t.csv, row);
  }
  t.rows = airings.size();
  t.closing = {"", std::to_string(airings.size()) + (airings.size() == 1 ? " airing." : " airings."),
               "",
               "I certify that the above was broadcast as the station's logs record it.",
               "",
               "Signed: ________________________________   Date: ______________"};
  return t;
}

// Counts in one pass over the airings, then writes a row for each station and cassette in the
// map's order, which is by station name and not by the order of the command line.
Table PlaysTable(const std::vector<Station>& stations, const Span& span) {
  struct Count {
    std::string title;
    int plays = 0;
    std::string first, last;
  };
  std::map<std::pair<std::string, std::string>, Count> counts;  // by station and cassette
  for (const Airing& a : Airings(stations, span, {}, "")) {
    Count& c = counts[{a.station, a.cassette}];
    // The first date is set once and the last is overwritten each time, so both rest on the
    // airings coming in date order. Airings on the 1st, 4th and 9th give 3 plays, first the 1st,
    // last the 9th. The title kept is that of the latest airing.
    if (c.plays++ == 0) c.first = a.date;
    c.title = a.title;
    c.last = a.date;
  }
  const bool manyStations = stations.size() > 1;
  Table t;
  t.titleLines = {"PLAYS PER CASSETTE", SpanText(span)};
  t.heading = "Cassette Title            Plays First      Last";
  std::vector<std::string> columns = {"cassette", "title", "plays", "first", "last"};
  if (manyStations) columns.insert(columns.begin(), "station");
  csv::AppendRow(t.csv, columns);
  std::string station;
  for (const auto& [key, c] : counts) {
    if (manyStations && key.first != station) {
      station = key.first;
      t.lines.push_back("Station " + PrinterSafe(station));
    }
    char plays[16];
    std::snprintf(plays, sizeof plays, "%5d", c.plays);
    t.lines.push_back(Fixed(key.second, 8) + " " + Fixed(c.title, 16) + " " + plays + " " +
                      c.first + " " + c.last);
    std::vector<std::string> row = {key.second, c.title, std::to_string(c.plays), c.first, c.last};
    if (manyStations) row.insert(row.begin(), key.first);
    csv::AppendRow(t.csv, row);
  }
  t.rows = counts.size();
  t.closing = {"", std::to_string(counts.size()) + " cassettes."};
  return t;
}

// RECONCILE's rows of every item not aired, the date (and station) first.
Table ExceptionsTable(const std::vector<Station>& stations, const Span& span) {
  const bool manyStations = stations.size() > 1;
  Table t;
  t.titleLines = {"EXCEPTIONS: THE MAKE-GOOD LIST", SpanText(span)};
  t.heading = "Date       Status      L  Rec Cassette Title            Scheduled Aired    Error";
  // The leading fields, then RECONCILE's row as it writes it.
  auto lead = [&](std::vector<std::string> fields) {
    // The caller always passes the station first; with a single station it is dropped here, so
    // heading and rows stay in step.
    if (!manyStations) fields.erase(fields.begin());
    std::string row = csv::Row(fields);
    // The finished row ends in CR LF, which is cut and replaced by a comma so that RECONCILE's row
    // can follow: station A and a date give "A,2026-12-30,".
    return row.substr(0, row.size() - 2) + ",";
  };
  // Reconciling nothing leaves just the heading row, which gets the names of the leading columns
  // in front.
  t.csv = lead({"station", "date"}) + reconcile::ReconciliationCsv({}, {}, {});
  std::string station;
  ForEachReconciledDay(stations, span, "", [&](const Station& s, const std::string& date,
                                               const reconcile::DayReconciliation& d) {
    const std::string csv = reconcile::ReconciliationCsv(d.schedule, d.log, d.result);
    const std::string before = lead({s.name, date});
    if (manyStations && s.name != station) {
      station = s.name;
      t.lines.push_back("Station " + PrinterSafe(station));
    }
    // Starts after the day's own heading row, since the table already has one. Each row keeps its
    // CR LF; the walk relies on the last row having one too, and on no field holding one.
    for (std::size_t start = csv.find("\r\n") + 2, end; start < csv.size(); start = end + 2) {
      end = csv.find("\r\n", start);
      const std::string row = csv.substr(start, end + 2 - start);
      // The comma makes the whole first field match, not just its beginning.
      if (row.starts_with("aired,")) continue;
      t.csv += before + row;
      // The count comes from the CSV rows, while the printed lines are made by the two loops
      // below. Both must agree on what an exception is, or the closing count will not fit the
      // printed list.
      ++t.rows;
    }
    for (std::size_t c = 0; c < d.schedule.size(); ++c) {
      // The outcomes run parallel to the schedule: outcome c belongs to cart c.
      const reconcile::CartOutcome& o = d.result.carts[c];
      if (o.status == reconcile::Status::Aired) continue;
      const reconcile::ScheduledCart& cart = d.schedule[c];
      // The outcome holds an index into the log, and the test is whether it has one, so a play at
      // index 0 counts. Without a play the aired time stays blank and no error words follow.
      const asrun::Record* play = o.play ? &d.log[*o.play] : nullptr;
      char record[16];
      std::snprintf(record, sizeof record, "%4d", cart.record);
      t.lines.push_back(Trimmed(
          date + " " + Fixed(std::string(reconcile::StatusWord(o.status)), 11) + " " +
          std::string(1, cart.list) + " " + record + " " + Fixed(csv::Text(cart.cassette), 8) + " " +
          Fixed(csv::Text(cart.title), 16) + " " + Fixed(csv::Time(cart.scheduled), 9) + " " +
          Fixed(play ? csv::Time(asrun::TimeAt(*play, asrun::kActualSeconds)) : "", 8) + " " +
          (play ? asrun::ErrorWords((*play)[asrun::kError1], (*play)[asrun::kError2]) : "")));
    }
    for (std::size_t r : d.result.unscheduled) {
      const asrun::Record& play = d.log[r];
      char record[16];
      // The log is indexed from 0 and its records are numbered from 1, so index 2 prints as 3.
      std::snprintf(record, sizeof record, "%4zu", r + 1);
      // The three blanks stand for the list column and the blanks on either side of it, as an
      // unscheduled play has no list.
      t.lines.push_back(Trimmed(date + " " + Fixed("unscheduled", 11) + "   " + record + " " +
                                Fixed(csv::Cassette(play), 8) + " " + Fixed(csv::Title(play), 16) +
                                " " + Fixed(csv::Time(asrun::TimeAt(play, asrun::kScheduledSeconds)), 9) +
                                " " + Fixed(csv::Time(asrun::TimeAt(play, asrun::kActualSeconds)), 8)));
    }
  });
  t.closing = {"", std::to_string(t.rows) + (t.rows == 1 ? " exception." : " exceptions.")};
  return t;
}

// Each station's cassettes by their running count (its cassette.rpt: the station's own, or
// the one in the folder holding another station's archive), with the rate of the last 30 days.
Table WearTable(const Settings& settings, const std::vector<Station>& stations,
                std::chrono::sys_days today, int limit) {
  constexpr int kRateDays = 30;
  const bool manyStations = stations.size() > 1;
  Table t;
  t.titleLines = {"CASSETTE WEAR", "Limit " + std::to_string(limit) + " plays, rate of the " +
                                       std::to_string(kRateDays) + " days to " + history::IsoDate(today)};
  t.heading = "Cassette Title            Plays Last 30 days Reaches the limit";
  std::vector<std::string> columns = {"cassette", "title", "plays", "last_30_days", "reaches_limit"};
  if (manyStations) columns.insert(columns.begin(), "station");
  csv::AppendRow(t.csv, columns);
  for (const Station& station : stations) {
    // The first station is the program's own and is told apart by its address, so the loop must go
    // by reference; a copy would never match. For another station an archive X/HISTORY leads to
    // the play counts in X.
    const dos::Drives drives = &station == &stations.front()
                                   ? settings.drives
                                   : dos::Drives{station.history.parent_path(), {}};
    const PlayCounts counts = ReadPlayCountFile(drives);
    struct Recent {
      int plays = 0;
      std::string title;
    };
    std::map<std::string, Recent> recent;
    // Both ends count, so 29 days back to today makes 30: with today the 30th, the span starts on
    // the 1st.
    for (const Airing& a : Airings({station}, {today - std::chrono::days{kRateDays - 1}, today}, {}, "")) {
      Recent& r = recent[a.cassette];
      ++r.plays;
      r.title = a.title;
    }
    // Filled in rising cassette order, leaving out cassettes with no plays.
    std::vector<std::pair<int, int>> byCount;  // plays, cassette
    for (int c = kFirstCassette; c <= kLastCassette; ++c) {
      if (counts.Get(c) > 0) byCount.push_back({counts.Get(c), c});
    }
    // The most played come first, and the stable sort leaves equal counts in cassette order: 1001
    // with 40 plays, 1002 with 50 and 1003 with 40 come out as 1002, 1001, 1003.
    std::stable_sort(byCount.begin(), byCount.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    if (manyStations && !byCount.empty()) t.lines.push_back("Station " + PrinterSafe(station.name));
    for (const auto& [plays, cassette] : byCount) {
      const std::string number = std::to_string(cassette);
      // A cassette with a running count but no airing in the 30 days gets zero plays and an empty
      // title.
      const Recent r = recent.count(number) ? recent[number] : Recent{};
      std::string reaches;  // empty: not at this rate
      if (plays >= limit) {
        // At or over the limit already, so the date is today whatever the rate.
        reaches = history::IsoDate(today);
      } else if (r.plays > 0) {
        // Rounds up to whole days, so that the limit is really reached on the date given. With a
        // limit of 500, 450 plays and 40 of them recent, 50 * 30 / 40 is 37.5, and (1500 + 39) /
        // 40 gives 38. The test above keeps a zero out of the division.
        const long days = (static_cast<long>(limit - plays) * kRateDays + r.plays - 1) / r.plays;
        reaches = history::IsoDate(today + std::chrono::days{days});
      }
      char figures[32];
      std::snprintf(figures, sizeof figures, "%5d %12d ", plays, r.plays);
      t.lines.push_back(Trimmed(Fixed(number, 8) + " " + Fixed(r.title, 16) + " " + figures + reaches));
      std::vector<std::string> row = {number, r.title, std::to_string(plays), std::to_string(r.plays), reaches};
      if (manyStations) row.insert(row.begin(), station.name);
      csv::AppendRow(t.csv, row);
    }
    t.rows += byCount.size();
  }
  t.closing = {"", std::to_string(t.rows) + " cassettes played."};
  return t;
}

void Print(Printer& printer, const Table& t) {
  // Checked before the channel is opened, so a printer that fails here has been sent nothing.
  RequirePrinterReady(printer);
  std::unique_ptr<PrinterChannel> channel = printer.Open();
  PagedPrintout page(*channel, t.heading);
  page.PrintFirstPageHeader(t.titleLines);
  for (const std::string& line : t.lines) page.PrintCounted({line});
  // Told before the first closing line, as a page break can only be placed ahead of lines not yet
  // printed.
  page.KeepTogether(static_cast<int>(t.closing.size()));
  for (const std::string& line : t.closing) page.PrintLine(line);
  // The page writes through this channel, so closing it comes after the last line and before the
  // form feed, which goes to the printer itself.
  channel->Close();
  SendClosingFormFeed(printer);
}

}  // namespace

int RunReport(const Settings& settings, const CommandLine& line, Printer& printer,
              std::chrono::sys_days today, std::ostream& out, std::ostream& err) {
  // With only an end date the 31 days end there; with neither they end today, so today 2026-03-31
  // gives a start of 2026-03-01.
  Span span{line.from.value_or(line.to.value_or(today) - std::chrono::days{kDefaultDays - 1}),
            line.to.value_or(today)};
  // Reached by a start date after today with no end date, which becomes a span of that single day.
  if (span.from > span.to) span.to = span.from;
  std::vector<Station> stations;
  // The program's own station must stay in front, as WearTable relies on it. Its name is left
  // empty when it is alone, since no station column or heading is printed then.
  stations.push_back({line.archives.empty() ? "" : settings::StationName(settings.drives.current, settings.history),
                      settings.history});
  for (const std::string& archive : line.archives) {
    stations.push_back({archive, dos::InStation(settings.drives.current, archive)});
  }
  Table table;
  // Covers the building alone; an error raised while writing or printing goes on to the caller.
  try {
    switch (line.kind) {
      case Kind::Airings: table = AiringsTable(stations, span, line); break;
      case Kind::Plays: table = PlaysTable(stations, span); break;
      case Kind::Exceptions: table = ExceptionsTable(stations, span); break;
      case Kind::Wear:
        table = WearTable(settings, stations, today, line.limit.value_or(settings.wearLimit));
        break;
    }
  } catch (const Error& e) {
    err << "tbreport: " << e.what() << "\n";
    return 2;
  }
  // Tested before the file case, which would otherwise take "-" as a file's name.
  if (line.csv == "-") {
    out << table.csv;
  } else if (line.csv) {
    ReplaceFile(dos::InStation(settings.drives.current, *line.csv), table.csv, Device::File, *line.csv);
  } else {
    Print(printer, table);
  }
  // A report without rows has still been printed or written with its headings; only the status
  // tells that nothing was found.
  return table.rows > 0 ? 0 : 1;
}

}  // namespace tb::report
