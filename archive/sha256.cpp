#include "archive/sha256.h"

#include <openssl/evp.h>

#include <memory>

#include "platform/core/error.h"

namespace tb::archive {

namespace {

using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

Context NewContext() {
  Context context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) {
    throw Error(err::OutOfMemory, "SHA-256");
  }
  return context;
}

void Add(EVP_MD_CTX* context, std::string_view bytes) {
  if (EVP_DigestUpdate(context, bytes.data(), bytes.size()) != 1) {
    throw Error(err::OutOfMemory, "SHA-256");
  }
}

// Ends the digest of `context`, which is used up.
std::string Hex(EVP_MD_CTX* context) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_DigestFinal_ex(context, digest, &length) != 1) throw Error(err::OutOfMemory, "SHA-256");
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) {
    hex += kHex[digest[i] >> 4];
    hex += kHex[digest[i] & 0x0F];
  }
  return hex;
}

}  // namespace

std::string Sha256Hex(std::string_view bytes) {
  Context context = NewContext();
  Add(context.get(), bytes);
  return Hex(context.get());
}

std::vector<std::string> StartsSha256Hex(std::string_view bytes, std::size_t step) {
  std::vector<std::string> hashes;
  Context running = NewContext();
  Context copy = NewContext();
  for (std::size_t at = step; at < bytes.size(); at += step) {
    Add(running.get(), bytes.substr(at - step, step));
    if (EVP_MD_CTX_copy_ex(copy.get(), running.get()) != 1) throw Error(err::OutOfMemory, "SHA-256");
    hashes.push_back(Hex(copy.get()));
  }
  return hashes;
}

}  // namespace tb::archive
