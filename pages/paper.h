#pragma once
// Paper sizes, as the system's libpaper setting names them (PAPERSIZE, /etc/papersize).
#include <string>
#include <string_view>

namespace tb::pages {

struct Paper {
  std::string name;
  double width;   // in points (1/72 inch)
  double height;
};

// The paper named (a4, letter, ...); raises RenderError for a name libpaper does not know.
Paper PaperNamed(std::string_view name);
// The paper this system prints on: PAPERSIZE, else /etc/papersize, else libpaper's default.
Paper SystemPaper();

}  // namespace tb::pages
