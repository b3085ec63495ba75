#pragma once
// The printed form of a pull list.
#include <cstddef>
#include <string>
#include <vector>

#include "pickprt/pull_list.h"

namespace tb::pickprt {

// 8 columns of 21 lines.
inline constexpr std::size_t kCartsPerPage = 168;

// The page of list `index` of the day's `lists`: heading, the "Pull Order" and "Play Order"
// sections of 21 lines of 80 characters, the prefix key when there are several lists, and a
// form feed without a line end. A list of more than 168 carts goes on over further pages
// of the same form, each with the same heading, 168 carts of each section per page.
std::string PullListPages(const std::vector<PullList>& lists, std::size_t index);

}  // namespace tb::pickprt
