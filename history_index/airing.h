#pragma once
// An airing as the day archive's index keeps it: one play of an archived as-run log with the
// status the day's reconciliation gives it.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>

namespace tb::history_index {

struct Station {
  std::string name;  // empty: the station's own, the only one
  std::filesystem::path history;
};

struct Airing {
  std::string station;
  std::string date;
  std::string time;  // actual, hh:mm:ss; empty when the log has none
  std::string cassette;
  std::string title;
  std::string duration;
  std::string vtr;
  std::string status;  // aired, late, early, fault or unscheduled
  std::string list;    // empty: in no list
  std::size_t record = 0;  // in its list, or in the day's log when unscheduled
};

struct Span {
  std::chrono::sys_days from, to;
};

}  // namespace tb::history_index
