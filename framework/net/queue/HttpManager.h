#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/net/queue/IHttpDataConvertor.h"
#include "framework/net/queue/IHttpResponser.h"

namespace jv::Kw {

// Posts packages to one server, one at a time and in order, and never retries. Whatever goes wrong with a
// request, the queue goes on. On its creation it sends the message "OnNotifyInitialize" to its node.
class HttpManager : public Component {
 public:
  static inline HttpHeaders HTTPHeader;
  // A package's MessageAPI is appended to this as it stands.
  static inline std::string HTTP_HOST_IP = "127.0.0.1";
  // Without one, every request fails.
  static inline std::shared_ptr<IHttpDataConvertor> DataConvertor;
  static inline std::shared_ptr<IHttpResponser> HttpResponser;
  static inline Ref<HttpManager> HttpManagerInstance;
  // Oldest first.
  static inline std::vector<std::shared_ptr<HttpSession>> HttpSessions;

  // Creates the manager if there is none, and has it queue the request.
  static void POST(std::shared_ptr<HttpSendPackage> package, HttpSession::EventResponseSuccessed successed,
                   HttpSession::EventResponseFailed failed);
  void Post(std::shared_ptr<HttpSendPackage> package, HttpSession::EventResponseSuccessed successed,
            HttpSession::EventResponseFailed failed);

  // A killed request is not sent, or if it is in flight its answer is dropped; no callback runs.
  static void KillSession(const std::string& netMsg);
  static void KillAllSession();

  void OnCreate() override;
  void OnFrame() override;
  bool OnMessage(std::string_view name, const std::optional<std::string>& argument) override;

 private:
  Task Process(std::shared_ptr<HttpSession> session);
};

}  // namespace jv::Kw
