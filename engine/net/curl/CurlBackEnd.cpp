#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <utility>

#include "engine/core/Immortal.h"
#include "engine/net/HttpBackEnd.h"

namespace jv {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
// How long a server may take to accept the connection, and then stay silent.
constexpr long kConnectSeconds = 15;
constexpr long kSilenceSeconds = 30;
constexpr int kLongestSleepMilliseconds = 100;

class Transfer;

// The requests sent and not yet done.
int sSent = 0;

// Those waiting for their turn, oldest first. A request may end after the module's statics.
std::deque<Transfer*>& Waiting() { return Immortal<std::deque<Transfer*>>(); }

// Made for the first request, so that a run without any never initialises the library.
CURLM* Multi() {
  static CURLM* const multi = [] {
    CURLM* made = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr;
    // Idle connections kept for reuse hold file handles too.
    if (made) curl_multi_setopt(made, CURLMOPT_MAXCONNECTS, static_cast<long>(WebRequest::kMostSentAtOnce));
    return made;
  }();
  return multi;
}

struct Free {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

class Transfer : public HttpTransfer {
 public:
  explicit Transfer(const WebRequest::Options& options) : mMaxBytes(options.maxBytes) {
    try {
      Prepare(options);
    } catch (const std::runtime_error& error) {
      mResponse.error = error.what();
      return;
    }
    mState = State::Waiting;
    Waiting().push_back(this);
  }
  ~Transfer() override {
    if (mState == State::Waiting) std::erase(Waiting(), this);
    Stop();
  }

  bool isDone() const override { return mState == State::Done; }
  HttpResponse& response() override { return mResponse; }

  void Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(mHandle.get(), CURLINFO_RESPONSE_CODE, &status);
    mResponse.status = static_cast<int>(status);
    ReadHeaders();
    if (result == CURLE_WRITE_ERROR) {
      mResponse.error = fmt::format("The answer is longer than {} bytes", mMaxBytes);
    } else if (result != CURLE_OK) {
      mResponse.error = curl_easy_strerror(result);
    } else if (status / 100 != 2) {
      mResponse.error = fmt::format("HTTP status {}", status);
    }
    Stop();
  }

  // Its time-out starts now.
  void Send() {
    const CURLMcode result = curl_multi_add_handle(Multi(), mHandle.get());
    if (result != CURLM_OK) {
      mResponse.error = curl_multi_strerror(result);
      mState = State::Done;
      return;
    }
    mState = State::Sent;
    ++sSent;
  }

 private:
  enum class State { Waiting, Sent, Done };

  void Prepare(const WebRequest::Options& options) {
    if (Multi()) mHandle.reset(curl_easy_init());
    Set(CURLOPT_URL, options.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    Set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, kSilenceSeconds);
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
    Set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise ending a request would wait for a name lookup that is still running.
    Set(CURLOPT_QUICK_EXIT, 1L);
    PreferCertificateFolder();
    Set(CURLOPT_PRIVATE, this);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    if (options.body) {
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options.body->size()));
      Set(CURLOPT_COPYPOSTFIELDS, options.body->data());
    }
    for (const auto& [name, value] : options.headers) {
      mHeaders.reset(curl_slist_append(mHeaders.release(), fmt::format("{}: {}", name, value).c_str()));
    }
    Set(CURLOPT_HTTPHEADER, mHeaders.get());
  }

  // The system keeps its trusted certificates twice. Reading the bundle of them all, for every connection,
  // takes longer than a frame; from the folder only the one that is needed is read.
  void PreferCertificateFolder() {
    char* folder = nullptr;
    curl_easy_getinfo(mHandle.get(), CURLINFO_CAPATH, &folder);
    if (folder) Set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
  }

  void Stop() {
    if (std::exchange(mState, State::Done) != State::Sent) return;
    curl_multi_remove_handle(Multi(), mHandle.get());
    --sSent;
  }

  template <class Value>
  void Set(CURLoption option, Value value) {
    const CURLcode result = curl_easy_setopt(mHandle.get(), option, value);
    if (result != CURLE_OK) throw std::runtime_error(curl_easy_strerror(result));
  }

  // Taking fewer bytes than were offered ends the transfer with a write error.
  static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* context) {
    Transfer& transfer = *static_cast<Transfer*>(context);
    std::string& body = transfer.mResponse.body;
    if (count > transfer.mMaxBytes - body.size()) return 0;
    if (body.empty()) transfer.ReserveAnnounced();
    body.append(bytes, count);
    return count;
  }

  // A body that grows as it comes holds up to three times its bytes while it is copied into room twice as
  // large: reserving what the answer announces took the game's peak memory during a video of 64 MiB from
  // 274 to 144 MiB. At most `mMaxBytes` are reserved, whatever the peer announces.
  void ReserveAnnounced() {
    curl_off_t announced = -1;
    curl_easy_getinfo(mHandle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    if (announced > 0) mResponse.body.reserve(std::min(static_cast<std::size_t>(announced), mMaxBytes));
  }

  void ReadHeaders() {
    constexpr int kLastRequest = -1;
    curl_header* header = nullptr;
    while ((header = curl_easy_nextheader(mHandle.get(), CURLH_HEADER, kLastRequest, header))) {
      std::string& value = mResponse.headers[header->name];
      if (!value.empty()) value += ", ";
      value += header->value;
    }
  }

  State mState = State::Done;
  HttpResponse mResponse;
  std::size_t mMaxBytes;
  std::unique_ptr<curl_slist, Free> mHeaders;
  std::unique_ptr<CURL, Free> mHandle;
};

class CurlBackEnd : public HttpBackEnd {
 public:
  std::unique_ptr<HttpTransfer> Start(const WebRequest::Options& options) override {
    return std::make_unique<Transfer>(options);
  }

  int countInFlight() const override { return sSent + static_cast<int>(Waiting().size()); }

  void PollAll() override {
    SendWaiting();
    if (sSent == 0) return;
    int remaining = 0;
    curl_multi_perform(Multi(), &remaining);
    while (const CURLMsg* done = curl_multi_info_read(Multi(), &remaining)) {
      char* transfer = nullptr;
      curl_easy_getinfo(done->easy_handle, CURLINFO_PRIVATE, &transfer);
      reinterpret_cast<Transfer*>(transfer)->Finish(done->data.result);
    }
    SendWaiting();
  }

  void FinishAll() override {
    SendWaiting();
    while (countInFlight() > 0) {
      curl_multi_poll(Multi(), nullptr, 0, kLongestSleepMilliseconds, nullptr);
      PollAll();
    }
  }

 private:
  static void SendWaiting() {
    while (sSent < WebRequest::kMostSentAtOnce && !Waiting().empty()) {
      Transfer* next = Waiting().front();
      Waiting().pop_front();
      next->Send();
    }
  }
};

}  // namespace
}  // namespace jv

// The module's entry; see WebRequest.
extern "C" [[gnu::visibility("default")]] jv::HttpBackEnd* jvHttpBackEnd() {
  static jv::CurlBackEnd backEnd;
  return &backEnd;
}
