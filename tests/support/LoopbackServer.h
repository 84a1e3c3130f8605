#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace jv {

// A real HTTP server on a free loopback port. It records every request, and answers 404 for a path that it
// has no reply for.
class LoopbackServer {
 public:
  // An address at which nothing listens.
  static constexpr const char* kClosedPort = "http://127.0.0.1:1";

  enum class Scheme { Http, SelfSignedHttps };
  enum class Mishap {
    None,
    // Answers only after `Release`.
    Stall,
    // Announces the whole body, sends half of it and hangs up.
    CutShort,
  };

  struct Reply {
    std::string body;
    int status = 200;
    std::multimap<std::string, std::string> headers;
    Mishap mishap = Mishap::None;
  };

  struct Request {
    std::string method;
    std::string path;
    // The path and the query, as they were sent.
    std::string target;
    std::map<std::string, std::string> headers;
    std::string body;
  };

  explicit LoopbackServer(Scheme scheme = Scheme::Http);
  ~LoopbackServer();

  // Scheme, host and port.
  const std::string& url() const { return mUrl; }
  // The reply to this path from now on.
  void On(const std::string& path, Reply reply);
  // The same, made for each request.
  void OnRequest(const std::string& path, std::function<Reply(const Request&)> answer);
  void Release();

  // The requests so far whose paths end like this, oldest first.
  std::vector<Request> Received(const std::string& pathEnd = {}) const;
  int Count(const std::string& pathEnd = {}) const { return static_cast<int>(Received(pathEnd).size()); }

 private:
  struct State;

  std::unique_ptr<State> mState;
  std::string mUrl;
};

}  // namespace jv
