#pragma once
#include <stdexcept>

namespace tb::pages {

// A page that cannot be drawn: no font, an unknown paper size, a drawing library failure.
class RenderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tb::pages
