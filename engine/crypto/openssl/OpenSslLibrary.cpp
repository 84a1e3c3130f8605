/*
 * Implements CipherLibrary on libcrypto and hands out its one instance through a C function. Run
 * picks the cipher by the key's length, checks the vector and the data's size, then takes a
 * context through init, update and final. The object has no fields and each Run makes its own
 * context, so calls share no state here.
 */
#include <fmt/core.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/crypto/CipherLibrary.h"

namespace jv {
namespace {

const auto* Unsigned(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

const EVP_CIPHER* TripleDes(std::string_view key) {
  // The two-key form, which uses the first 8 bytes again as the third key.
  if (key.size() == 16) return EVP_des_ede_cbc();
  if (key.size() == 24) return EVP_des_ede3_cbc();
  throw std::invalid_argument("a triple-DES key must have 16 or 24 characters");
}

const EVP_CIPHER* Aes(std::string_view key) {
  if (key.size() == 16) return EVP_aes_128_cbc();
  if (key.size() == 24) return EVP_aes_192_cbc();
  if (key.size() == 32) return EVP_aes_256_cbc();
  throw std::invalid_argument("an AES key must have 16, 24 or 32 characters");
}

class OpenSslLibrary : public CipherLibrary {
 public:
  std::array<std::uint8_t, 16> Md5(const Bytes& bytes) const override {
    std::array<std::uint8_t, 16> digest;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr))
      throw std::runtime_error("this system's libcrypto offers no MD5");
    return digest;
  }

  std::array<std::uint8_t, 32> HmacSha256(std::string_view key, std::string_view message) const override {
    std::array<std::uint8_t, 32> digest;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), Unsigned(message), message.size(),
              digest.data(), nullptr))
      throw std::runtime_error("this system's libcrypto offers no SHA-256");
    return digest;
  }

  Bytes Run(Cipher kind, Way way, const Bytes& data, std::string_view key,
            std::string_view iv) const override {
    const EVP_CIPHER* cipher = kind == Cipher::TripleDes ? TripleDes(key) : Aes(key);
    // The init call below gets bare pointers without lengths, so a short vector would be read past
    // its end.
    if (const int needed = EVP_CIPHER_iv_length(cipher); std::ssize(iv) != needed)
      throw std::invalid_argument(
          fmt::format("this cipher's initialisation vector must have {} characters", needed));
    // EVP_CipherUpdate takes the length as an int, and the output can be up to a block longer than
    // the data.
    if (!std::in_range<int>(data.size() + EVP_MAX_BLOCK_LENGTH))
      throw std::length_error("the data is too long for one call; cut it into pieces");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // PKCS#7 adds a whole block when the data already ends on one: 16 bytes encrypt to 32 under
    // AES.
    Bytes result(data.size() + EVP_MAX_BLOCK_LENGTH);
    int body = 0;
    int tail = 0;
    // The first failure, a null context included, skips the remaining steps. Final writes right
    // behind what Update wrote, and when decrypting it checks the padding and removes it.
    if (!context ||
        !EVP_CipherInit_ex(context.get(), cipher, nullptr, Unsigned(key), Unsigned(iv),
                           way == Way::Encrypt ? 1 : 0) ||
        !EVP_CipherUpdate(context.get(), result.data(), &body, data.data(), static_cast<int>(data.size())) ||
        !EVP_CipherFinal_ex(context.get(), result.data() + body, &tail)) {
      // Whoever uses libcrypto next on this thread would take the error for its own.
      ERR_clear_error();
      throw std::runtime_error(way == Way::Decrypt ? "the data does not decrypt with this key and vector"
                                                   : "this system's libcrypto does not offer the cipher");
    }
    // Only now is the true length known: 32 bytes of AES that hold 20 decrypt to a body of 16 and
    // a tail of 4.
    result.resize(body + tail);
    return result;
  }

  std::string EncodeBase64(const Bytes& bytes) const override {
    // With room for the zero that libcrypto ends it with.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    // The length returned leaves out the closing zero: 4 bytes need a buffer of 9 and give 8
    // characters.
    const int length = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
    return {text.begin(), text.begin() + length};
  }

  Bytes DecodeBase64(std::string_view text) const override {
    Bytes bytes(text.size());
    const int length = EVP_DecodeBlock(bytes.data(), Unsigned(text), static_cast<int>(text.size()));
    // Malformed text gives -1 and empty text 0, so both throw; a single valid group already gives
    // 3.
    if (length < 3) throw std::invalid_argument("the text is not Base64");
    bytes.resize(length);
    return bytes;
  }
};

}  // namespace
}  // namespace jv

// The module's entry; see CipherLibrary::Get.
extern "C" [[gnu::visibility("default")]] const jv::CipherLibrary* jvCipherLibrary() {
  // Made at the first call and kept until the process ends; the caller does not own it.
  static const jv::OpenSslLibrary library;
  return &library;
}
