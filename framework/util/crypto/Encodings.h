#pragma once

#include <string>
#include <string_view>

#include "engine/crypto/CipherLibrary.h"

namespace jv {

// A UTF-8 text as it is, or in an encoding that iconv knows, such as "UTF-16LE". Throws if the encoding is
// unknown or lacks one of the characters.
Bytes EncodeText(std::string_view text);
Bytes EncodeText(std::string_view text, const std::string& encoding);
// What is not well-formed UTF-8 becomes U+FFFD.
std::string DecodeUtf8(const Bytes& bytes);

std::string ToBase64(const Bytes& bytes);
// Skips white space. Throws if the rest is not Base64.
Bytes FromBase64(std::string text);

}  // namespace jv
