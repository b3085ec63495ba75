/*
 * Computes SHA-256 digests as hex text with Nettle, for whole data and for its leading parts. Both
 * public functions feed a context through Add and finish it through Hex.
 */
#include "archive/sha256.h"

#include <nettle/sha2.h>

#include <cstdint>

namespace tb::archive {

namespace {

void Add(sha256_ctx& context, std::string_view bytes) {
  sha256_update(&context, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
}

// Ends the digest of `context`, which is used up.
std::string Hex(sha256_ctx& context) {
  std::uint8_t digest[SHA256_DIGEST_SIZE];
  sha256_digest(&context, sizeof digest, digest);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (const std::uint8_t byte : digest) {
    hex += kHex[byte >> 4];
    hex += kHex[byte & 0x0F];
  }
  return hex;
}

}  // namespace

std::string Sha256Hex(std::string_view bytes) {
  sha256_ctx context;
  sha256_init(&context);
  Add(context, bytes);
  return Hex(context);
}

// Each step is added once to the running digest, so earlier bytes are not hashed anew for each
// start. The step must be above 0, or the loop does not advance.
std::vector<std::string> StartsSha256Hex(std::string_view bytes, std::size_t step) {
  std::vector<std::string> hashes;
  sha256_ctx running;
  sha256_init(&running);
  // With a step of 64, 160 bytes give the hashes of the first 64 and 128; 128 bytes give just that
  // of the first 64.
  for (std::size_t at = step; at < bytes.size(); at += step) {
    Add(running, bytes.substr(at - step, step));
    sha256_ctx copy = running;  // the digest ends the context it is taken from
    hashes.push_back(Hex(copy));
  }
  return hashes;
}

}  // namespace tb::archive
