#pragma once
// LISTBLD and PICKPRT run with the cursor hidden and give it back (shown) when they end.
#include "platform/terminal/console.h"

namespace tb::common {

class HiddenCursor {
 public:
  explicit HiddenCursor(Console& console) : console_(console) { console_.ShowCursor(false); }
  ~HiddenCursor() { console_.ShowCursor(true); }
  HiddenCursor(const HiddenCursor&) = delete;
  HiddenCursor& operator=(const HiddenCursor&) = delete;

 private:
  Console& console_;
};

}  // namespace tb::common
