#include "framework/util/crypto/Encodings.h"

#include <iconv.h>

#include <stdexcept>

#include "engine/core/Utf8.h"
#include "engine/crypto/CipherLibrary.h"

namespace jv {

Bytes EncodeText(std::string_view text) { return {text.begin(), text.end()}; }

Bytes EncodeText(std::string_view text, const std::string& encoding) {
  // No encoding takes more than four bytes for one of UTF-8, and a byte order mark.
  Bytes bytes(4 * text.size() + 4);
  std::string source(text);
  char* in = source.data();
  char* out = reinterpret_cast<char*>(bytes.data());
  std::size_t inLeft = source.size();
  std::size_t outLeft = bytes.size();

  const iconv_t converter = iconv_open(encoding.c_str(), "UTF-8");
  if (reinterpret_cast<std::intptr_t>(converter) == -1)
    throw std::invalid_argument("there is no text encoding \"" + encoding + '"');
  // The second call ends the text, for the encodings that have shift states.
  const bool whole = iconv(converter, &in, &inLeft, &out, &outLeft) == 0 &&
                     iconv(converter, nullptr, nullptr, &out, &outLeft) == 0;
  iconv_close(converter);
  if (!whole) throw std::invalid_argument("the text cannot be written in " + encoding);
  bytes.resize(bytes.size() - outLeft);
  return bytes;
}

std::string DecodeUtf8(const Bytes& bytes) {
  const std::string raw(bytes.begin(), bytes.end());
  std::string text;
  for (std::size_t offset = 0; offset < raw.size();) {
    const std::size_t start = offset;
    text += NextCharacter(raw, offset) == U'\uFFFD' ? "\uFFFD" : raw.substr(start, offset - start);
  }
  return text;
}

std::string ToBase64(const Bytes& bytes) { return CipherLibrary::Get().EncodeBase64(bytes); }

Bytes FromBase64(std::string text) {
  std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  if (text.empty()) return {};
  Bytes bytes = CipherLibrary::Get().DecodeBase64(text);
  bytes.resize(bytes.size() - text.ends_with('=') - text.ends_with("=="));
  // Padding anywhere else reads as zeros; only the way back shows it.
  if (ToBase64(bytes) != text) throw std::invalid_argument("the text is not Base64");
  return bytes;
}

}  // namespace jv
