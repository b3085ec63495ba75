#pragma once
// EXT-<day>.DAT, the day's extracted log, held in memory line by line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/drives.h"

namespace tb::listbld {

inline constexpr std::size_t kLineLimit = 255;  // longer lines keep their first 255
// No day's log comes near this; a larger file is refused before any list is touched.
inline constexpr std::size_t kExtractLimit = 1024 * 1024;

struct ExtractLine {
  std::string text;
  // The split's "^" in position 7, kept apart from the text so that a line shorter than 7
  // characters keeps its length.
  bool splitMark = false;
};

// A new playlist starts here: the split marked it, or the file itself has "^" in column 7.
bool StartsList(const ExtractLine& line);

enum class ExtractStatus { Read, NoDayName, NotFound, TooLarge };

struct Extract {
  ExtractStatus status = ExtractStatus::Read;
  std::vector<ExtractLine> lines;
};

// "EXT-" + day name + ".DAT".
std::string ExtractFileName(const std::string& dayName);

// Lines end at CR, one LF right after the CR skipped; a Ctrl-Z ends the file; a last line
// without a line end counts.
std::vector<ExtractLine> SplitExtractLines(const std::string& data);

// Reads the day's extract. A file that cannot be opened is NotFound; a file larger than
// kExtractLimit is TooLarge (no more than that is ever read). A name that is no regular file
// raises FileRefused.
Extract ReadExtract(const dos::Drives& drives, const std::string& dayName);

}  // namespace tb::listbld
