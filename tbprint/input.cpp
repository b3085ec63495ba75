/*
 * Hands a file or standard input to the caller in pieces, under one size limit for both.
 */
#include "tbprint/input.h"

#include <istream>

#include "platform/core/error.h"
#include "platform/files/bounded_read.h"

namespace tb::tbprint {

namespace {

constexpr std::size_t kInputLimit = std::size_t{64} << 20;

}  // namespace

void ReadStream(const std::string& input, std::istream& in, const TakePiece& take) {
  if (input != "-") {
    ReadOpenFileInPieces(OpenRegularFile(input, Device::File, input), kInputLimit, Device::File,
                         input, take);
    return;
  }
  std::size_t total = 0;
  char chunk[65536];
  // The last read usually falls short and fails the stream, yet gcount still holds its bytes:
  // 70000 bytes come as 65536 and then 4464.
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    total += static_cast<std::size_t>(in.gcount());
    // Tested before the piece is handed on, though earlier pieces have been taken by then.
    if (total > kInputLimit) throw FileTooLarge("standard input", kInputLimit);
    take(std::string_view(chunk, static_cast<std::size_t>(in.gcount())));
  }
}

}  // namespace tb::tbprint
