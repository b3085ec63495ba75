/*
 * Reads a setup file's values in sequence and writes the file back as CR LF lines. The reader
 * keeps one position that both read methods advance, so values must be asked for in the order they
 * stand in the file.
 */
#include "common/setup_file.h"

#include "common/decimal_value.h"
#include "platform/core/error.h"
#include "platform/files/dos_files.h"
#include "platform/files/text_lines.h"

namespace tb::common {

SetupFileReader::SetupFileReader(std::string_view contents) : data_(TextBeforeCtrlZ(contents)) {}

std::string SetupFileReader::ReadText(std::size_t maxLength) {
  return std::string(NextLine(data_, pos_).substr(0, maxLength));
}

int SetupFileReader::ReadNumber() {
  // The cast makes characters from 128 up count as part of a word where char is signed.
  auto above32 = [&] { return static_cast<unsigned char>(data_[pos_]) > 32; };
  while (pos_ < data_.size() && !above32()) ++pos_;
  // Line ends are skipped as blanks, so empty lines are passed over; running out of text gives 0,
  // not an error.
  if (pos_ == data_.size()) return 0;
  std::size_t start = pos_;
  while (pos_ < data_.size() && above32()) ++pos_;
  std::string_view word = data_.substr(start, pos_ - start);
  // "12 left" followed by a line "5" gives 12, then 5.
  NextLine(data_, pos_);  // the rest of its line
  std::optional<int> value = DecimalValue(word);
  if (!value) throw Error(err::InvalidNumericFormat, std::string(word));
  return *value;
}

std::optional<std::string> ReadSetupFile(const dos::Drives& drives, std::string_view fileName) {
  try {
    return dos::ReadAll(drives, fileName);
  } catch (const Error&) {
    // A file that is absent and one that fails to read look the same to the caller.
    return std::nullopt;
  }
}

void WriteSetupFile(const dos::Drives& drives, std::string_view fileName,
                    const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  dos::ReplaceAtomically(drives, fileName, text);
}

}  // namespace tb::common
