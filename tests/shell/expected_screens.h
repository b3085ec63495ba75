/*
 * Holds whole screens as constants in pairs: a picture with the glyph of every cell, and a colour
 * string with a kShellLegend letter for every cell. Each has 25 lines of 80 cells, top row first,
 * and each line ends in a line feed. The two must be kept in step, since text moved in a picture
 * moves its letters in the colours. Colour strings are ASCII, so row r, column c is at (r - 1) *
 * 81 + c - 1; box glyphs take three bytes in UTF-8, so pictures have no such fixed offset.
 */
#pragma once
// tbutil's screens as they must look: every cell's glyph and colour letter.
#include <cstdint>
#include <map>
#include <string>

namespace tb::testing {

// Each key is an attribute byte: foreground in the low four bits, background in the next three,
// blink in the top bit. So 'T' is 0x1F, bright white on blue, and 'B' is 0x9E, which is 'y' with
// the blink bit added. 'k', 'r', 'W' and 'Y' share the red background 4 and differ in foreground.
// 'b' is 0x11, blue on blue: a frame drawn in it cannot be seen by eye, yet its characters still
// appear in the picture. A new attribute needs a letter of its own, or two colours would compare
// as equal.
inline const std::map<std::uint8_t, char> kShellLegend = {
    {0x07, '.'}, {0x13, 'f'}, {0x11, 'b'}, {0x1F, 'T'}, {0x1E, 'y'}, {0x17, 'w'}, {0x47, 'r'},
    {0x30, 'c'}, {0x34, 'h'}, {0x4F, 'W'}, {0x08, 's'}, {0x40, 'k'}, {0x4E, 'Y'}, {0x9E, 'B'}};

// The main menu waiting for a choice, the bar on its first item.
inline const std::string kMainMenuPicture = R"(╔═════════════════════════ TAPEBANK UTILITIES  v2.09 ══════════════════════════╗
║                                                                              ║
║  ╔═════ MAIN MENU ═════╗   About these utilities...                          ║
║  ║ Make·new·playlists  ║   This is a set of tools that enables you to use a  ║
║  ║ As-run·log·printout ║   PC to perform  many tasks that, in the past, had  ║
║  ║ Retrieve·playlists  ║   to be done at the TapeBank control console.       ║
║  ║ Print·pull-lists    ║                                                     ║
║  ║ Usage·report····*** ║   This is the MAIN MENU.  Move the cursor-bar with  ║
║  ║ Cassette·report·*** ║   the up/down arrow keys & press ENTER....or press  ║
║  ║ Format·a·disk···*** ║   just the *HOT KEY* (red letter) of the selection  ║
║  ║ Quit                ║   you need.                                         ║
║  ╚═════════════════════╝                                                     ║
║                             (Do not press ENTER if you select by letter!!)   ║
║                                                                              ║
║ All other menus allow you to return to this menu by pressing Q.  Pressing Q  ║
║ now will terminate this program. Also, when a task has been completed, this  ║
║ program will terminate.                                                      ║
║                                                                              ║
║ With the exception of  Print pull-lists ,  you should put the TapeBank disk  ║
║ into the B Drive before making a menu selection.                             ║
║                                                                              ║
║   Usage Report ,  Cassette report , and  Format a disk  require a Password   ║
║  use by Engineering.                                                         ║
║                                                                              ║
╚══════════════════════════════════════════════════════════════════════════════╝
)";
// The screen title is 27 characters, 'T' in columns 27 to 53. The menu window fills rows 3 to 12
// and columns 4 to 26 in 'c', its title in 'h' from column 10; the shadow 's' is column 3 from row
// 4 down and row 13. The bar 'W' covers columns 5 to 25 of row 4, hot key included, while the
// items below show their hot key as 'h' in column 6. Rows 19 and 22 set menu names in 'c' with a
// blank on each side: the 16 characters of Print pull-lists take columns 25 to 42.
inline const std::string kMainMenuColours = R"(ffffffffffffffffffffffffffTTTTTTTTTTTTTTTTTTTTTTTTTTTfffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
fffcccccchhhhhhhhhhhccccccfffyyyyyyyyyyyyyyyyyyyyyyyyfffffffffffffffffffffffffff
ffscWWWWWWWWWWWWWWWWWWWWWcfffwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwfff
ffscchccccccccccccccccccccfffwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwfff
ffscchccccccccccccccccccccfffwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwffffffff
ffscchccccccccccccccccccccffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffscchccccccccccccccccccccfffwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwfff
ffscchccccccccccccccccccccfffwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwfff
ffscchccccccccccccccccccccfffwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwfff
ffscchccccccccccccccccccccfffwwwwwwwwwffffffffffffffffffffffffffffffffffffffffff
ffscccccccccccccccccccccccffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffsssssssssssssssssssssssfffffrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwfff
ffwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwfff
ffwwwwwwwwwwwwwwwwwwwwwwwfffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffwwwwwwwwwwwwwwwwwwwwwwccccccccccccccccccwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwfff
ffwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
fffccccccccccccccwwcccccccccccccccccwwwwwwcccccccccccccccwwwwwwwwwwwwwwwwwwwffff
fffwwwwwwwwwwwwwwwwwwwffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
)";

// The error window for error 27, over the main menu's outer frame.
inline const std::string kErrorWindowPicture = R"(╔═════════════════════════ TAPEBANK UTILITIES  v2.09 ══════════════════════════╗
║╔════════════════════════════════════════════════════════════════════════════╗║
║║                                                                            ║║
║║                                                                            ║║
║║                                                                            ║║
║║                                                                            ║║
║║                                                                            ║║
║║                                                                            ║║
║║       ╔════════════════════════  ERROR!!  ════════════════════════╗        ║║
║║       ║                                                           ║        ║║
║║       ║     The printer's out of paper!  Load it, then press      ║        ║║
║║       ║                                                           ║        ║║
║║       ║     ENTER to return to the Main Menu or ESC to Quit.      ║        ║║
║║       ║                                                           ║        ║║
║║       ╚═══════════════════════════════════════════════════════════╝        ║║
║║                                                                            ║║
║║                                                                            ║║
║║                                                                            ║║
║║                                                                            ║║
║║                                                                            ║║
║║                                                                            ║║
║║                                                                            ║║
║║                                                                            ║║
║╚════════════════════════════════════════════════════════════════════════════╝║
╚══════════════════════════════════════════════════════════════════════════════╝
)";
// The edge of the screen keeps the main menu's frame and title, and the rest is painted over by
// the panel 'b', rows 2 to 24 and columns 2 to 79. The error window lies on it in rows 9 to 15 and
// columns 10 to 70, its shadow in column 9 and row 16. The title has 11 characters with its blanks
// and starts in column 10 + (61 - 11) / 2 = 35 as 'Y'. The message lines in rows 11 and 13 have 48
// characters each, so both 'W' runs go from column 16 to 63.
inline const std::string kErrorWindowColours = R"(ffffffffffffffffffffffffffTTTTTTTTTTTTTTTTTTTTTTTTTTTfffffffffffffffffffffffffff
fbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbf
fbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbf
fbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbf
fbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbf
fbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbf
fbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbf
fbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbf
fbbbbbbbbkkkkkkkkkkkkkkkkkkkkkkkkkYYYYYYYYYYYkkkkkkkkkkkkkkkkkkkkkkkkkbbbbbbbbbf
fbbbbbbbskkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkbbbbbbbbbf
fbbbbbbbskkkkkkWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWkkkkkkkbbbbbbbbbf
fbbbbbbbskkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkbbbbbbbbbf
fbbbbbbbskkkkkkWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWkkkkkkkbbbbbbbbbf
fbbbbbbbskkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkbbbbbbbbbf
fbbbbbbbskkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkbbbbbbbbbf
fbbbbbbbsssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssbbbbbbbbbbf
fbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbf
fbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbf
fbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbf
fbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbf
fbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbf
fbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbf
fbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbf
fbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbf
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
)";

// The password screen after an accepted entry; a refused one differs only in row 15.
inline const std::string kAccessPicture = R"(                                                                                
 ╔════════════════════════════════════════════════════════════════════════════╗ 
 ║                                                                            ║ 
 ║                                                                            ║ 
 ║                                                                            ║ 
 ║                                                                            ║ 
 ║                                                                            ║ 
 ║                                                                            ║ 
 ║                 ╔═══════════════════════════════════════╗                  ║ 
 ║                 ║       Please enter the Password       ║                  ║ 
 ║                 ╚═══════════════════════════════════════╝                  ║ 
 ║                                                                            ║ 
 ║                                                                            ║ 
 ║                                                                            ║ 
 ║                             You have access!!                              ║ 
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
// The panel 'b' leaves a margin of one cell in '.' on all four sides. The prompt window takes rows
// 9 to 11 and columns 20 to 60, its shadow column 19 and row 12. In whole numbers, the prompt's 25
// characters start in column 40 - 25 / 2 = 28 and the 17 of the answer in row 15 start in 40 - 17
// / 2 = 32. The answer is 'B', blinking yellow on blue, written straight on the panel. No cell
// shows what was typed, so an echoed password would fail the comparison.
inline const std::string kAccessColours = R"(................................................................................
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbskkkkkkkkYYYYYYYYYYYYYYYYYYYYYYYYYkkkkkkkkbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbskkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbsssssssssssssssssssssssssssssssssssssssssbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbBBBBBBBBBBBBBBBBBbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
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
// Takes the place of row 15 of kAccessPicture; it is a full line with both panel borders and its
// line feed. ACCESS DENIED! has 14 characters and starts in column 40 - 7 = 33, ending in 46. The
// accepted text runs from 32 to 48, so any remains of it would stick out in columns 32, 47 and 48.
// In bytes the line is 78 plus two glyphs of three plus the line feed, 85, the same as the row it
// replaces.
inline const std::string kDeniedRow15 = " ║                              ACCESS DENIED!                                ║ \n";
// The colours that go with kDeniedRow15: one '.', 'b' for columns 2 to 32, 'B' for the 14
// characters in 33 to 46, 'b' up to column 79, a last '.' and the line feed. Row 15 of
// kAccessColours starts at offset 14 * 81 = 1134 and is 81 long, so this string fits there
// exactly. Its 'B' run is three cells shorter than the accepted one, so the colours of one answer
// cannot match the screen of the other.
inline const std::string kDeniedColours15 = ".bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbBBBBBBBBBBBBBBbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.\n";

// Has the panel and window of kAccessPicture, rows 9 to 11 and columns 20 to 60, with another text
// in row 10. Its 28 characters start in column 40 - 14 = 26. Row 15 is blank between the panel
// borders, so an answer left over from the password screen would show as a difference. The panel
// borders in columns 2 and 79 appear here although their colour hides them on a real screen; only
// the colour string tells that. A change to the window's size or place has to be made in both
// pictures.
inline const std::string kFormatPicture = R"(                                                                                
 ╔════════════════════════════════════════════════════════════════════════════╗ 
 ║                                                                            ║ 
 ║                                                                            ║ 
 ║                                                                            ║ 
 ║                                                                            ║ 
 ║                                                                            ║ 
 ║                                                                            ║ 
 ║                 ╔═══════════════════════════════════════╗                  ║ 
 ║                 ║     Sorry...not yet implemented.      ║                  ║ 
 ║                 ╚═══════════════════════════════════════╝                  ║ 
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
// Differs from kAccessColours in two rows: in row 10 the 'Y' run is 28 cells from column 26
// instead of 25 from column 28, and row 15 has no 'B'. The shadow 's' is column 19 in rows 10 and
// 11, then row 12 from column 19 to 59. Row 9 has none, since the top row casts no shadow, and
// column 60 of row 12 stays 'b' because the shadow is shifted one column left. Shadowed cells keep
// their characters; the picture shows blanks there because the panel was blank.
inline const std::string kFormatColours = R"(................................................................................
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbskkkkkkYYYYYYYYYYYYYYYYYYYYYYYYYYYYkkkkkkkbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbskkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbsssssssssssssssssssssssssssssssssssssssssbbbbbbbbbbbbbbbbbbbb.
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

}  // namespace tb::testing
