/*
 * Builds the null-ended pointer arrays a spawn needs. They point into strings this object holds
 * and into environ, so they serve only while it lives and the environment is unchanged.
 */
#include "platform/process/spawn_vectors.h"

#include <algorithm>
#include <string_view>

extern char** environ;

namespace tb {

namespace {

std::string_view NameOf(std::string_view entry) { return entry.substr(0, entry.find('=')); }

}  // namespace

SpawnVectors::SpawnVectors(const std::filesystem::path& program,
                           const std::vector<std::string>& args,
                           const std::vector<std::string>& variables)
    : words_{program.filename().string()}, variables_(variables) {
  words_.insert(words_.end(), args.begin(), args.end());
  // Taken once words_ is complete: growing it later could move the strings and leave these
  // pointers dangling.
  for (std::string& word : words_) arguments_.push_back(word.data());
  arguments_.push_back(nullptr);

  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view name = NameOf(*entry);
    // With "A=2" given, an inherited "A=1" is dropped.
    const bool replaced = std::any_of(variables_.begin(), variables_.end(),
                                      [&](const std::string& v) { return NameOf(v) == name; });
    if (!replaced) environment_.push_back(*entry);
  }
  for (std::string& variable : variables_) environment_.push_back(variable.data());
  environment_.push_back(nullptr);
}

}  // namespace tb
