/*
 * Builds the daily job's batch lines as text for one day code; running them is left to the caller.
 * Backup renames the day's files to .BAK; after that, restore reverses the renames, or copy
 * deletes the .BAK files, and then nothing is left to restore.
 */
#include "playlists/pipeline_scripts.h"

namespace tb {

ScriptLines BackupScript(std::string_view day, PullLists mode) {
  std::string d(day);
  ScriptLines lines{"@ECHO OFF"};
  if (mode == PullLists::NotPrinted) lines.push_back("IF EXIST LOG-" + d + ". DEL LOG-" + d + ".");
  lines.push_back("IF EXIST LOG-" + d + ".DAT REN LOG-" + d + ".DAT LOG-" + d + ".BAK");
  // The wildcard carries the first character over: for day MON, A-MON.LST becomes A-MON.BAK.
  lines.push_back("IF EXIST ?-" + d + ".LST REN ?-" + d + ".LST ?-" + d + ".BAK");
  lines.push_back("EXIT");
  return lines;
}

ScriptLines RestoreScript(std::string_view day) {
  std::string d(day);
  return {"@ECHO OFF",
          "IF EXIST LOG-" + d + ".BAK REN LOG-" + d + ".BAK LOG-" + d + ".DAT",
          "IF EXIST ?-" + d + ".BAK REN ?-" + d + ".BAK ?-" + d + ".LST",
          "EXIT"};
}

ScriptLines BuildScript(std::string_view day, PullLists mode) {
  std::string d(day);
  ScriptLines lines{"@echo off", "IF EXIST LOG-" + d + ".DAT GOTO MAKE",
                    "IF NOT EXIST LOG-" + d + ".DAT GOTO QUIT", ":MAKE"};
  if (mode == PullLists::Printed) {
    lines.push_back("MAKEDAY " + d);
  } else {
    lines.push_back("EXTRACT " + d);
    lines.push_back("LISTBLD " + d);
  }
  lines.push_back(":QUIT");
  lines.push_back("EXIT");
  return lines;
}

ScriptLines CopyScript(std::string_view day) {
  std::string d(day);
  // Old lists leave drive B: before COPY, so none of another day stays among the new ones.
  return {"@echo off",
          "IF EXIST LOG-" + d + ".BAK DEL LOG-" + d + ".BAK",
          "IF EXIST ?-" + d + ".BAK DEL ?-" + d + ".BAK",
          "IF EXIST B:*.LOG DEL B:*.LOG",
          "IF EXIST B:*.LST DEL B:*.LST",
          "COPY ?-" + d + ".LST B: > nul"};
}

}  // namespace tb
