/*
 * Supplies the help screen as pieces of text, each with two numbers that place it. The program's
 * name is put in from the argument, so a renamed program's help shows the command to type; the
 * places stay fixed however long it is.
 */
#include "listbld/help_text.h"

namespace tb::listbld {

std::vector<common::ScreenText> HelpTexts(const std::string& programName) {
  const std::string& p = programName;
  return {
      {5, 31, p + " PROGRAM"},
      {7, 15, p + " creates TAPEBANK playlists, using data"},
      {8, 15, "from a special ASCII file named EXT-XXX.DAT."},
      {9, 15, "This file contains ONLY playlist-relevant data,"},
      {10, 15, "extracted from regular TV log file LOG-XXX.DAT"},
      {12, 15, "Type " + p + " XXX to create lists from file"},
      {13, 15, "EXT-XXX.DAT.  For example, " + p + " MON will"},
      {14, 15, "generate playlists A-MON.LST, B-MON.LST, etc."},
      {16, 15, "Type " + p + " SETUP to specify start times for the"},
      {17, 15, "individual playlists, and screen coordinates to"},
      {18, 15, "use during the program run."},
      {22, 35, "Press <Esc>"},
  };
}

}  // namespace tb::listbld
