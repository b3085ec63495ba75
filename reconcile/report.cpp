/*
 * Lays out a finished DayReconciliation on paper without changing it. PrintReport opens a channel
 * and gives it to a Report, which prints the title, one section for each exception status that
 * occurs, and then the counts. Each cart or play becomes a single line through Line, whose fields
 * must stay in step with the column heading, and Remark supplies the end of a cart's line.
 */
#include "reconcile/report.h"

#include <memory>
#include <string>

#include "asrun/asrun_fields.h"
#include "numbers/counted.h"
#include "printout/closing_form_feed.h"
#include "printout/paged_printout.h"
#include "printout/printer_text.h"

namespace tb::reconcile {

namespace {

constexpr const char* kColumnHeading =
    "L  Rec Schedule Actual   Title            No.   VTR  Remarks";
constexpr std::size_t kWidth = 78;
// The order here is the order of the printed sections. Aired is left out, so carts that aired show
// up only in the counts.
constexpr Status kExceptions[] = {Status::Late, Status::Early, Status::Fault, Status::Missed,
                                  Status::Unscheduled};

// Text already as wide as the field is returned whole, never cut: record 12345 in a field of 4
// pushes the rest of its line one column right.
std::string RightAligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// One printed exception; `play` is null for a missed cart. The title and the cassette come
// from the lists or the log and cannot move the paper.
std::string Line(char list, std::size_t record, const std::string& scheduledField,
                 const std::string& title, const std::string& cassette,
                 const asrun::Record* play, const std::string& remark) {
  // Eight characters of clock time and the blank after it, so that the title of a missed cart
  // still starts in its column.
  const std::string blankTime(9, ' ');
  std::string line =
      std::string(1, list) + " " + RightAligned(std::to_string(record), 4) + " " +
      scheduledField + (play ? asrun::TimeField(*play, asrun::kActualSeconds) : blankTime) +
      PrinterSafe(title) + " #" + PrinterSafe(cassette) + " " +
      (play ? asrun::VtrText((*play)[asrun::kVtr]) : "") + remark;
  // A missed cart's line would otherwise end in the blank after its cassette. The "#" is in every
  // line, so the search finds something to stop at.
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

std::string Remark(Status status, const CartOutcome& outcome, const asrun::Record* play) {
  if ((status == Status::Late || status == Status::Early) && outcome.offset) {
    // std::to_string writes the minus sign itself but no plus, so 95 becomes "+95 s" and -95
    // becomes "-95 s".
    return (*outcome.offset > 0 ? "+" : "") + std::to_string(*outcome.offset) + " s";
  }
  if (status == Status::Fault && play) {
    return asrun::ErrorWords((*play)[asrun::kError1], (*play)[asrun::kError2]);
  }
  return "";
}

std::string SectionLine(Status status, int tolerance) {
  std::string seconds = Counted(tolerance, "second");
  std::string text;
  switch (status) {
    case Status::Late: text = "Late: more than " + seconds + " after the scheduled time"; break;
    case Status::Early: text = "Early: more than " + seconds + " before the scheduled time"; break;
    case Status::Fault: text = "Fault: played with an error code"; break;
    case Status::Missed: text = "Missed: scheduled, never played"; break;
    case Status::Unscheduled: text = "Unscheduled: played, in no list"; break;
    case Status::Aired: text = "Aired"; break;
  }
  text += " ";
  // Dashes fill the line to kWidth: the Fault text is 33 characters with its blank, so 45 dashes
  // follow. A text already that wide still gets one.
  return text + std::string(text.size() < kWidth ? kWidth - text.size() : 1, '-');
}

std::string CountLine(Status status, int count) {
  std::string label(StatusWord(status));
  // Works because each word from StatusWord starts with a lower-case ASCII letter.
  label[0] = static_cast<char>(label[0] - 'a' + 'A');
  label += ":";
  // The line is 20 characters wide: "Late:" leaves 15 for its number and "Unscheduled:", the
  // longest, leaves 8. The subtraction is unsigned, so a label must not grow past 20.
  return label + RightAligned(std::to_string(count), 20 - label.size());
}

class Report {
 public:
  Report(PrinterChannel& out, const DayReconciliation& day) : pages_(out, kColumnHeading), d_(day) {}

  void Print() {
    std::string date = d_.logDate.Day() ? "Log Date: " + d_.logDate.Plain() : "no log date";
    std::vector<std::string> title = {"", "RECONCILIATION  -  " + d_.day + "  -  " + date};
    if (d_.otherDay) {
      title.push_back("*** The log is dated " + std::string(*d_.otherDay) + " " +
                      d_.logDate.Plain() + ", not " + d_.day + ": compared all the same ***");
    }
    title.push_back("");
    pages_.PrintFirstPageHeader(title);
    pages_.SetPageLabel("- " + d_.day + (d_.logDate.Day() ? " " + d_.logDate.PageHeaderDate() : ""));

    bool any = false;
    for (Status status : kExceptions) {
      if (d_.Count(status) == 0) continue;
      any = true;
      pages_.PrintCounted({"", SectionLine(status, d_.tolerance), ""});
      // Unscheduled plays belong to no cart and so have no CartOutcome; they are held apart, as
      // indexes into the log.
      if (status == Status::Unscheduled) {
        PrintUnscheduled();
      } else {
        PrintCarts(status);
      }
    }
    if (!any) pages_.PrintCounted({"", "No exceptions: every scheduled cart aired cleanly."});
    PrintCounts();
  }

 private:
  void PrintCarts(Status status) {
    for (std::size_t c = 0; c < d_.schedule.size(); ++c) {
      const CartOutcome& outcome = d_.result.carts[c];
      // The whole schedule is walked again for each status, which keeps the carts of a section in
      // schedule order.
      if (outcome.status != status) continue;
      const ScheduledCart& cart = d_.schedule[c];
      const asrun::Record* play = outcome.play ? &d_.log[*outcome.play] : nullptr;
      std::string scheduled =
          cart.scheduled ? asrun::ClockText(*cart.scheduled) + " " : std::string(9, ' ');
      pages_.PrintCounted({Line(cart.list, static_cast<std::size_t>(cart.record), scheduled,
                                cart.title, cart.cassette, play, Remark(status, outcome, play))});
    }
  }

  void PrintUnscheduled() {
    for (std::size_t r : d_.result.unscheduled) {
      const asrun::Record& play = d_.log[r];
      // Records are numbered from 1 on paper and date records count too: a play straight after a
      // date record at the top of the log is index 1 and prints as 2.
      pages_.PrintCounted({Line(' ', r + 1, asrun::TimeField(play, asrun::kScheduledSeconds),
                                asrun::Text(play, asrun::kTitle, asrun::kTitleLength),
                                asrun::CassetteText(play), &play, "")});
    }
  }

  void PrintCounts() {
    std::size_t plays = 0;
    // Date records are in the log but are not plays, so each adds 0 here and any other record adds
    // 1.
    for (const asrun::Record& r : d_.log) plays += r[asrun::kKind] != asrun::kDateRecord;
    std::vector<std::string> lines = {""};
    for (Status status : kStatuses) lines.push_back(CountLine(status, d_.Count(status)));
    lines.push_back(Counted(static_cast<long long>(d_.schedule.size()), "cart") + " scheduled, " +
                    Counted(static_cast<long long>(plays), "play") + " in the log.");
    // A blank line, six statuses and the total make 8 lines. The room is asked for before the
    // first is printed, so that the block is not split between pages.
    pages_.KeepTogether(static_cast<int>(lines.size()));
    for (const std::string& line : lines) pages_.PrintLine(line);
  }

  PagedPrintout pages_;
  // Held by reference, so the day must outlive the Report.
  const DayReconciliation& d_;
};

}  // namespace

void PrintReport(Printer& printer, const DayReconciliation& day) {
  std::unique_ptr<PrinterChannel> channel = printer.Open();
  // The Report is a temporary and is gone by the end of this statement, before the channel it
  // prints on is closed.
  Report(*channel, day).Print();
  channel->Close();
  SendClosingFormFeed(printer);
}

}  // namespace tb::reconcile
