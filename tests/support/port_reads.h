#pragma once
// Reading a real serial port in tests the way the reception does, waiting instead of
// spinning, and never for good: a line that goes quiet ends the wait, and the test then fails
// on what is missing instead of hanging.
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

#include "platform/serial/serial.h"

namespace tb::testing {

inline constexpr std::chrono::milliseconds kLineQuietLimit{20000};

// Up to `n` bytes as the program is handed them; fewer when nothing arrives for `quiet`.
std::string ReadFromPort(SerialPort& port, std::size_t n,
                         std::chrono::milliseconds quiet = kLineQuietLimit);

// Waits on the port until `done` holds or `limit` has passed; whether it holds.
bool WaitOnPort(SerialPort& port, const std::function<bool()>& done,
                std::chrono::milliseconds limit = kLineQuietLimit);

}  // namespace tb::testing
