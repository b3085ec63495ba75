/*
 * Flattens the day's playlist files into one vector of carts. ReadSchedule feeds the files to
 * AddList in the order of their names, and AddList looks at the last cart already there to carry
 * an open break across a file boundary, so the order of the calls matters.
 */
#include "reconcile/schedule.h"

#include "days/day_lists.h"
#include "platform/core/ascii_case.h"
#include "platform/core/error.h"
#include "platform/files/dos_files.h"

namespace tb::reconcile {

void AddList(char letter, std::string_view file, const std::string& name,
             std::vector<ScheduledCart>& carts) {
  if (file.size() % kPlaylistRecordSize != 0) {
    throw Error(err::InputPastEnd, name + " ends inside a record");
  }
  std::optional<std::size_t> breakStart = carts.empty() ? std::nullopt : carts.back().breakStart;
  // Unlike the break start, the title does not carry over: carts ahead of a list's first event get
  // 16 blanks.
  std::string title(playlist::kTitleLength, ' ');
  std::vector<std::string_view> records = playlist::Records(file);
  for (std::size_t i = 0; i < records.size(); ++i) {
    std::string_view rec = records[i];
    if (playlist::IsEvent(rec)) title = playlist::Title(rec);
    if (!playlist::IsCart(rec)) continue;
    std::optional<playlist::BcdTime> scheduled = playlist::ClockAt(rec, playlist::kTime);
    // The index this cart is about to take: with 5 carts present, it and the untimed carts after
    // it get 5.
    if (scheduled) breakStart = carts.size();
    carts.push_back({letter, static_cast<int>(i + 1), playlist::CartId(rec), title, scheduled,
                     breakStart});
  }
}

std::vector<ScheduledCart> ReadSchedule(const dos::Drives& drives, const std::string& day) {
  std::vector<std::string> names = common::DayLists(drives, "", day);
  if (names.empty()) {
    throw Error(err::FileNotFound, "no playlists ?-" + day + ".LST in the station directory");
  }
  std::vector<ScheduledCart> carts;
  for (const std::string& name : names) {
    AddList(UpperAscii(name.substr(0, 1))[0], dos::ReadAll(drives, name), name, carts);
  }
  return carts;
}

}  // namespace tb::reconcile
