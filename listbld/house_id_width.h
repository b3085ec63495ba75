#pragma once
// The width of the cart fields (house IDs) of an extract, found from the data.
#include <vector>

#include "listbld/extract.h"

namespace tb::listbld {

inline constexpr int kUnknownWidth = 9;

// 1 + the number of columns from 40 on that are non-blank in some line, stopping at the
// first column blank in every line; kUnknownWidth when columns 40-47 all hold something.
int HouseIdWidth(const std::vector<ExtractLine>& lines);

}  // namespace tb::listbld
