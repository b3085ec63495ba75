/*
 * Looks paper sizes up in libpaper and copies the name and the point sizes into a Paper, which
 * therefore outlives the library's tables.
 */
#include "pages/paper.h"

#include <paper.h>

#include <cstdlib>
#include <memory>

#include "pages/render_error.h"

namespace tb::pages {

namespace {

// libpaper's tables, held open for one look-up.
struct PaperLibrary {
  PaperLibrary() { paperinit(); }
  ~PaperLibrary() { paperdone(); }
};

}  // namespace

Paper PaperNamed(std::string_view name) {
  PaperLibrary library;
  const std::string text(name);
  const struct paper* info = paperinfo(text.c_str());
  if (!info) throw RenderError("unknown paper size \"" + text + "\" (PAPERSIZE or /etc/papersize)");
  return {papername(info), paperpswidth(info), paperpsheight(info)};
}

Paper SystemPaper() {
  std::unique_ptr<char, decltype(&std::free)> name(nullptr, &std::free);
  {
    // The inner block closes this look-up before PaperNamed opens its own, so the paperinit and
    // paperdone pairs do not nest.
    PaperLibrary library;
    name.reset(systempapername());
  }
  return PaperNamed(name ? name.get() : defaultpapername());
}

}  // namespace tb::pages
