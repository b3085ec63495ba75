#pragma once
// An unexpected file error in LISTBLD or PICKPRT ends the program at once: "Runtime error N
// at ADDR." on the screen and N as the exit code; nothing is cleaned up.
#include <functional>
#include <string>

namespace tb {
class Console;
}

namespace tb::common {

// "Runtime error 106 at 0000:0000." (there is no code address to show).
std::string RuntimeErrorText(int number);

// Writes the report at the cursor, and the reason on the next line when there is one, and
// ends the program (ProgramEnd{number}).
[[noreturn]] void EndWithRuntimeError(Console& console, int number, const std::string& reason = {});

// Runs `body`; a tb::Error escaping it becomes the report and the program's end. A file
// refused for what it is (a link, a FIFO ...) has its reason shown under the report.
void WithRuntimeErrorReport(Console& console, const std::function<void()>& body);

}  // namespace tb::common
