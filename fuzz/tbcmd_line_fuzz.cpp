// A batch script's lines as tbcmd takes them apart: the "@", the redirection and the words.
#include <cstdint>
#include <string_view>

#include "tbcmd/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  while (!rest.empty()) {
    const std::size_t end = rest.find_first_of("\r\n");
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    tb::cmd::CommandLine parsed = tb::cmd::ParseLine(line);
    tb::cmd::Words(parsed.command);
    tb::cmd::SplitFirst(parsed.command);
    tb::cmd::Upper(parsed.command);
  }
  return 0;
}
