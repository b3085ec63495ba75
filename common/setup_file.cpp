#include "common/setup_file.h"

#include "common/decimal_value.h"
#include "platform/dos_files.h"
#include "platform/error.h"

namespace tb::common {

namespace {
constexpr char kCtrlZ = 26;
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
}  // namespace

SetupFileReader::SetupFileReader(std::string_view contents) : data_(contents) {
  if (auto end = data_.find(kCtrlZ); end != std::string_view::npos) data_ = data_.substr(0, end);
}

void SetupFileReader::SkipLine() {
  while (pos_ < data_.size() && !IsLineEnd(data_[pos_])) ++pos_;
  if (pos_ < data_.size() && data_[pos_++] == '\r' && pos_ < data_.size() && data_[pos_] == '\n') {
    ++pos_;
  }
}

std::string SetupFileReader::ReadText(std::size_t maxLength) {
  std::size_t start = pos_;
  while (pos_ < data_.size() && pos_ - start < maxLength && !IsLineEnd(data_[pos_])) ++pos_;
  std::string text(data_.substr(start, pos_ - start));
  SkipLine();
  return text;
}

int SetupFileReader::ReadNumber() {
  auto above32 = [&] { return static_cast<unsigned char>(data_[pos_]) > 32; };
  while (pos_ < data_.size() && !above32()) ++pos_;
  if (pos_ == data_.size()) return 0;
  std::size_t start = pos_;
  while (pos_ < data_.size() && above32()) ++pos_;
  std::string_view word = data_.substr(start, pos_ - start);
  SkipLine();
  std::optional<int> value = DecimalValue(word);
  if (!value) throw Error(err::InvalidNumericFormat, std::string(word));
  return *value;
}

std::optional<std::string> ReadSetupFile(std::string_view fileName) {
  try {
    return dos::ReadAll(fileName);
  } catch (const Error&) {
    return std::nullopt;
  }
}

void WriteSetupFile(std::string_view fileName, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  dos::ReplaceAtomically(fileName, text);
}

}  // namespace tb::common
