#include "levels/level_cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace velmora::LevelCipher {
namespace {

constexpr size_t kKeySize = 32;
constexpr size_t kBlockSize = 16;

enum Direction { kDecipher, kEncipher };

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* WritableBytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string Run(Direction direction, std::string_view input, std::string_view key, std::string_view vector) {
  if (key.size() != kKeySize) throw std::runtime_error("the level key must be 32 bytes long");
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  std::string output(input.size() + kBlockSize, '\0');
  int body = 0;
  int tail = 0;
  const bool succeeded =
      cipher &&
      EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(vector), direction) == 1 &&
      EVP_CipherUpdate(cipher.get(), WritableBytes(output), &body, Bytes(input), static_cast<int>(input.size())) == 1 &&
      EVP_CipherFinal_ex(cipher.get(), WritableBytes(output) + body, &tail) == 1;
  if (!succeeded) throw std::runtime_error("the file is damaged, or was enciphered under another key");
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string Close(std::string_view text, std::string_view key) {
  std::string vector(kBlockSize, '\0');
  if (RAND_bytes(WritableBytes(vector), kBlockSize) != 1) throw std::runtime_error("no random bytes are available");
  return vector + Run(kEncipher, text, key, vector);
}

std::string Open(std::string_view bytes, std::string_view key) {
  if (bytes.size() < kBlockSize) throw std::runtime_error("the file is too short");
  return Run(kDecipher, bytes.substr(kBlockSize), key, bytes.substr(0, kBlockSize));
}

}  // namespace velmora::LevelCipher
