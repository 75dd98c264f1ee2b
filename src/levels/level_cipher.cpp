/*
 * Enciphers and deciphers whole byte strings in memory. Close and Open share Run, which deals with
 * the key, the chaining and the padding, while the two callers deal with the vector: Close draws
 * it and puts it before the ciphertext, and Open splits it off again. Nothing is kept between
 * calls.
 */
#include "levels/level_cipher.h"

#include <openssl/aes.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace velmora::LevelCipher {
namespace {

constexpr size_t kKeySize = 32;
constexpr size_t kBlockSize = 16;

enum Direction { kDecipher, kEncipher };

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* WritableBytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// AES-256 in CBC mode with PKCS#7 padding. The block cipher's own functions need none of the library's algorithm
// providers, whose loading at the first level took 2 MB that the game kept for the rest of the run.
std::string Run(Direction direction, std::string_view input, std::string_view key, std::string_view vector) {
  if (key.size() != kKeySize) throw std::runtime_error("the level key must be 32 bytes long");
  AES_KEY schedule;
  // AES_cbc_encrypt overwrites the vector it is given as it goes, so it gets a copy; Close still
  // needs the original to put before the result. The caller must supply at least 16 bytes.
  unsigned char chain[kBlockSize];
  std::memcpy(chain, vector.data(), kBlockSize);
  if (direction == kEncipher) {
    // From 1 to 16, never 0: a 20-byte text gets 12 bytes of value 12, and a 32-byte text gets a
    // whole block of 16s, so the last byte tells how much to remove.
    const size_t padding = kBlockSize - input.size() % kBlockSize;
    std::string padded(input);
    padded.append(padding, static_cast<char>(padding));
    std::string output(padded.size(), '\0');
    AES_set_encrypt_key(Bytes(key), kKeySize * 8, &schedule);
    AES_cbc_encrypt(Bytes(padded), WritableBytes(output), padded.size(), &schedule, chain, AES_ENCRYPT);
    return output;
  }
  const auto damaged = [] { return std::runtime_error("the file is damaged, or was enciphered under another key"); };
  // Even an empty text is enciphered to one block of padding, so empty input cannot come from
  // Close. The test also lets `output.back()` rely on a last byte.
  if (input.empty() || input.size() % kBlockSize != 0) throw damaged();
  std::string output(input.size(), '\0');
  AES_set_decrypt_key(Bytes(key), kKeySize * 8, &schedule);
  AES_cbc_encrypt(Bytes(input), WritableBytes(output), input.size(), &schedule, chain, AES_DECRYPT);
  const auto padding = static_cast<unsigned char>(output.back());
  // The range is tested first, because `output.end() - padding` stays inside the string only for
  // values up to 16.
  if (padding == 0 || padding > kBlockSize || !std::all_of(output.end() - padding, output.end(), [&](char c) {
        return static_cast<unsigned char>(c) == padding;
      }))
    throw damaged();
  output.resize(output.size() - padding);
  return output;
}

}  // namespace

std::string Close(std::string_view text, std::string_view key) {
  std::string vector(kBlockSize, '\0');
  if (RAND_bytes(WritableBytes(vector), kBlockSize) != 1) throw std::runtime_error("no random bytes are available");
  return vector + Run(kEncipher, text, key, vector);
}

std::string Open(std::string_view bytes, std::string_view key) {
  // Exactly 16 bytes pass here, but leave an empty ciphertext, which Run refuses.
  if (bytes.size() < kBlockSize) throw std::runtime_error("the file is too short");
  return Run(kDecipher, bytes.substr(kBlockSize), key, bytes.substr(0, kBlockSize));
}

}  // namespace velmora::LevelCipher
