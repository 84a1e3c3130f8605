#pragma once

#include <array>
#include <filesystem>
#include <future>
#include <thread>

#include "engine/scene/Component.h"
#include "framework/timing/Callbacks.h"
#include "framework/util/crypto/Encodings.h"

namespace jv {

// Triple DES, AES, and no cipher.
enum class EncryptType { C = 1, T = 2, N = 3 };

// Digests and ciphers. A text counts as its UTF-8 bytes unless an encoding is named; see EncodeText. A file
// that cannot be read, a key or vector of the wrong length, and whatever does not decode or decrypt, throw.
// The ciphers hide data from the curious, but do not show whether it was tampered with.
class CryptUtils {
 public:
  // Waits for one worker thread, on a node of its own that survives scene loads and goes with the result.
  class MD5Thread : public Component {
   public:
    MD5Thread(Bytes input, ED_Void_S completion);
    ~MD5Thread() override;

    void OnStart() override;
    void OnFrame() override;

   private:
    std::thread thread;
    ED_Void_S onFinished;
    Bytes bytes;
    std::future<std::string> mDigest;
  };

  // 32 upper-case hexadecimal digits.
  static std::string Md5(const Bytes& bytes);
  static std::string Md5(std::string_view text);
  static std::string Md5(std::string_view text, const std::string& encoding);
  static std::string Md5FromFile(const std::filesystem::path& filePath);
  // On a worker thread; the completion runs on the main thread once it is done. Any number may be pending.
  static void Md5Asyn(Bytes bytes, ED_Void_S onfinished);
  // Reads the file before it returns.
  static void Md5FromFileAsyn(const std::filesystem::path& filePath, ED_Void_S onfinished);

  // The CRC-32 of IEEE 802.3.
  static std::int32_t CRC32(const Bytes& bytes);
  static std::int32_t CRC32(std::string_view text);
  static std::int32_t CRC32(std::string_view text, const std::string& encoding);
  static std::int32_t CRC32FromFile(const std::filesystem::path& filePath);
  // Its four bytes, the least significant first.
  static std::string CRC32Base64(const Bytes& bytes);
  static std::string CRC32Base64(std::string_view text);
  static std::string CRC32Base64(std::string_view text, const std::string& encoding);
  static std::string CRC32Base64FromFile(const std::filesystem::path& filePath);

  // CBC with PKCS#7 padding. Triple DES takes a key of 16 characters (two keys) or 24, and a vector of 8.
  static Bytes TripleDESEncrypt(const Bytes& data, std::string_view key, std::string_view iv);
  static Bytes TripleDESDecrypt(const Bytes& data, std::string_view key, std::string_view iv);
  // AES takes a key of 16, 24 or 32 characters, and a vector of 16.
  static Bytes AESEncrypt(const Bytes& data, std::string_view key, std::string_view iv);
  static Bytes AESDecrypt(const Bytes& data, std::string_view key, std::string_view iv);

  // A text, masked and encrypted, to Base64 and back: C with triple DES, and T with AES.
  static std::string EncryptC(std::string_view content, std::string_view pw, std::string_view iv);
  static std::string DecryptC(std::string_view content, std::string_view pw, std::string_view iv);
  static std::string EncryptT(std::string_view content, std::string_view pw, std::string_view iv);
  static std::string DecryptT(std::string_view content, std::string_view pw, std::string_view iv);

  // None stands for the settings' "cipherKey" or "cipherIv", and is an error while that is empty.
  using Secret = std::optional<std::string_view>;
  // N gives the content as it is, and a value that is no member an empty text.
  static std::string Encrypt(std::string_view content, Secret pw, Secret iv, EncryptType type);
  static std::string Decrypt(std::string_view content, Secret pw, Secret iv, EncryptType type);
  static std::string Encrypt(std::string_view content, EncryptType type) {
    return Encrypt(content, {}, {}, type);
  }
  static std::string Decrypt(std::string_view content, EncryptType type) {
    return Decrypt(content, {}, {}, type);
  }
  // The type by its name: "C", "T" or "N".
  static std::string Encrypt(std::string_view content, Secret pw, Secret iv, std::string_view encryptType);
  static std::string Decrypt(std::string_view content, Secret pw, Secret iv, std::string_view decryptType);

  // What the worker thread that was last heard from computed. Main thread only.
  static inline std::string lastMd5Value;

 private:
  // The worker thread's entry.
  static std::string OnMd5Process(const Bytes& bytes) { return Md5(bytes); }
  static const std::array<std::uint32_t, 256>& crcTable();
};

}  // namespace jv
