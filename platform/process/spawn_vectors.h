#pragma once
// What posix_spawn starts a program with: its argument vector and its environment.
#include <filesystem>
#include <string>
#include <vector>

namespace tb {

class SpawnVectors {
 public:
  // The arguments are the program's file name, then `args`. The environment is this
  // program's own, passed on as it stands (no value of it is read here), with `variables`
  // (NAME=value each) in place of any of the same name.
  SpawnVectors(const std::filesystem::path& program, const std::vector<std::string>& args,
               const std::vector<std::string>& variables = {});
  SpawnVectors(const SpawnVectors&) = delete;
  SpawnVectors& operator=(const SpawnVectors&) = delete;

  char* const* Arguments() const { return arguments_.data(); }
  char* const* Environment() const { return environment_.data(); }

 private:
  std::vector<std::string> words_;
  std::vector<std::string> variables_;
  std::vector<char*> arguments_;
  std::vector<char*> environment_;
};

}  // namespace tb
