#pragma once
// What was scheduled: every cart record of the day's playlists, in list order. A break is the
// carts after one event record; its first cart carries the break's scheduled time, the carts
// after it carry none and follow it. Each cart takes the title of the event it follows.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/drives.h"
#include "record_layouts/playlist_record.h"

namespace tb::reconcile {

struct ScheduledCart {
  char list;                                    // the list's letter, upper case
  int record;                                   // the cart's record number in its list, from 1
  std::string cassette;                         // the cart ID without trailing blanks
  std::string title;                            // the event's 16 title bytes, as stored
  std::optional<playlist::BcdTime> scheduled;   // a break's first cart only
  // The latest cart up to this one, in schedule order, that carries a scheduled time: where
  // the cart's break starts. None before the first such cart of the day.
  std::optional<std::size_t> breakStart;
};

// The carts of one playlist file, appended to `carts` (break starts continue from the carts
// already there). Raises 62 for a file that ends inside a record.
void AddList(char letter, std::string_view file, const std::string& name,
             std::vector<ScheduledCart>& carts);

// The carts of the day's lists ?-<day>.LST in the station directory, A first. Raises 53 when
// the day has no list, and the error of a list that cannot be read.
std::vector<ScheduledCart> ReadSchedule(const dos::Drives& drives, const std::string& day);

}  // namespace tb::reconcile
