/*
 * Holds the expected screens as pairs of texts, one of glyphs and one of colour letters, each with
 * 25 rows of 80 cells and a line end after every row, the last included. The first row starts
 * right behind the opening bracket, and blanks at the end of a row are cells, so an editor that
 * trims them breaks the comparison. In the legend the high digit of an attribute is the background
 * and the low one the foreground, with 80h added for blinking: 1Eh is yellow on blue, 9Eh the same
 * blinking. The error window is built from the plain frames, which must therefore stay defined
 * above it.
 */
#pragma once
// What tbutil's screens are built on, as they must look: the blue panel, the title frame and
// the red error window over the main menu's frame; every cell's glyph, then its colour letter.
#include <cstdint>
#include <map>
#include <string>

#include "tests/support/screen_picture.h"

namespace tb::testing {

// Attribute -> letter. "." white on black (untouched); on blue: b blue, f cyan, T bright white,
// y yellow, w white, l light cyan, B yellow blinking; on cyan: c black, h red, C cyan,
// x bright white; on red: k black, Y yellow, Z yellow blinking, W bright white, r white;
// on magenta: m black, n yellow, M bright white; s the shadow.
inline const std::map<std::uint8_t, char> kScreenLegend = {
    {0x07, '.'}, {0x11, 'b'}, {0x13, 'f'}, {0x1F, 'T'}, {0x1E, 'y'}, {0x17, 'w'}, {0x1B, 'l'},
    {0x9E, 'B'}, {0x30, 'c'}, {0x34, 'h'}, {0x33, 'C'}, {0x3F, 'x'}, {0x40, 'k'}, {0x4E, 'Y'},
    {0xCE, 'Z'}, {0x4F, 'W'}, {0x47, 'r'}, {0x50, 'm'}, {0x5E, 'n'}, {0x5F, 'M'}, {0x08, 's'}};

// The blue panel with its double frame, nothing on it.
inline const std::string kBluePanel = R"(                                                                                
 ╔════════════════════════════════════════════════════════════════════════════╗ 
 ║                                                                            ║ 
 ║                                                                            ║ 
 ║                                                                            ║ 
 ║                                                                            ║ 
 ║                                                                            ║ 
 ║                                                                            ║ 
 ║                                                                            ║ 
 ║                                                                            ║ 
 ║                                                                            ║ 
 ║                                                                            ║ 
 ║                                                                            ║ 
 ║                                                                            ║ 
 ║                                                                            ║ 
 ║                                                                            ║ 
 ║                                                                            ║ 
 ║                                                                            ║ 
 ║                                                                            ║ 
 ║                                                                            ║ 
 ║                                                                            ║ 
 ║                                                                            ║ 
 ║                                                                            ║ 
 ╚════════════════════════════════════════════════════════════════════════════╝ 
                                                                                
)";
// The letter b stands for attribute 11h, blue on blue, and covers the frame as well as the inside:
// the double lines are in the screen's cells but cannot be seen until something recolours them.
// That is why the glyph picture shows a frame where these colours show none, and why both have to
// be compared. The panel takes rows 2 to 24 and columns 2 to 79, counted from 1; the ring of dots
// around it is the untouched screen, white on black. Each letter is one cell, whereas a frame
// glyph takes several bytes in UTF-8, so the two texts line up by character and not by byte.
inline const std::string kBluePanelColours = R"(................................................................................
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
................................................................................
)";

// The title frame around the whole screen, cyan on blue, nothing inside it.
inline const std::string kTitleFrame = R"(╔═════════════════════════ TAPEBANK UTILITIES  v2.09 ══════════════════════════╗
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
╚══════════════════════════════════════════════════════════════════════════════╝
)";
// Only the top row has two colours: the title is bright white together with the blank on either
// side of it, and the lines that run up to it are cyan. The blanks inside the frame are f too,
// cyan on blue, and not the b of the panel. A blank looks the same in both, but its attribute
// differs, so a screen that cleared the inside with the wrong colour would be caught here. When
// the panel is set in, rows 2 to 24 and columns 2 to 79 take its letters, and the outermost ring
// keeps these.
inline const std::string kTitleFrameColours = R"(ffffffffffffffffffffffffffTTTTTTTTTTTTTTTTTTTTTTTTTTTfffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
)";

// The error window (here for error 27), over the title frame with the blue panel inside it.
inline const std::string kErrorWindowPicture =
    Paint(Inset(kTitleFrame, kBluePanel, 2, 2, 24, 79), 9, 10, {
        "╔════════════════════════  ERROR!!  ════════════════════════╗",
        "║                                                           ║",
        "║     The printer's out of paper!  Load it, then press      ║",
        "║                                                           ║",
        "║     ENTER to return to the Main Menu or ESC to Quit.      ║",
        "║                                                           ║",
        "╚═══════════════════════════════════════════════════════════╝",
    });
// Starts one column further left than the glyphs, at 9 and not 10, and has eight rows where they
// have seven, because it includes the shadow, which falls to the left and below. The shadow
// changes colours and no glyphs, so the picture above has no trace of it. It begins one row down
// and ends one column short, so the first cell of the top row and the last of the bottom row keep
// the panel's b. Both message lines are 48 characters long and start six cells into the window,
// hence the equal runs of W; a message of another length needs other runs.
inline const std::string kErrorWindowColours =
    Paint(Inset(kTitleFrameColours, kBluePanelColours, 2, 2, 24, 79), 9, 9, {
        "bkkkkkkkkkkkkkkkkkkkkkkkkkYYYYYYYYYYYkkkkkkkkkkkkkkkkkkkkkkkkk",
        "skkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
        "skkkkkkWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWkkkkkkk",
        "skkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
        "skkkkkkWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWkkkkkkk",
        "skkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
        "skkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
        "sssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssb",
    });

}  // namespace tb::testing
