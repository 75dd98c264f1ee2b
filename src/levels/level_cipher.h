#pragma once

#include <string>
#include <string_view>

/// The bytes of a level file: a random 16-byte initialisation vector, then the text under AES-256-CBC with PKCS7
/// padding. The key is 32 bytes. Failures throw std::runtime_error.
namespace velmora::LevelCipher {

std::string Close(std::string_view text, std::string_view key);
std::string Open(std::string_view bytes, std::string_view key);

}  // namespace velmora::LevelCipher
