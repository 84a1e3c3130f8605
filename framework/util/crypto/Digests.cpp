/*
 * Computes MD5 digests as upper-case hexadecimal and CRC-32 checksums as a signed number or
 * Base64. The overloads for texts and files turn their input into bytes and call the one for
 * bytes. The Asyn calls put an MD5Thread on a new node: it hashes on a thread of its own, is
 * polled once a frame, and hands the digest to the callback from OnFrame.
 */
#include <fmt/format.h>

#include <fstream>

#include "engine/crypto/CipherLibrary.h"
#include "engine/scene/World.h"
#include "framework/util/CryptUtils.h"

namespace jv {
namespace {

// A missing file throws from file_size. One that shrinks before the read ends throws below, as
// fewer bytes arrive than were asked for.
Bytes ReadFile(const std::filesystem::path& path) {
  Bytes bytes(std::filesystem::file_size(path));
  std::ifstream file(path, std::ios::binary);
  if (!file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes)))
    throw std::runtime_error("cannot read " + path.string());
  return bytes;
}

}  // namespace

std::string CryptUtils::Md5(const Bytes& bytes) {
  // Two digits a byte keep leading zeros: 0x0A gives "0A", and a digest has 32 characters.
  return fmt::format("{:02X}", fmt::join(CipherLibrary::Get().Md5(bytes), ""));
}

std::string CryptUtils::Md5(std::string_view text) { return Md5(EncodeText(text)); }

std::string CryptUtils::Md5(std::string_view text, const std::string& encoding) {
  return Md5(EncodeText(text, encoding));
}

std::string CryptUtils::Md5FromFile(const std::filesystem::path& filePath) { return Md5(ReadFile(filePath)); }

void CryptUtils::Md5Asyn(Bytes bytes, ED_Void_S onfinished) {
  Node& node = World::CreateNode("__MD5Thread__");
  node.KeepAcrossScenes();
  node.AddComponent<MD5Thread>(std::move(bytes), std::move(onfinished));
}

// The file is read here, on the caller's thread, so a read error reaches the caller and not the
// callback.
void CryptUtils::Md5FromFileAsyn(const std::filesystem::path& filePath, ED_Void_S onfinished) {
  Md5Asyn(ReadFile(filePath), std::move(onfinished));
}

CryptUtils::MD5Thread::MD5Thread(Bytes input, ED_Void_S completion)
    : onFinished(std::move(completion)), bytes(std::move(input)) {}

CryptUtils::MD5Thread::~MD5Thread() {
  // Destroying a joinable std::thread ends the program. The join also keeps `bytes` alive until
  // the worker has finished with it.
  if (thread.joinable()) thread.join();
}

void CryptUtils::MD5Thread::OnStart() {
  std::packaged_task<std::string(const Bytes&)> work(OnMd5Process);
  // The future must be taken before the task is moved into the thread.
  mDigest = work.get_future();
  thread = std::thread(std::move(work), std::cref(bytes));
}

void CryptUtils::MD5Thread::OnFrame() {
  // Polls without holding up the frame. get() below leaves the future invalid, so the callback
  // cannot run twice.
  if (!mDigest.valid() || mDigest.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  // Comes before get(), which rethrows what the hashing threw, so that the node goes in that case
  // too.
  node().Destroy();
  const std::string digest = mDigest.get();
  lastMd5Value = digest;
  onFinished(digest);
}

const std::array<std::uint32_t, 256>& CryptUtils::crcTable() {
  static constexpr auto kTable = [] {
    constexpr std::uint32_t kReflectedPolynomial = 0xEDB88320;
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
      std::uint32_t crc = byte;
      for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? kReflectedPolynomial : 0);
      // For 0x80, seven shifts leave 1 and the eighth gives the polynomial itself.
      table[byte] = crc;
    }
    return table;
  }();
  return kTable;
}

std::int32_t CryptUtils::CRC32(const Bytes& bytes) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (const std::uint8_t byte : bytes) crc = crcTable()[(crc ^ byte) & 0xFF] ^ (crc >> 8);
  // Empty input gives 0. "123456789" has the checksum 0xCBF43926, which is -873187034 as a signed
  // number.
  return static_cast<std::int32_t>(~crc);
}

std::int32_t CryptUtils::CRC32(std::string_view text) { return CRC32(EncodeText(text)); }

std::int32_t CryptUtils::CRC32(std::string_view text, const std::string& encoding) {
  return CRC32(EncodeText(text, encoding));
}

std::int32_t CryptUtils::CRC32FromFile(const std::filesystem::path& filePath) {
  return CRC32(ReadFile(filePath));
}

std::string CryptUtils::CRC32Base64(const Bytes& bytes) {
  const auto crc = static_cast<std::uint32_t>(CRC32(bytes));
  Bytes lowestFirst;
  // 0xCBF43926 becomes the bytes 26 39 F4 CB, and so "Jjn0yw==".
  for (const int shift : {0, 8, 16, 24}) lowestFirst.push_back(static_cast<std::uint8_t>(crc >> shift));
  return ToBase64(lowestFirst);
}

std::string CryptUtils::CRC32Base64(std::string_view text) { return CRC32Base64(EncodeText(text)); }

std::string CryptUtils::CRC32Base64(std::string_view text, const std::string& encoding) {
  return CRC32Base64(EncodeText(text, encoding));
}

std::string CryptUtils::CRC32Base64FromFile(const std::filesystem::path& filePath) {
  return CRC32Base64(ReadFile(filePath));
}

}  // namespace jv
