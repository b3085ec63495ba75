/*
 * Takes the day's list names through the printer wait, the reading and the printing. The wait
 * comes first, so even a run without lists asks for a ready printer before it says that none were
 * found. All lists are read and marked before the first page is written, because a page also shows
 * what its neighbours hold: the marks and the next list's start time.
 */
#include "pickprt/print_pull_lists.h"

#include <cstdio>

#include "common/abort_message.h"
#include "pickprt/find_lists.h"
#include "pickprt/printer_wait.h"
#include "pickprt/pull_page.h"
#include "pickprt/read_list.h"

namespace tb::pickprt {

namespace {

// Pads with blanks to three places, 7 to two blanks and a 7; a count from 1000 up grows wider and
// is not cut.
std::string RightAligned3(std::size_t n) {
  char text[24];
  std::snprintf(text, sizeof text, "%3zu", n);
  return text;
}

std::vector<PullList> ReadPullLists(const dos::Drives& drives,
                                    const std::vector<std::string>& listNames,
                                    common::ProgressLine& progress) {
  progress.Show(0, "Reading");
  std::vector<PullList> lists;
  for (std::size_t j = 0; j < listNames.size(); ++j) {
    // The letter stands at offset 8 and the count at 10 to 12, where the callback below overwrites
    // it.
    progress.Show(8, std::string(1, ListLetter(j)) + "   0 Carts ");
    // The first list takes no start text, since its heading says "Start".
    lists.push_back(ReadPullList(drives, listNames[j], j > 0,
                                 [&](std::size_t n) { progress.Show(10, RightAligned3(n)); }));
  }
  SetMarks(lists);
  return lists;
}

}  // namespace

std::optional<common::ScreenSpan> PrintPullLists(Devices& devices,
                                                 const std::vector<std::string>& listNames,
                                                 std::string_view dayName,
                                                 common::ProgressLine& progress) {
  if (auto skipped = WaitForPrinter(devices.printer, devices.console, devices.keyboard)) {
    return skipped;
  }
  if (listNames.empty()) {
    return common::ShowAbortMessage(devices.console,
                                    "No " + std::string(dayName) + " play lists found.");
  }
  const std::vector<PullList> lists = ReadPullLists(devices.drives, listNames, progress);
  progress.Show(0, "Printing Pull Lists ");
  for (std::size_t i = 0; i < lists.size(); ++i) {
    devices.channel.Write(PullListPages(lists, i));
    progress.Blank(20);
  }
  return std::nullopt;
}

}  // namespace tb::pickprt
