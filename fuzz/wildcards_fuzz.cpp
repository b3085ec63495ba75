// A DOS pattern and a file name, split at the first line end: whether they match, and the
// name a wildcard target makes of the file (REN, COPY).
#include <cstdint>
#include <string_view>

#include "platform/files/dos_files.h"
#include "tbcmd/file_commands.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t cut = input.find('\n');
  const std::string_view pattern = input.substr(0, cut);
  const std::string_view name = cut == std::string_view::npos ? std::string_view{} : input.substr(cut + 1);
  tb::dos::WildcardMatch(pattern, name);
  tb::cmd::TargetName(pattern, name);
  return 0;
}
