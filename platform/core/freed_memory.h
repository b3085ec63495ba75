#pragma once
// How much freed memory the program keeps for its next allocations.
#include <cstddef>

namespace tb {

// Up to `bytes` of freed memory stay the program's instead of going back to the system at
// once: for work that takes and frees the same large buffers again and again (cairo's page
// streams and their compression, page after page), where handing them back and taking them
// again costs more than the drawing.
void KeepFreedMemory(std::size_t bytes);

}  // namespace tb
