/*
 * Turns text into encrypted Base64 and back. On the way in, the text becomes UTF-8 bytes, is XORed
 * with a two-byte mask, goes through CipherLibrary and is written as Base64; the way back undoes
 * these steps in reverse order. The calls that take an EncryptType choose between the two
 * pipelines and take an absent key or vector from Settings, while those that take its name parse
 * it first.
 */
#include <fmt/core.h>

#include <utility>

#include "engine/crypto/CipherLibrary.h"
#include "engine/storage/Settings.h"
#include "framework/util/CryptUtils.h"

namespace jv {
namespace {

using Cipher = CipherLibrary::Cipher;
using Way = CipherLibrary::Way;

// For the even and the odd bytes of a plain text. Changing one makes all that was encrypted unreadable.
using Mask = std::array<std::uint8_t, 2>;
constexpr Mask kTripleDesMask{0x4A, 0xD3};
constexpr Mask kAesMask{0x96, 0x2D};

// XOR is its own inverse, so the same call masks and unmasks. With kTripleDesMask, "AB" (41 42)
// becomes 0B 91, and a second pass gives 41 42 again.
Bytes Masked(Bytes bytes, Mask mask) {
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= mask[i % 2];
  return bytes;
}

// Only an absent secret falls back on the setting; one that is given but empty is passed on as it
// is. The result may be a view into `setting`, which must therefore outlive it.
std::string_view OrSetting(CryptUtils::Secret given, const std::string& setting, const char* name) {
  if (!given && setting.empty())
    throw std::logic_error(
        fmt::format("\"{}\" is empty in settings.json; fill it in, or pass your own", name));
  return given.value_or(setting);
}

using TextCipher = std::string(std::string_view content, std::string_view pw, std::string_view iv);

std::string RunByType(EncryptType type, TextCipher forC, TextCipher forT, std::string_view content,
                      CryptUtils::Secret pw, CryptUtils::Secret iv) {
  // Returns before the settings are read, so N works without a key.
  if (type == EncryptType::N) return std::string(content);
  // A value outside the enum gives an empty text, not an exception.
  if (type != EncryptType::C && type != EncryptType::T) return {};
  const std::string_view key = OrSetting(pw, Settings::Get().cipherKey, "cipherKey");
  const std::string_view vector = OrSetting(iv, Settings::Get().cipherIv, "cipherIv");
  return (type == EncryptType::C ? forC : forT)(content, key, vector);
}

// Case matters: "c" throws.
EncryptType ParseType(std::string_view name) {
  if (name == "C") return EncryptType::C;
  if (name == "T") return EncryptType::T;
  if (name == "N") return EncryptType::N;
  throw std::invalid_argument("the name of an EncryptType must be C, T or N");
}

}  // namespace

// Works on raw bytes, with neither mask nor Base64. What EncryptC wrote still needs Masked after
// TripleDESDecrypt.
Bytes CryptUtils::TripleDESEncrypt(const Bytes& data, std::string_view key, std::string_view iv) {
  return CipherLibrary::Get().Run(Cipher::TripleDes, Way::Encrypt, data, key, iv);
}

Bytes CryptUtils::TripleDESDecrypt(const Bytes& data, std::string_view key, std::string_view iv) {
  return CipherLibrary::Get().Run(Cipher::TripleDes, Way::Decrypt, data, key, iv);
}

Bytes CryptUtils::AESEncrypt(const Bytes& data, std::string_view key, std::string_view iv) {
  return CipherLibrary::Get().Run(Cipher::Aes, Way::Encrypt, data, key, iv);
}

Bytes CryptUtils::AESDecrypt(const Bytes& data, std::string_view key, std::string_view iv) {
  return CipherLibrary::Get().Run(Cipher::Aes, Way::Decrypt, data, key, iv);
}

std::string CryptUtils::EncryptC(std::string_view content, std::string_view pw, std::string_view iv) {
  return ToBase64(TripleDESEncrypt(Masked(EncodeText(content), kTripleDesMask), pw, iv));
}

// Throws if the content is not Base64, but decrypted bytes that are not UTF-8 come out as U+FFFD.
std::string CryptUtils::DecryptC(std::string_view content, std::string_view pw, std::string_view iv) {
  return DecodeUtf8(Masked(TripleDESDecrypt(FromBase64(std::string(content)), pw, iv), kTripleDesMask));
}

std::string CryptUtils::EncryptT(std::string_view content, std::string_view pw, std::string_view iv) {
  return ToBase64(AESEncrypt(Masked(EncodeText(content), kAesMask), pw, iv));
}

std::string CryptUtils::DecryptT(std::string_view content, std::string_view pw, std::string_view iv) {
  return DecodeUtf8(Masked(AESDecrypt(FromBase64(std::string(content)), pw, iv), kAesMask));
}

std::string CryptUtils::Encrypt(std::string_view content, Secret pw, Secret iv, EncryptType type) {
  return RunByType(type, EncryptC, EncryptT, content, pw, iv);
}

std::string CryptUtils::Decrypt(std::string_view content, Secret pw, Secret iv, EncryptType type) {
  return RunByType(type, DecryptC, DecryptT, content, pw, iv);
}

// The name is parsed before anything else, so a wrong one throws even where no key is set.
std::string CryptUtils::Encrypt(std::string_view content, Secret pw, Secret iv,
                                std::string_view encryptType) {
  return Encrypt(content, pw, iv, ParseType(encryptType));
}

std::string CryptUtils::Decrypt(std::string_view content, Secret pw, Secret iv,
                                std::string_view decryptType) {
  return Decrypt(content, pw, iv, ParseType(decryptType));
}

}  // namespace jv
