/*
 * Composes whole expected screens by painting boxes over a base picture, once for the characters
 * and once for the colours. A menu screen starts from the blue panel, takes the day menu and then
 * the explanation; a confirmation is painted last, over both. Each text has a colour twin, and the
 * two must be given the same rows or the comparison fails. Colour blocks begin one column left of
 * their text and end one row below it, because they include the edge of s cells beside and under
 * the box.
 */
#pragma once
// The screens of the two recovery tools as the operator sees them: characters, then colours
// (one letter per cell, see kScreenLegend).
#include <string>

#include "tests/support/expected_screens.h"

namespace tb::testing {

// The day menu on the blue panel, the bar on Monday, its top at the row given.
inline std::string DayMenuText(int top) {
  // The frame's top line is on the row given, so Monday is one row below it and the main menu item
  // eight below. With top 8, Monday is on row 9, Wednesday on row 11 and Q on row 16.
  return Paint(kBluePanel, top, 6, {
      "╔═══╗════════════╗",
      "║ A ║ -MONDAY    ║",
      "║ B ║ -TUESDAY   ║",
      "║ C ║ -WEDNESDAY ║",
      "║ D ║ -THURSDAY  ║",
      "║ E ║ -FRIDAY    ║",
      "║ F ║ -SATURDAY  ║",
      "║ G ║ -SUNDAY    ║",
      "║ Q ║ -Main Menu ║",
      "╚═══╝════════════╝",
  });
}
inline std::string DayMenuColours(int top) {
  // Column 5 instead of 6, and 11 rows for the text's 10, to take in the s edge. With top 8 the
  // text fills rows 8 to 17 and the colours rows 8 to 18. WWW on Monday's row is the bar, three
  // cells wide around the letter; moving the bar means changing two rows here. The lower-case run
  // to the right of each letter is as long as that day's label, 7 cells for -MONDAY.
  return Paint(kBluePanelColours, top, 5, {
      "bcccccCCCCCCCCCCCCC",
      "scWWWcCcccccccCCCCC",
      "scchccCccccccccCCCC",
      "scchccCccccccccccCC",
      "scchccCcccccccccCCC",
      "scchccCcccccccCCCCC",
      "scchccCcccccccccCCC",
      "scchccCcccccccCCCCC",
      "scchccChhhhhhhhhhCC",
      "scccccCCCCCCCCCCCCC",
      "ssssssssssssssssssb",
  });
}

// The confirmation over the explanation, the day's line given; the bar's letter, on the row
// given, is read in the colours of the answer.
inline std::string ConfirmText(const std::string& menu, const std::string& question) {
  // The question must be exactly 35 characters: with two blanks on each side it fills the 39 cells
  // between the borders. The dots after the day make up the length, three after WEDNESDAY and four
  // after THURSDAY. A question of another length would push the right border out of line.
  return Paint(menu, 9, 20, {
      "╔═══════════════════════════════════════╗",
      "║                                       ║",
      "║  " + question + "  ║",
      "║                                       ║",
      "║          Are you sure? (Y/N)          ║",
      "║                                       ║",
      "╚═══════════════════════════════════════╝",
  });
}
inline std::string ConfirmColours(const std::string& menu, int barRow) {
  // The inner Paint recolours the bar's three cells, columns 7 to 9, and lays the box's top row
  // from column 20. That row is painted apart because the s edge starts one row lower: the cell at
  // row 9, column 19 keeps the menu's colour. The remaining rows then start at column 19, on row
  // 10.
  return Paint(Paint(menu, {{barRow, 7, "xhx"}, {9, 20, "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk"}}), 10, 19, {
      "skkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
      "skkkWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWkkk",
      "skkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
      "skkkkkkkkkkkYYYYYYYYYYYYYYYYYYYkkkkkkkkkkk",
      "skkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
      "skkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
      "sssssssssssssssssssssssssssssssssssssssss",
  });
}

// Reprint: the explanation and the day menu, the bar on Monday.
inline const std::string kReprintMenuText = Paint(DayMenuText(8), 4, 27, {
        "╔═════════════ RE-PRINT THE PULL-LISTS ═════════════╗",
        "║ Sometimes, problems with the printer can prevent  ║",
        "║ the Pull Lists from being printed.   This can be  ║",
        "║ due to misfed paper, a broken ribbon, etc.        ║",
        "║                                                   ║",
        "║ Once the printer problem has been corrected, you  ║",
        "║ may use this function to make another attempt at  ║",
        "║ printing the Pull-lists.                          ║",
        "║                                                   ║",
        "║                                                   ║",
        "║  *** IMPORTANT!! ***                              ║",
        "║ Pull Lists can only be printed from EXISTING log  ║",
        "║ files!!!   If the log file transfer was not suc-  ║",
        "║ cessful, do not use this function!!  You must go  ║",
        "║ to the MAIN MENU, select MAKE PLAYLISTS, and get  ║",
        "║ another upload from Traffic!                      ║",
        "║                                                   ║",
        "╚═══════════════════════════════════════════════════╝",
    });
// The n cells cover the title with the blank on each side of it, 25 cells here. M covers a line of
// text up to its last character, blanks between words included, and m is the rest of the box. When
// a line of the explanation is reworded, its M run has to be made as long as the new text.
inline const std::string kReprintMenuColours = Paint(DayMenuColours(8), 4, 26, {
        "bmmmmmmmmmmmmmmnnnnnnnnnnnnnnnnnnnnnnnnnmmmmmmmmmmmmmm",
        "smmMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMmmm",
        "smmMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMmmm",
        "smmMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMmmmmmmmmm",
        "smmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm",
        "smmMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMmmm",
        "smmMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMmmm",
        "smmMMMMMMMMMMMMMMMMMMMMMMMMmmmmmmmmmmmmmmmmmmmmmmmmmmm",
        "smmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm",
        "smmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm",
        "smmMMMMMMMMMMMMMMMMMMMMmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm",
        "smmMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMmmm",
        "smmMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMmmm",
        "smmMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMmmm",
        "smmMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMmmm",
        "smmMMMMMMMMMMMMMMMMMMMMMMMMMMMMmmmmmmmmmmmmmmmmmmmmmmm",
        "smmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm",
        "smmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm",
        "sssssssssssssssssssssssssssssssssssssssssssssssssssssb",
    });

// Retrieve: the explanation and the day menu, the bar on Monday.
inline const std::string kRetrieveMenuText = Paint(DayMenuText(7), 4, 27, {
        "╔═══════════════ RETRIEVE PLAYLISTS ════════════════╗",
        "║ Sometimes, a TapeBank disk can become damaged or  ║",
        "║ just fail because of age or other factors.  When  ║",
        "║ this happens, you can't load the files!           ║",
        "║                                                   ║",
        "║ With this function, playlists that already exist  ║",
        "║ for a specific day can be copied to the TapeBank  ║",
        "║ disk labeled EMERGENCY.                           ║",
        "║                                                   ║",
        "║ First - place the disk labeled EMERGENCY into     ║",
        "║         the B: disk drive.                        ║",
        "║ Second- select the appropriate day for which      ║",
        "║         the playlists are needed.                 ║",
        "║                                                   ║",
        "║ If you need to use this function, make sure the   ║",
        "║ Senior MCO is informed so that the bad disk can   ║",
        "║ be replaced.                                      ║",
        "╚═══════════════════════════════════════════════════╝",
    });
// The day menu sits one row higher here than in the reprint screen, so 7 has to agree with the row
// given to DayMenuText above. The M runs start in the same column on each text row, so the
// indented lines have their leading blanks coloured too.
inline const std::string kRetrieveMenuColours = Paint(DayMenuColours(7), 4, 26, {
        "bmmmmmmmmmmmmmmmmnnnnnnnnnnnnnnnnnnnnmmmmmmmmmmmmmmmmm",
        "smmMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMmmm",
        "smmMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMmmm",
        "smmMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMmmmmmmmmmmmm",
        "smmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm",
        "smmMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMmmm",
        "smmMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMmmm",
        "smmMMMMMMMMMMMMMMMMMMMMMMMmmmmmmmmmmmmmmmmmmmmmmmmmmmm",
        "smmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm",
        "smmMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMmmmmmm",
        "smmMMMMMMMMMMMMMMMMMMMMMMMMMMmmmmmmmmmmmmmmmmmmmmmmmmm",
        "smmMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMmmmmmmm",
        "smmMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMmmmmmmmmmmmmmmmmmm",
        "smmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm",
        "smmMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMmmmm",
        "smmMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMmmmm",
        "smmMMMMMMMMMMMMmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm",
        "smmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm",
        "sssssssssssssssssssssssssssssssssssssssssssssssssssssb",
    });

// Reprint: Wednesday (C) chosen, the confirmation over the explanation.
inline const std::string kReprintConfirmText =
    ConfirmText(kReprintMenuText, "Reprint Pull-lists for WEDNESDAY...");
// Row 9 is Monday's, one below the menu's top at 8, although Wednesday was chosen: choosing by
// letter leaves the bar where it was. The confirmation screens are built from the menu strings
// when the program starts, so they must stay below them in this header.
inline const std::string kReprintConfirmColours = ConfirmColours(kReprintMenuColours, 9);

// Retrieve: Thursday (D) chosen, the confirmation over the explanation.
inline const std::string kRetrieveConfirmText =
    ConfirmText(kRetrieveMenuText, "Retrieve Playlists for THURSDAY....");
// Monday's row again, one higher than for the reprint because this menu's top is at 7.
inline const std::string kRetrieveConfirmColours = ConfirmColours(kRetrieveMenuColours, 8);

// Retrieve: the copy screen while DOCOPY.BAT runs.
inline const std::string kCopyScreenText = Paint(kTitleFrame, 10, 10, {
        "╔══════════════════════════════════════════════════════════╗",
        "║     Now copying the playlists to the TapeBank disk...    ║",
        "╚══════════════════════════════════════════════════════════╝",
    });
// The message has no colour of its own here: border, blanks and text are all c. The two f cells
// are the corners that neither the box nor its s edge covers.
inline const std::string kCopyScreenColours = Paint(kTitleFrameColours, 10, 9, {
        "fcccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc",
        "scccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc",
        "scccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc",
        "ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssf",
    });

// The error window of a missing day file, over the main menu's title frame.
inline const std::string kFileNotFoundText = WithRow(kErrorWindowPicture, 11,
    "║║       ║     The file or files can't be found!!  Please press      ║        ║║");
// The text differs from the general error window in row 11 alone, so the colours are the same
// string, bound by reference and not copied. A change to the window's colours therefore applies
// here as well.
inline const std::string& kFileNotFoundColours = kErrorWindowColours;

}  // namespace tb::testing
