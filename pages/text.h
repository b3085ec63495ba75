#pragma once
// Pages as text: the lines of a page, and a preview of a whole stream for the terminal.
#include <string>
#include <vector>

#include "pages/drawing.h"
#include "pages/pages.h"

namespace tb::pages {

// The page's lines in UTF-8, up to its last line with something on it, trailing blanks cut.
// Where characters overprint, the first one struck shows.
std::vector<std::string> LinesOf(const Page& page, GlyphOf glyph);

// The first line with something on it, its runs of blanks made one: what a job printed.
std::string FirstLine(const Page& page, GlyphOf glyph);
std::string FirstLine(const std::vector<Page>& pages, GlyphOf glyph);

// A page under a ruler that carries its number, its end shown (form feed, full form).
std::string PreviewPage(const Page& page, int number, GlyphOf glyph);
// Every page so, numbered from 1.
std::string Preview(const std::vector<Page>& pages, GlyphOf glyph);

}  // namespace tb::pages
