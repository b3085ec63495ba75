#pragma once
// Pages drawn as a printer would print them: the 80 x 66 grid at 10 characters and 6 lines
// per inch in DejaVu Sans Mono, each glyph drawn in its cell (ascender to descender one line
// high, one advance a column wide), centred on the paper inside printer margins, scaled down
// only where it does not fit.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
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

// One PDF document drawn a page at a time, its bytes handed to `write` as they are made, so
// that a document of any length is drawn in the memory of one page. An exception `write`
// throws comes out of the call that wrote (Add, Finish). Raises RenderError.
class PdfDrawing {
 public:
  using Write = std::function<void(std::string_view)>;
  PdfDrawing(Write write, const Paper& paper, GlyphOf glyph, const DocumentInfo& info);
  ~PdfDrawing();
  PdfDrawing(const PdfDrawing&) = delete;
  PdfDrawing& operator=(const PdfDrawing&) = delete;

  void Add(const Page& page);
  // The document's title, until Finish.
  void SetTitle(const std::string& title);
  // Writes the rest of the document; nothing may be added after it.
  void Finish();

 private:
  struct Parts;
  void Check();
  void Flush();
  Write write_;
  std::string buffer_;
  std::exception_ptr writeFailure_;
  std::unique_ptr<Parts> parts_;
};

// One PDF document of all the pages. Raises RenderError.
std::string DrawPdf(const std::vector<Page>& pages, const Paper& paper, GlyphOf glyph,
                    const DocumentInfo& info);

// One page as a PNG image, the paper's size at `dotsPerInch`. Raises RenderError.
std::string DrawPng(const Page& page, const Paper& paper, GlyphOf glyph, double dotsPerInch);

// One PNG image for each page.
std::vector<std::string> DrawPngs(const std::vector<Page>& pages, const Paper& paper,
                                  GlyphOf glyph, double dotsPerInch);

}  // namespace tb::pages
