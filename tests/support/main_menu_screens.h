/*
 * Holds the expected look of the main menu, the password screen and the format notice, each as a
 * picture of glyphs and a map with one colour letter per cell. The menu's pair is written out in
 * full; the others are painted over the shared blue panel from entries of row, column and text.
 * Position alone ties a letter to its glyph, so a change to a picture's layout needs the same
 * change in its map.
 */
#pragma once
// tbutil's own screens as they must look: every cell's glyph and colour letter (kScreenLegend).
#include <string>

#include "tests/support/expected_screens.h"

namespace tb::testing {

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
// Row 0 starts right after the opening bracket; a line break there would push each row down by
// one. The W run marks the bar on the first item and covers its hot letter, while the seven other
// items show h under theirs. The s cells left of and below the menu box lie under blanks in the
// picture, so this map alone describes them. Box glyphs take three bytes in UTF-8 and colour
// letters one, so the two strings match by cell, not by byte offset.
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

// The password screen after an accepted entry; a refused one differs only in row 15.
inline const std::string kAccessPicture = Paint(kBluePanel, {
    {9, 20, "╔═══════════════════════════════════════╗"},
    {10, 20, "║       Please enter the Password       ║"},
    {11, 20, "╚═══════════════════════════════════════╝"},
    {15, 32, "You have access!!"}});
// Rows 10 to 12 start at column 19, one cell left of the box, to take in the s cells, which have
// no entry in the picture. In row 10 that puts s at 19, k at 20 to 27, Y under the 25 characters
// of the prompt at 28 to 52, and k again up to the right edge at 60.
inline const std::string kAccessColours = Paint(kBluePanelColours, {
    {9, 20, "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk"},
    {10, 19, "skkkkkkkkYYYYYYYYYYYYYYYYYYYYYYYYYkkkkkkkk"},
    {11, 19, "skkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk"},
    {12, 19, "sssssssssssssssssssssssssssssssssssssssss"},
    {15, 32, "BBBBBBBBBBBBBBBBB"}});
// A whole row, borders and padding included, to take the place of row 15. The refusal has 14
// characters against the 17 of the accepted message, so painting the text alone would leave the
// end of the longer one showing.
inline const std::string kDeniedRow15 = " ║                              ACCESS DENIED!                                ║ ";
// The B run must stay as long as the refusal text, 14 cells; the dots fall on the blank cells
// outside the panel's border.
inline const std::string kDeniedColours15 = ".bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbBBBBBBBBBBBBBBbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.";

// The frame sits where the password box does, but row 15 gets no entry and stays as the panel has
// it. The text fills 28 of the 39 inner cells, leaving 5 blanks before it and 6 after.
inline const std::string kFormatPicture = Paint(kBluePanel, {
    {9, 20, "╔═══════════════════════════════════════╗"},
    {10, 20, "║     Sorry...not yet implemented.      ║"},
    {11, 20, "╚═══════════════════════════════════════╝"}});
// The uneven padding shows here too: after the s at column 19 come six k, the border and 5 blanks,
// then 28 Y at 26 to 53, then seven k. New wording in the picture means recounting these runs.
inline const std::string kFormatColours = Paint(kBluePanelColours, {
    {9, 20, "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk"},
    {10, 19, "skkkkkkYYYYYYYYYYYYYYYYYYYYYYYYYYYYkkkkkkk"},
    {11, 19, "skkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk"},
    {12, 19, "sssssssssssssssssssssssssssssssssssssssss"}});

}  // namespace tb::testing
