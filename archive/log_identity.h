#pragma once
// What names an as-run log in the archive: its date and its SHA-256.
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace tb::archive {

inline constexpr std::size_t kNameHashDigits = 12;

struct LogIdentity {
  std::string hash;  // SHA-256, 64 hex digits
  std::string date;  // YYYY-MM-DD
  bool operator==(const LogIdentity&) const = default;
};

// The date of the log's first date record that holds a real date (its year by asrun::LogYear);
// the local date of `modified` when it has none.
std::string LogDate(std::string_view bytes, std::time_t modified);

LogIdentity Identify(std::string_view bytes, std::time_t modified);

// "ASRUN-2026-12-30-3f2a9c01b7de.LOG": the date and the first 12 hex digits of the hash.
std::string ArchiveName(const LogIdentity& id);

// The date and the 12 hex digits of an archive name; nothing for any other name.
struct NameParts {
  std::string date;
  std::string hashStart;
};
std::optional<NameParts> ParseArchiveName(std::string_view name);

}  // namespace tb::archive
