#pragma once

#include <algorithm>
#include <cctype>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Task.h"

namespace jv {

struct LessIgnoringCase {
  bool operator()(const std::string& a, const std::string& b) const {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::lexicographical_compare(a, b, {}, lower, lower);
  }
};

using HttpHeaders = std::map<std::string, std::string, LessIgnoringCase>;

struct HttpResponse {
  // Empty when a whole answer came and its status is a success.
  std::string error;
  // 0 when no answer came.
  int status = 0;
  // Those of the last answer, after any redirects. Repeated ones are joined by ", ".
  HttpHeaders headers;
  std::string body;

  bool failed() const { return !error.empty(); }
};

// One HTTP request, in flight from its construction until it is done or destroyed. As a local of a task it
// ends with the task's owner:
//
//     const WebRequest request({.url = url});
//     co_await request.Done();
//     if (!request.response().failed()) Use(request.response().body);
//
// Only http and https are spoken, after a redirect too, and certificates are verified. At most
// `kMostSentAtOnce` requests are sent at a time, each holding a connection; the others wait their turn in
// the order in which they were made, and their time-outs start when they are sent. However many requests a
// peer's answers make, the network holds no more file handles than that. Main thread only.
class HttpTransfer;

class WebRequest {
 public:
  struct Options {
    std::string url;
    // With a body it is a POST, and without one a GET.
    std::optional<std::string> body;
    HttpHeaders headers;
    // An answer that takes more real time or more bytes than these is an error.
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    std::size_t maxBytes = 1 << 20;
  };

  static constexpr int kMostSentAtOnce = 8;

  explicit WebRequest(const Options& options);
  ~WebRequest();

  bool isDone() const;
  // For co_await.
  Wait Done() const;
  // Whole once the request is done.
  const HttpResponse& response() const;
  // Once done: the body, which the response gives up, for an owner that keeps it longer than the request.
  std::string TakeBody();

  // Those sent and those waiting.
  static int countInFlight();
  // The engine's step: moves every request on, without waiting for any.
  static void PollAll();
  // For hosts on a virtual clock: waits, in real time, until no request is in flight.
  static void FinishAll();

 private:
  std::unique_ptr<HttpTransfer> mTransfer;
};

}  // namespace jv
