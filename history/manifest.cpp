/*
 * Turns a manifest into its text and back, and a sequence number into its file name and back. The
 * reading side is strict: a wrong field count, hash, number or file name makes the whole text no
 * manifest, and no partial result is returned. ManifestText and ParseManifest share one layout by
 * position, so a change to either needs the same change in the other.
 */
#include "history/manifest.h"

#include <charconv>
#include <cstdio>

#include "history/text_fields.h"

namespace tb::history {

namespace {

constexpr std::string_view kPrefix = "MANIFEST-", kSuffix = ".TXT";
constexpr std::size_t kSequenceDigits = 6;

// Only lower-case hex is accepted, as hashes are compared elsewhere as plain text.
bool IsHash(std::string_view text) {
  if (text.size() != 64) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

template <typename Number>
std::optional<Number> NumberIn(std::string_view text) {
  Number value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text: "12x", an empty field, a negative number and one too
  // large for the type all give none.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 0) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

const FileEntry* Manifest::Find(std::string_view name) const {
  for (const FileEntry& f : files)
    if (f.name == name) return &f;
  return nullptr;
}

std::string ManifestName(long sequence) {
  char text[32];
  // Six digits is a minimum width: 42 becomes 000042, while 1234567 keeps its seven digits.
  std::snprintf(text, sizeof text, "%0*ld", static_cast<int>(kSequenceDigits), sequence);
  return std::string(kPrefix) + text + std::string(kSuffix);
}

std::optional<long> ManifestSequence(std::string_view name) {
  if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return std::nullopt;
  std::string_view digits = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
  if (digits.size() < kSequenceDigits) return std::nullopt;
  std::optional<long> n = NumberIn<long>(digits);
  // Writing the number back must give the same name, so each sequence has just one.
  // "MANIFEST-0000042.TXT" also reads as 42, but is refused because 42 is written with six digits.
  if (!n || *n == 0 || ManifestName(*n) != name) return std::nullopt;
  return n;
}

std::string ManifestText(const Manifest& m) {
  std::string text = "MANIFEST " + std::to_string(m.sequence) + " " + m.date + "\r\n";
  text += "PREVIOUS " + std::to_string(m.previous.sequence) + " " + m.previous.date + " " +
          m.previous.sha256 + "\r\n";
  for (const FileEntry& f : m.files) {
    text += "FILE " + f.sha256 + " " + std::to_string(f.size) + " " + f.name + "\r\n";
  }
  return text;
}

std::optional<Manifest> ParseManifest(std::string_view text) {
  std::vector<std::vector<std::string_view>> lines;
  // The two heading lines are required; a manifest with no FILE lines is accepted.
  if (!SplitLines(text, lines) || lines.size() < 2) return std::nullopt;
  Manifest m;
  const auto& head = lines[0];
  const auto& previous = lines[1];
  if (head.size() != 3 || head[0] != "MANIFEST" || previous.size() != 4 ||
      previous[0] != "PREVIOUS" || !IsHash(previous[3])) {
    return std::nullopt;
  }
  std::optional<long> sequence = NumberIn<long>(head[1]);
  std::optional<long> before = NumberIn<long>(previous[1]);
  if (!sequence || !before) return std::nullopt;
  m.sequence = *sequence;
  // The date is taken as it stands. CheckHistory compares it with the folder the manifest was
  // found in.
  m.date = head[2];
  m.previous = {*before, std::string(previous[2]), std::string(previous[3])};
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const auto& f = lines[i];
    // The name is checked on reading too, since it is later joined to the day's folder to open the
    // file.
    if (f.size() != 4 || f[0] != "FILE" || !IsHash(f[1]) || !IsStorableName(f[3])) {
      return std::nullopt;
    }
    std::optional<std::uintmax_t> size = NumberIn<std::uintmax_t>(f[2]);
    if (!size) return std::nullopt;
    m.files.push_back({std::string(f[1]), *size, std::string(f[3])});
  }
  return m;
}

bool IsStorableName(std::string_view name) {
  // With no separators allowed and no leading dot, neither a path nor ".." can pass as a name.
  if (name.empty() || name.front() == '.' || name.size() > 64) return false;
  for (char c : name) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
              c == '-' || c == '_' || c == '.';
    if (!ok) return false;
  }
  return true;
}

}  // namespace tb::history
