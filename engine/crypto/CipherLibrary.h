#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace jv {

using Bytes = std::vector<std::uint8_t>;

// Digests, ciphers and Base64, from the cipher library in the module "crypto" (see Modules), which the first
// use loads. Any thread.
class CipherLibrary {
 public:
  // Throws std::runtime_error if the module cannot be loaded.
  static const CipherLibrary& Get();

  enum class Cipher { TripleDes, Aes };
  enum class Way { Decrypt, Encrypt };

  virtual std::array<std::uint8_t, 16> Md5(const Bytes& bytes) const = 0;
  virtual std::array<std::uint8_t, 32> HmacSha256(std::string_view key, std::string_view message) const = 0;
  // CBC with PKCS#7 padding; the key's length picks the variant. A key or vector of the wrong length throws
  // std::invalid_argument, and data that does not decrypt std::runtime_error.
  virtual Bytes Run(Cipher cipher, Way way, const Bytes& data, std::string_view key,
                    std::string_view iv) const = 0;
  virtual std::string EncodeBase64(const Bytes& bytes) const = 0;
  // Decodes whole groups of four characters without white space. Throws std::invalid_argument for what is
  // not Base64, though padding inside the text reads as zeros.
  virtual Bytes DecodeBase64(std::string_view text) const = 0;

 protected:
  ~CipherLibrary() = default;
};

}  // namespace jv
