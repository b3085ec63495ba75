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
constexpr std::size_t kWriteSize = 65536;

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
    // Each glyph fills its cell as a printer's does: the advance one column, ascender to
    // descender one line, so that a descender never reaches the line below and box lines
    // meet their neighbours in both directions.
    cairo_set_font_size(cr, 1);
    cairo_text_extents_t m;
    cairo_text_extents(cr, "M", &m);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    cairo_matrix_t cell;
    cairo_matrix_init_scale(&cell, kCellWidth / m.x_advance, kCellHeight / (font.ascent + font.descent));
    cairo_set_font_matrix(cr, &cell);
    baseline_ = font.ascent * cell.yy;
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

using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// A context on a surface, placed on the paper with the font set up: what draws the pages.
class Pen {
 public:
  Pen(cairo_surface_t* surface, const Paper& paper, GlyphOf glyph, double toDevice)
      : cr_(cairo_create(surface), &cairo_destroy), face_(Place(cr_.get(), paper, toDevice), glyph) {}

  // A page is one text operation: the glyphs carry their places, and the text its characters,
  // so that the document's text reads back.
  void Draw(const Page& page, bool whitePaper) {
    cairo_t* cr = cr_.get();
    if (whitePaper) {
      cairo_set_source_rgb(cr, 1, 1, 1);
      cairo_paint(cr);
    }
    cairo_set_source_rgb(cr, 0, 0, 0);
    if (!page.strikes.empty()) {
      glyphs_.clear();
      clusters_.clear();
      utf8_.clear();
      for (const Strike& s : page.strikes) {
        const std::string_view text = face_.text(s.byte);
        glyphs_.push_back({face_.index(s.byte), s.column * kCellWidth, s.line * kCellHeight + face_.baseline()});
        clusters_.push_back({static_cast<int>(text.size()), 1});
        utf8_ += text;
      }
      cairo_show_text_glyphs(cr, utf8_.data(), static_cast<int>(utf8_.size()), glyphs_.data(),
                             static_cast<int>(glyphs_.size()), clusters_.data(),
                             static_cast<int>(clusters_.size()), cairo_text_cluster_flags_t{});
    }
    cairo_show_page(cr);
  }
  cairo_status_t status() const { return cairo_status(cr_.get()); }

 private:
  static cairo_t* Place(cairo_t* cr, const Paper& paper, double toDevice) {
    const Placement at = PlaceOn(paper);
    cairo_scale(cr, toDevice, toDevice);
    cairo_translate(cr, at.left, at.top);
    cairo_scale(cr, at.scale, at.scale);
    return cr;
  }

  Context cr_;
  Typeface face_;
  // Kept from page to page, so that drawing one allocates nothing new.
  std::vector<cairo_glyph_t> glyphs_;
  std::vector<cairo_text_cluster_t> clusters_;
  std::string utf8_;
};

cairo_status_t AppendTo(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

struct PdfDrawing::Parts {
  Surface surface;
  std::unique_ptr<Pen> pen;
};

PdfDrawing::PdfDrawing(Write write, const Paper& paper, GlyphOf glyph, const DocumentInfo& info)
    : write_(std::move(write)), parts_(new Parts{Surface(nullptr, &cairo_surface_destroy), nullptr}) {
  // cairo writes in small pieces: they go on in pieces of kWriteSize.
  auto pass = [](void* closure, const unsigned char* data, unsigned int length) {
    auto* self = static_cast<PdfDrawing*>(closure);
    if (!self->write_ || self->writeFailure_) return CAIRO_STATUS_WRITE_ERROR;
    self->buffer_.append(reinterpret_cast<const char*>(data), length);
    if (self->buffer_.size() < kWriteSize) return CAIRO_STATUS_SUCCESS;
    try {
      self->Flush();
    } catch (...) {
      self->writeFailure_ = std::current_exception();
      return CAIRO_STATUS_WRITE_ERROR;
    }
    return CAIRO_STATUS_SUCCESS;
  };
  buffer_.reserve(kWriteSize + 4096);
  parts_->surface.reset(cairo_pdf_surface_create_for_stream(pass, this, paper.width, paper.height));
  try {
    Check();
    SetTitle(info.title);
    if (!info.creator.empty()) {
      cairo_pdf_surface_set_metadata(parts_->surface.get(), CAIRO_PDF_METADATA_CREATOR, info.creator.c_str());
    }
    parts_->pen = std::make_unique<Pen>(parts_->surface.get(), paper, glyph, 1);
    Check();
  } catch (...) {
    write_ = nullptr;  // what cairo writes while the surface goes is dropped
    throw;
  }
}

// Left unfinished (an error on the way), the document is dropped, not written on.
PdfDrawing::~PdfDrawing() {
  write_ = nullptr;
  parts_->pen.reset();
}

void PdfDrawing::Add(const Page& page) {
  parts_->pen->Draw(page, false);
  Check();
}

void PdfDrawing::SetTitle(const std::string& title) {
  if (title.empty()) return;
  cairo_pdf_surface_set_metadata(parts_->surface.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
}

void PdfDrawing::Finish() {
  parts_->pen.reset();
  cairo_surface_finish(parts_->surface.get());
  Check();
  Flush();
}

void PdfDrawing::Flush() {
  write_(buffer_);
  buffer_.clear();
}

void PdfDrawing::Check() {
  if (writeFailure_) std::rethrow_exception(writeFailure_);
  if (parts_->pen) ::tb::pages::Check(parts_->pen->status());
  ::tb::pages::Check(cairo_surface_status(parts_->surface.get()));
}

std::string DrawPdf(const std::vector<Page>& pages, const Paper& paper, GlyphOf glyph,
                    const DocumentInfo& info) {
  std::string pdf;
  PdfDrawing drawing([&](std::string_view bytes) { pdf += bytes; }, paper, glyph, info);
  for (const Page& page : pages) drawing.Add(page);
  drawing.Finish();
  return pdf;
}

std::string DrawPng(const Page& page, const Paper& paper, GlyphOf glyph, double dotsPerInch) {
  const double toDevice = dotsPerInch / kPointsPerInch;
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24,
                                             static_cast<int>(paper.width * toDevice + 0.5),
                                             static_cast<int>(paper.height * toDevice + 0.5)),
                  &cairo_surface_destroy);
  Check(cairo_surface_status(surface.get()));
  {
    Pen pen(surface.get(), paper, glyph, toDevice);
    pen.Draw(page, true);
    Check(pen.status());
  }
  std::string png;
  Check(cairo_surface_write_to_png_stream(surface.get(), AppendTo, &png));
  return png;
}

std::vector<std::string> DrawPngs(const std::vector<Page>& pages, const Paper& paper,
                                  GlyphOf glyph, double dotsPerInch) {
  std::vector<std::string> images;
  for (const Page& page : pages) images.push_back(DrawPng(page, paper, glyph, dotsPerInch));
  return images;
}

}  // namespace tb::pages

#if defined(__SANITIZE_ADDRESS__)
// fontconfig's own set-up loses a few hundred bytes once (FcInit alone does, in 2.14); a leak
// check of any program that draws pages would report it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif
