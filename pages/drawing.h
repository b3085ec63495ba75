#pragma once
// Pages drawn as a printer would print them: the 80 x 66 grid at 10 characters and 6 lines
// per inch in DejaVu Sans Mono, centred on the paper inside printer margins, scaled down only
// where it does not fit.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pages/pages.h"
#include "pages/paper.h"

namespace tb::pages {

// The UTF-8 glyph the printer's character set has for a byte.
using GlyphOf = std::string_view (*)(std::uint8_t);

struct DocumentInfo {
  std::string title;
  std::string creator;
};

// One PDF document of all the pages. Raises RenderError.
std::string DrawPdf(const std::vector<Page>& pages, const Paper& paper, GlyphOf glyph,
                    const DocumentInfo& info);

// One PNG image for each page, the paper's size at `dotsPerInch`. Raises RenderError.
std::vector<std::string> DrawPngs(const std::vector<Page>& pages, const Paper& paper,
                                  GlyphOf glyph, double dotsPerInch);

}  // namespace tb::pages
