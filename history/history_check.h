#pragma once
// Whether the day archive is whole: every file of every day as its latest manifest lists it
// (its SHA-256 and size), nothing in a day that no manifest lists, no file a later manifest
// lists with other bytes, and every manifest linked to the one before it up to the chain's
// head. The problems come in the order of the chain, the first one first.
#include <filesystem>
#include <string>
#include <vector>

namespace tb::history {

struct HistoryCheck {
  int days = 0;
  int files = 0;
  std::vector<std::string> problems;
};

HistoryCheck CheckHistory(const std::filesystem::path& archive);

}  // namespace tb::history
