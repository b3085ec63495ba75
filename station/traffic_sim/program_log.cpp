/*
 * Builds the whole program log as one string. Write puts out the sign-off line and a heading, then
 * fills slot after slot with a program and the break that ends it, and closes with the event
 * total. Lines of the page body pass through Body, which starts new pages; Emit alone adds the
 * line end. Every choice draws on one generator seeded from the plan, so adding, removing or
 * reordering a draw changes the rest of the log for the same seed.
 */
#include "station/traffic_sim/program_log.h"

#include <array>
#include <cstdio>
#include <random>
#include <string_view>
#include <vector>

#include "station/log_date/log_date.h"

namespace tb::station {

namespace {

constexpr int kDayStart = 6 * 3600;
constexpr int kDayEnd = 24 * 3600;
constexpr int kLinesPerPage = 56;
constexpr std::size_t kWidth = 76;

// Titles are cut or padded to 16 characters when printed; "TALK OF THE TOWN" just fits. The
// table's size is also the range of the draw, so adding a title changes the log of a given seed.
constexpr std::array<std::string_view, 24> kPrograms = {
    "MORNING NEWS",   "FARM REPORT",     "CARTOON CORNER", "TALK OF THE TOWN", "GAME SHOW",
    "MIDDAY NEWS",    "SOAP OPERA",      "MATINEE MOVIE",  "COOKING TODAY",    "KIDS CLUB",
    "EVENING NEWS",   "WEATHER WATCH",   "SPORTS DESK",    "QUIZ NIGHT",       "DRAMA HOUR",
    "COMEDY HOUR",    "NATURE WORLD",    "LATE MOVIE",     "NIGHT NEWS",       "MUSIC VIDEOS",
    "PUBLIC AFFAIRS", "HOME AND GARDEN", "TRAVEL LOG",     "SIGN-OFF PRAYER"};
constexpr std::array<std::string_view, 12> kSpots = {
    "ACME MOTORS",   "CITY BANK",     "DAIRY FRESH",  "FURNITURE MART", "PIZZA PALACE",
    "SHOE CITY",     "HARDWARE HUT",  "LOTTO NIGHT",  "COLA CLASSIC",   "TIRE WORLD",
    "GROCERY KING",  "INSURANCE PLUS"};
constexpr std::array<std::string_view, 4> kPromos = {"STATION ID", "NEWS PROMO", "MOVIE PROMO",
                                                     "WEATHER BUMPER"};

// The station whose log this is: the one the pull lists name.
constexpr std::string_view kStation = "KVMZ-TV";

// Column markers of the spot kinds.
constexpr std::string_view kCommercial = "C  C ", kVideo = "V  V ", kAnnouncement = "A  A ",
                           kRemote = "R  R ";

// Columns count from 1. A short line is filled with blanks up to the column, and text already
// there is overwritten rather than moved.
void Put(std::string& line, std::size_t col, std::string_view text) {
  if (line.size() < col - 1 + text.size()) line.resize(col - 1 + text.size(), ' ');
  line.replace(col - 1, text.size(), text);
}

std::string Clock(int seconds) {
  // Times past midnight wrap: 25 hours prints as 01:00:00. Lengths use the same form, so 1680
  // seconds print as 00:28:00.
  seconds %= 24 * 3600;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return text;
}

class LogWriter {
 public:
  explicit LogWriter(const LogPlan& plan) : plan_(plan), random_(plan.seed) {}

  std::string Write() {
    std::string signOff(DayName(plan_.day));
    // The fixed width keeps the date in one column whatever the day's name.
    signOff.resize(9, ' ');
    signOff += plan_.date;
    std::string line = "SIGN OFF: " + std::string(kStation) + " TRAFFIC";
    Put(line, 83, signOff);
    Put(line, 104, "OPERATOR MJ");
    Emit(line);
    Heading();

    int t = kDayStart;
    // A full day runs until a slot would start at midnight or later. A given number of programs
    // ignores the clock and may run past midnight, where Clock wraps.
    for (int n = 0; plan_.programs ? n < plan_.programs : t < kDayEnd; ++n) {
      // One slot in three is an hour, the others half an hour. Each ends in its break: a half-hour
      // slot at 06:00:00 has 28 minutes of program and a break at 06:28:00.
      int slot = (Pick(3) == 0 ? 60 : 30) * 60;
      int breakLength = 120;
      bool follows = n > 0 && Pick(10) == 0;
      // A start of -1 asks for a line without a time; the first program always has one.
      Program(follows ? -1 : t, slot - breakLength, std::string(kPrograms[Pick(kPrograms.size())]));
      Break(t + slot - breakLength, breakLength);
      if (n % 9 == 4) Note();
      t += slot;
      if (plan_.longLine && n == 3) LongLine();
    }
    Body("    \"CONTINUED");  // a short quote line, dropped
    std::string end = "TOTAL PROGRAM EVENTS: " + std::to_string(events_);
    Put(end, 103, "END OF LOG");
    if (plan_.afterEnd) {
      // Appended directly, because Emit would end the line.
      out_ += end;
      for (std::size_t i = 0; i < 65536; ++i) out_ += static_cast<char>('A' + i % 26);
    } else {
      Emit(end);
    }
    return out_;
  }

 private:
  // `n` must be at least 1, since n - 1 is unsigned and would wrap at 0.
  std::size_t Pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
  std::string Cart() { return std::to_string(1000 + Pick(9000)); }

  void Emit(const std::string& line) { out_ += line + "\r\n"; }

  // A line of the page body; a new page starts with a form feed and its heading.
  void Body(const std::string& line) {
    if (++linesOnPage_ > kLinesPerPage) {
      out_ += "\x0C";
      Heading();
    }
    Emit(line);
  }

  void Heading() {
    std::string title(kStation);
    Put(title, 30, "DAILY PROGRAM LOG");
    Put(title, 56, std::string(DayName(plan_.day)) + " " + plan_.date);
    Put(title, 100, "PAGE " + std::to_string(++page_));
    Emit(title);
    Emit("");
    Emit("  START    LENGTH    TITLE              CARTS / SPOT TYPE");
    Emit("  " + std::string(kWidth, '-'));
    // The heading's own four lines count towards the page.
    linesOnPage_ = 4;
  }

  // The line as the log file will keep it becomes the line sent: printed with a margin, an
  // untimed line without its empty time columns, and the ID columns beyond the 76 kept.
  void Send(std::string kept, bool timed, const std::string& beyond) {
    kept.resize(kWidth, ' ');
    // Cutting nine characters removes the eight of the time and the blank after it, so an untimed
    // line starts with its length.
    std::string sent = std::string(Pick(4), ' ') + (timed ? kept : kept.substr(9));
    Body(sent + "  " + beyond);
    ++events_;
  }

  void Program(int start, int length, const std::string& title) {
    std::string line = start < 0 ? std::string(8, ' ') : Clock(start);
    Put(line, 10, Clock(length));
    std::string quoted = title;
    quoted.resize(16, ' ');
    Put(line, 19, "\"" + quoted + "\"");
    std::string carts;
    // One to seven carts: seven take 34 characters, columns 38 to 71, which stays within the 76
    // kept.
    std::size_t segments = 1 + Pick(7);
    for (std::size_t i = 0; i < segments; ++i) carts += (i ? " " : "") + Cart();
    Put(line, 38, carts);
    Send(line, start >= 0, "PGM " + std::to_string(10000 + Pick(90000)));
  }

  void Break(int start, int length) {
    int used = 0;
    bool first = true;
    while (used < length) {
      // The last spot is cut to what is left, so the break fills exactly: after 30, 30, 30 and 10
      // seconds, a drawn 30 becomes 20.
      int spot = std::min(length - used, Pick(4) == 0 ? 10 : 30);
      std::string_view marker = kCommercial;
      std::string title(kSpots[Pick(kSpots.size())]);
      std::string cart = Cart();
      // Five draws in eight leave the commercial chosen above. A remote has no cart, so the one
      // already drawn is cleared and its column stays blank.
      switch (Pick(8)) {
        case 0: marker = kVideo; title = "NEWS TEASE"; break;
        case 1: marker = kAnnouncement; title = std::string(kPromos[Pick(kPromos.size())]); break;
        case 2: marker = kRemote; title = "LIVE WEATHER"; cart.clear(); break;
        default: break;
      }
      std::string line = first ? Clock(start + used) : std::string(8, ' ');
      Put(line, 10, Clock(spot));
      title.resize(16, ' ');
      Put(line, 19, title);
      if (!cart.empty()) Put(line, 36, cart);
      Put(line, 65, marker);
      Send(line, first, "CLIENT " + std::to_string(100 + Pick(900)));
      used += spot;
      first = false;
    }
  }

  // A traffic note: kept for its "*", no event.
  void Note() { Body("  * NOTE: \"OVERRUN\" GOES TO PROGRAM DIRECTOR"); }

  void LongLine() {
    std::string line;
    while (line.size() < 200000) line += "CONTINUATION OF A GARBLED LINE ";
    Body(line + "*");
  }

  // A reference, so the plan must outlive the writer; ProgramLog uses the writer up within one
  // expression.
  const LogPlan& plan_;
  std::mt19937 random_;
  std::string out_;
  int page_ = 0;
  int linesOnPage_ = 0;
  int events_ = 0;
};

}  // namespace

std::string ProgramLog(const LogPlan& plan) { return LogWriter(plan).Write(); }

}  // namespace tb::station
