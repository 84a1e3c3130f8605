/*
 * Checks digests, ciphers and Base64 against known values, then round trips, configured defaults,
 * rejected input and background hashing. Texts are turned into bytes in a named encoding before
 * they are hashed. For encryption they are also masked, encrypted and written as Base64, and
 * decryption undoes these steps in reverse. Background digests reach their callbacks while frames
 * run, so that test has to keep running frames until the workers are gone.
 */
#include "framework/util/CryptUtils.h"

#include <map>

#include "engine/storage/Settings.h"
#include "tests/support/EngineTest.h"

namespace jv {
namespace {

using CryptUtilsTest = EngineTest;

// Its 16 bytes suit both ciphers: AES with 128 bits and triple DES with two keys.
constexpr const char* kKey = "0123456789abcdef";
// A vector is one block long, 16 bytes for AES and 8 for DES, so the two cannot be swapped.
constexpr const char* kAesIv = "fedcba9876543210";
constexpr const char* kDesIv = "12345678";
constexpr const char* kMd5OfAbc = "900150983CD24FB0D6963F7D28E17F72";

// Reads two digits per byte, so "f69f" gives the bytes F6 and 9F. The text needs an even number of
// digits, or the last one becomes a byte of its own.
std::string FromHex(const std::string& hex) {
  std::string bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2)
    bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

// RFC 1321's suite, and the check value of CRC-32.
TEST_F(CryptUtilsTest, DigestsMatchThePublishedValues) {
  EXPECT_EQ(CryptUtils::Md5(""), "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(CryptUtils::Md5("a"), "0CC175B9C0F1B6A831C399E269772661");
  EXPECT_EQ(CryptUtils::CRC32(Bytes()), 0);
  // The top bit is set, so the signed result is negative; the cast makes the two sides comparable.
  EXPECT_EQ(CryptUtils::CRC32("123456789"), static_cast<std::int32_t>(0xCBF43926));

  const TempFolder folder;
  folder.Write("abc", "abc");
  folder.Write("digits", "123456789");
  EXPECT_EQ(CryptUtils::Md5FromFile(folder.path() / "abc"), kMd5OfAbc);
  // The checksum is encoded with its lowest byte first: CBF43926 becomes 26 39 F4 CB.
  EXPECT_EQ(CryptUtils::CRC32Base64FromFile(folder.path() / "digits"), "Jjn0yw==");
  EXPECT_ANY_THROW(CryptUtils::CRC32FromFile(folder.path() / "missing"));
  EXPECT_ANY_THROW(CryptUtils::Md5FromFile(folder.path()));
}

TEST_F(CryptUtilsTest, ATextIsHashedInTheEncodingThatIsNamed) {
  EXPECT_EQ(CryptUtils::Md5("玉"), "B4F965683FF747825DDD1824B6E4998C");
  EXPECT_EQ(CryptUtils::Md5("玉", "UTF-16LE"), "F4D4562243738DAB56C4ED50D37EB255");
  EXPECT_EQ(CryptUtils::CRC32("玉", "UTF-16LE"), 1653870971);
  EXPECT_EQ(CryptUtils::CRC32Base64("玉", "UTF-16LE"), "exGUYg==");
  // ASCII has no such character, and the call fails instead of hashing a substitute.
  EXPECT_THROW(CryptUtils::Md5("玉", "ASCII"), std::invalid_argument);
  EXPECT_THROW(CryptUtils::Md5("a", "no such"), std::invalid_argument);
}

// NIST's CBC examples. They have no padding, so ours add a block.
TEST_F(CryptUtilsTest, CiphersMatchThePublishedVectors) {
  const Bytes plain = EncodeText(FromHex("6bc1bee22e409f96e93d7e117393172a"));
  // Returns nothing, as ASSERT requires of the function around it.
  const auto check = [&](auto encrypt, auto decrypt, const char* key, const std::string& iv,
                         const char* expected) {
    const Bytes secret = encrypt(plain, FromHex(key), iv);
    // The 16 bytes fill whole blocks, so the padding is one more block, as long as the vector: 32
    // bytes in all for AES and 24 for triple DES. A shorter result must stop here, because the
    // next line reads 16 bytes from it.
    ASSERT_EQ(secret.size(), plain.size() + iv.size());
    EXPECT_EQ(Bytes(secret.begin(), secret.begin() + 16), EncodeText(FromHex(expected))) << key;
    EXPECT_EQ(decrypt(secret, FromHex(key), iv), plain);
  };
  const auto aes = std::bind_front(check, CryptUtils::AESEncrypt, CryptUtils::AESDecrypt);
  const std::string aesIv = FromHex("000102030405060708090a0b0c0d0e0f");
  aes("2b7e151628aed2a6abf7158809cf4f3c", aesIv, "7649abac8119b246cee98e9b12e9197d");
  aes("8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b", aesIv, "4f021db243bc633d7178183a9fa071e8");
  aes("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4", aesIv,
      "f58c4c04d6e5f1ba779eabfb5f7bfbd6");
  const auto des = std::bind_front(check, CryptUtils::TripleDESEncrypt, CryptUtils::TripleDESDecrypt);
  const std::string desIv = FromHex("f69f2445df4f9b17");
  des("0123456789abcdef23456789abcdef01456789abcdef0123", desIv, "2079c3d53aa763e193b79e2569ab5262");
  // A key of 16 bytes is used as two keys, with the first serving again as the third.
  des("0123456789abcdef23456789abcdef01", desIv, "7401ce1eab6d003caff84bf47b36cc21");
}

TEST_F(CryptUtilsTest, TextsAreMaskedEncryptedAndComeBack) {
  // From the openssl command, given the masked bytes.
  EXPECT_EQ(CryptUtils::Encrypt("jade 玉", kKey, kDesIv, "C"), "AAG9qYdUe6TCx+c2NVaWCQ==");
  EXPECT_EQ(CryptUtils::Encrypt("jade 玉", kKey, kAesIv, "T"), "rpUDoqUvfYuInA0iZEzwhA==");
  // Line breaks inside the Base64 text are skipped.
  EXPECT_EQ(CryptUtils::Decrypt("AAG9qYdU\r\ne6TCx+c2NVaWCQ==", kKey, kDesIv, "C"), "jade 玉");
  // Each turn adds 4 bytes, so the lengths 0 to 48 fall both on and between the block borders of
  // the two ciphers.
  for (std::string text; text.size() < 50; text += "稻a") {
    EXPECT_EQ(CryptUtils::DecryptC(CryptUtils::EncryptC(text, kKey, kDesIv), kKey, kDesIv), text);
    EXPECT_EQ(CryptUtils::DecryptT(CryptUtils::EncryptT(text, kKey, kAesIv), kKey, kAesIv), text);
  }
  // A byte that is not valid UTF-8 comes back as the replacement character.
  EXPECT_EQ(CryptUtils::DecryptT(CryptUtils::EncryptT("a\xFF", kKey, kAesIv), kKey, kAesIv), "a\uFFFD");
  EXPECT_EQ(CryptUtils::Encrypt("plain", EncryptType::N), "plain");
  EXPECT_EQ(CryptUtils::Decrypt("plain", EncryptType{7}), "");
}

TEST_F(CryptUtilsTest, TheDefaultKeyAndVectorMustBeConfigured) {
  EXPECT_THROW(CryptUtils::Encrypt("jade 玉", EncryptType::T), std::logic_error);
  Settings::Get().cipherKey = kKey;
  // An empty key stands for the configured one, while the vector is given here.
  EXPECT_EQ(CryptUtils::Encrypt("jade 玉", {}, kDesIv, EncryptType::C), "AAG9qYdUe6TCx+c2NVaWCQ==");
  try {
    CryptUtils::Decrypt("rpUDoqUvfYuInA0iZEzwhA==", EncryptType::T);
    ADD_FAILURE();
  } catch (const std::logic_error& error) {
    // The key is set by now, so the message has to name the vector.
    EXPECT_TRUE(std::string(error.what()).starts_with(R"("cipherIv" is empty in settings.json)"));
  }
  Settings::Get().cipherIv = kAesIv;
  EXPECT_EQ(CryptUtils::Decrypt("rpUDoqUvfYuInA0iZEzwhA==", EncryptType::T), "jade 玉");
}

TEST_F(CryptUtilsTest, BadInputIsAnError) {
  EXPECT_ANY_THROW(CryptUtils::EncryptT("a", "short", kAesIv));
  EXPECT_ANY_THROW(CryptUtils::EncryptC("a", kKey, kAesIv));
  EXPECT_ANY_THROW(CryptUtils::Encrypt("a", kKey, kAesIv, "t"));
  // The vector is passed as the key, so this is a decryption with the wrong key.
  EXPECT_ANY_THROW(CryptUtils::DecryptT("rpUDoqUvfYuInA0iZEzwhA==", kAesIv, kAesIv));
  EXPECT_ANY_THROW(CryptUtils::DecryptT("rpUD", kKey, kAesIv));
  // In turn: a lone digit, padding alone, padding before a digit, a foreign character, a stray one
  // at the end, and data after the padding.
  for (const char* bad : {"a", "====", "ab=c", "a!cd", "abcd-", "YQ==YQ=="})
    EXPECT_ANY_THROW(FromBase64(bad)) << bad;
}

TEST_F(CryptUtilsTest, EachWorkerHandsItsOwnDigestToItsOwnCompletion) {
  // A multimap keeps repeated calls, so a completion that ran twice would show up.
  std::multimap<std::string, std::string> heard;
  const auto note = [&heard, main = std::this_thread::get_id()](const char* name) {
    return [&heard, main, name](const std::string& digest) {
      EXPECT_EQ(std::this_thread::get_id(), main);
      heard.emplace(name, digest);
    };
  };
  const TempFolder folder;
  folder.Write("abc", "abc");
  CryptUtils::Md5Asyn(Bytes(1'000'000, 'a'), note("million"));
  CryptUtils::Md5FromFileAsyn(folder.path() / "abc", note("abc"));
  CryptUtils::Md5Asyn({}, nullptr);
  WriteAsset("scenes/Empty.json", R"({"nodes": []})");
  // The workers have to outlive a change of scene, and no completion may run before the next
  // frames.
  World::LoadScene("Empty");
  EXPECT_TRUE(heard.empty());
  while (World::Find("__MD5Thread__")) RunFrames();
  EXPECT_EQ(heard, (decltype(heard){{"abc", kMd5OfAbc}, {"million", "7707D6AE4E027C70EEA2A935C2296F21"}}));
}

}  // namespace
}  // namespace jv
