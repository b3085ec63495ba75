// The Traffic log as the reception reads it off the line: control bytes end a line, the
// others are stored, and "END OF LOG" in columns 103 to 112 ends the reception.
#include <cstdint>

#include "fuzz/scratch_dir.h"
#include "platform/files/dos_files.h"
#include "platform/terminal/console.h"
#include "playlists/filter_log_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tb::Console console;
  tb::LogReception reception;
  tb::dos::OutputFile log(tb::fuzz::ScratchDrives(), "B:LOG-FUZ.DAT",
                          tb::dos::OutputFile::Mode::Create);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] < 32) {
      tb::FilterLogLine(reception, log, console);
    } else {
      reception.line.Append(data[i]);
      if (reception.line.EndOfLog()) break;
    }
  }
  tb::FilterLogLine(reception, log, console);
  log.Discard();  // what was written is the filter's business; putting it in place is not
  return 0;
}
