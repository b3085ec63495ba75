/*
 * Gathers the records of the extract lines into one text per list and writes the lists as one set
 * of files. A marked line closes the list before it and opens the next letter. Files are added to
 * the set as lists close, committed together at the end, and leftovers of later letters are
 * removed last.
 */
#include "listbld/write_lists.h"

#include <algorithm>
#include <cstdio>

#include "common/progress_line.h"
#include "listbld/records.h"
#include "platform/files/dos_files.h"
#include "record_layouts/playlist_record.h"

namespace tb::listbld {

namespace {

void WriteList(const dos::Drives& drives, char letter, const std::string& dayName,
               const std::string& records, int count, common::ProgressLine& progress,
               dos::FileSet& lists) {
  char text[16];
  std::snprintf(text, sizeof text, "%3d", count);
  progress.Show(10, text);
  lists.Add(drives, playlist::ListFileName(letter, dayName), records);
}

// A list of this run no longer has a file of an earlier run after it.
void RemoveStaleLists(const dos::Drives& drives, char after, const std::string& dayName) {
  // Stops at the first letter without a file, so a file beyond a gap stays.
  for (char letter = static_cast<char>(after + 1); letter < 'A' + kMaxLists; ++letter) {
    const std::string name = playlist::ListFileName(letter, dayName);
    if (!dos::Exists(drives, name)) return;
    dos::Remove(drives, name);
  }
}

}  // namespace

int ListCount(const std::vector<ExtractLine>& lines) {
  // List A opens without a mark, hence the 1.
  return 1 + static_cast<int>(std::count_if(lines.begin(), lines.end(), StartsList));
}

void WriteLists(const dos::Drives& drives, const std::vector<ExtractLine>& lines,
                int houseIdWidth, const std::string& dayName, common::ProgressLine& progress) {
  // All or nothing: the day's lists take their names only once every one is complete.
  dos::FileSet lists;
  char letter = 'A';
  std::string records;
  int count = 0;
  progress.Show(0, "Writing A     Events");
  for (const ExtractLine& line : lines) {
    // The list is closed before the marked line is appended, so that line's records are the first
    // of the new list.
    if (StartsList(line)) {
      WriteList(drives, letter, dayName, records, count, progress, lists);
      ++letter;
      records.clear();
      count = 0;
      progress.Show(0, std::string("Writing ") + letter + "   0 Events");
    }
    AppendRecords(line, houseIdWidth, records, count);
  }
  // No mark follows the last list, so it is written here.
  WriteList(drives, letter, dayName, records, count, progress, lists);
  lists.Commit();
  // Comes after the commit, so an exception before this point leaves the later lists in place.
  RemoveStaleLists(drives, letter, dayName);
}

}  // namespace tb::listbld
