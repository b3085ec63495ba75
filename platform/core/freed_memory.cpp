/*
 * Sets glibc's trim threshold, capped at INT_MAX because mallopt takes an int.
 */
#include "platform/core/freed_memory.h"

#include <malloc.h>

#include <climits>

namespace tb {

void KeepFreedMemory(std::size_t bytes) {
  ::mallopt(M_TRIM_THRESHOLD, static_cast<int>(bytes > INT_MAX ? INT_MAX : bytes));
}

}  // namespace tb
