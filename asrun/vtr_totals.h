#pragma once
// What each of the four VTRs played in one as-run log: plays and running time.
#include <array>
#include <string>

#include "record_layouts/asrun_record.h"

namespace tb::asrun {

struct VtrTotal {
  int plays = 0;
  int hours = 0, minutes = 0, seconds = 0, frames = 0;
  // Empty until the VTR has played something, then "1 Hrs. 05 Mins. 30 Secs. ".
  std::string text;
};

class VtrTotals {
 public:
  // A record naming VTR 1 to 4 adds a play and its duration there; any other VTR byte, nothing.
  void Add(const Record& record);
  const VtrTotal& Of(int vtr) const { return vtrs_[static_cast<std::size_t>(vtr - 1)]; }
  // The four VTRs' hours, minutes and seconds summed (frames dropped): "1 Hrs. 05 Mins. 30 Secs."
  std::string TotalOnAirText() const;

 private:
  std::array<VtrTotal, 4> vtrs_{};
};

}  // namespace tb::asrun
