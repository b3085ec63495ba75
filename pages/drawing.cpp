#include "pages/drawing.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <span>

#include "pages/render_error.h"

namespace tb::pages {

namespace {

constexpr double kPointsPerInch = 72;
constexpr double kCellWidth = kPointsPerInch / 10;   // 10 characters per inch
constexpr double kCellHeight = kPointsPerInch / 6;   // 6 lines per inch
constexpr double kGridWidth = kColumns * kCellWidth;
constexpr double kGridHeight = kLinesPerPage * kCellHeight;
constexpr double kPrinterMargin = kPointsPerInch / 4;  // what most printers cannot reach
constexpr const char* kFontFamily = "DejaVu Sans Mono";

void Check(cairo_status_t status) {
  if (status != CAIRO_STATUS_SUCCESS) throw RenderError(std::string("cairo: ") + cairo_status_to_string(status));
}

// The font face, looked up once through fontconfig; it stays for the life of the program.
cairo_font_face_t* MonoFace() {
  static cairo_font_face_t* face = [] {
    if (!FcInit()) throw RenderError("fontconfig cannot be initialised");
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kFontFamily));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    FcChar8* family = nullptr;
    if (!match || FcPatternGetString(match, FC_FAMILY, 0, &family) != FcResultMatch ||
        std::strcmp(reinterpret_cast<const char*>(family), kFontFamily) != 0) {
      if (match) FcPatternDestroy(match);
      throw RenderError(std::string("the font ") + kFontFamily +
                        " is not installed (Debian package fonts-dejavu-core)");
    }
    cairo_font_face_t* created = cairo_ft_font_face_create_for_pattern(match);
    FcPatternDestroy(match);
    Check(cairo_font_face_status(created));
    return created;
  }();
  return face;
}

// Where the grid lies on the paper.
struct Placement {
  double scale;
  double left;
  double top;
};

Placement PlaceOn(const Paper& paper) {
  const double scale = std::min({1.0, (paper.width - 2 * kPrinterMargin) / kGridWidth,
                                 (paper.height - 2 * kPrinterMargin) / kGridHeight});
  return {scale, (paper.width - kGridWidth * scale) / 2, (paper.height - kGridHeight * scale) / 2};
}

// The font set up on a context, with every byte's glyph looked up.
class Typeface {
 public:
  Typeface(cairo_t* cr, GlyphOf glyph) {
    cairo_set_font_face(cr, MonoFace());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    // A size whose advance is exactly one cell, and the baseline that centres the glyphs'
    // full height (box lines reach from the top of a line to its bottom) in the line.
    cairo_set_font_size(cr, 1);
    cairo_text_extents_t m;
    cairo_text_extents(cr, "M", &m);
    cairo_set_font_size(cr, kCellWidth / m.x_advance);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    baseline_ = (kCellHeight + font.ascent - font.descent) / 2;
    cairo_scaled_font_t* scaled = cairo_get_scaled_font(cr);
    for (int b = 0; b < 256; ++b) {
      text_[b] = glyph(static_cast<std::uint8_t>(b));
      cairo_glyph_t* glyphs = nullptr;
      int count = 0;
      Check(cairo_scaled_font_text_to_glyphs(scaled, 0, 0, text_[b].data(),
                                             static_cast<int>(text_[b].size()), &glyphs, &count,
                                             nullptr, nullptr, nullptr));
      index_[b] = count > 0 ? glyphs[0].index : 0;
      cairo_glyph_free(glyphs);
    }
  }
  double baseline() const { return baseline_; }
  unsigned long index(std::uint8_t b) const { return index_[b]; }
  std::string_view text(std::uint8_t b) const { return text_[b]; }

 private:
  double baseline_ = 0;
  std::array<unsigned long, 256> index_{};
  std::array<std::string_view, 256> text_{};
};

// A page is one text operation: the glyphs carry their places, and the text its characters,
// so that the document's text reads back.
void DrawPage(cairo_t* cr, const Page& page, const Typeface& face) {
  if (page.strikes.empty()) return;
  std::vector<cairo_glyph_t> glyphs;
  std::vector<cairo_text_cluster_t> clusters;
  std::string utf8;
  glyphs.reserve(page.strikes.size());
  clusters.reserve(page.strikes.size());
  for (const Strike& s : page.strikes) {
    const std::string_view text = face.text(s.byte);
    glyphs.push_back({face.index(s.byte), s.column * kCellWidth, s.line * kCellHeight + face.baseline()});
    clusters.push_back({static_cast<int>(text.size()), 1});
    utf8 += text;
  }
  cairo_show_text_glyphs(cr, utf8.data(), static_cast<int>(utf8.size()), glyphs.data(),
                         static_cast<int>(glyphs.size()), clusters.data(),
                         static_cast<int>(clusters.size()), cairo_text_cluster_flags_t{});
}

void DrawPages(cairo_surface_t* surface, std::span<const Page> pages, const Paper& paper,
               GlyphOf glyph, double toDevice, bool whitePaper) {
  cairo_t* cr = cairo_create(surface);
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> owner(cr, &cairo_destroy);
  const Placement at = PlaceOn(paper);
  cairo_scale(cr, toDevice, toDevice);
  cairo_translate(cr, at.left, at.top);
  cairo_scale(cr, at.scale, at.scale);
  const Typeface face(cr, glyph);
  for (const Page& page : pages) {
    if (whitePaper) {
      cairo_set_source_rgb(cr, 1, 1, 1);
      cairo_paint(cr);
    }
    cairo_set_source_rgb(cr, 0, 0, 0);
    DrawPage(cr, page, face);
    cairo_show_page(cr);
  }
  Check(cairo_status(cr));
}

cairo_status_t AppendTo(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

}  // namespace

std::string DrawPdf(const std::vector<Page>& pages, const Paper& paper, GlyphOf glyph,
                    const DocumentInfo& info) {
  std::string pdf;
  Surface surface(cairo_pdf_surface_create_for_stream(AppendTo, &pdf, paper.width, paper.height),
                  &cairo_surface_destroy);
  Check(cairo_surface_status(surface.get()));
  if (!info.title.empty()) {
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, info.title.c_str());
  }
  if (!info.creator.empty()) {
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, info.creator.c_str());
  }
  DrawPages(surface.get(), pages, paper, glyph, 1, false);
  cairo_surface_finish(surface.get());
  Check(cairo_surface_status(surface.get()));
  return pdf;
}

std::vector<std::string> DrawPngs(const std::vector<Page>& pages, const Paper& paper,
                                  GlyphOf glyph, double dotsPerInch) {
  const double toDevice = dotsPerInch / kPointsPerInch;
  std::vector<std::string> images;
  for (const Page& page : pages) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24,
                                               static_cast<int>(paper.width * toDevice + 0.5),
                                               static_cast<int>(paper.height * toDevice + 0.5)),
                    &cairo_surface_destroy);
    Check(cairo_surface_status(surface.get()));
    DrawPages(surface.get(), std::span<const Page>(&page, 1), paper, glyph, toDevice, true);
    std::string png;
    Check(cairo_surface_write_to_png_stream(surface.get(), AppendTo, &png));
    images.push_back(std::move(png));
  }
  return images;
}

}  // namespace tb::pages

#if defined(__SANITIZE_ADDRESS__)
// fontconfig's own set-up loses a few hundred bytes once (FcInit alone does, in 2.14); a leak
// check of any program that draws pages would report it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif
