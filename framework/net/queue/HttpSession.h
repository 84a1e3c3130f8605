#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "framework/net/queue/Packages.h"

namespace jv::Kw {

// One request in the queue of the HttpManager.
struct HttpSession {
  enum class SessionState { Wait, Processing, Completed };
  // Either may be empty. A handler that was added with an owner is not called once that is gone.
  using EventResponseSuccessed = Event<HttpRevPackage*>;
  using EventResponseFailed = Event<const std::string&>;

  HttpSession(std::shared_ptr<HttpSendPackage> package, EventResponseSuccessed successed,
              EventResponseFailed failed)
      : OnResponseSuccessed(std::move(successed)),
        OnResponseFailed(std::move(failed)),
        SendPackage(std::move(package)) {}

  EventResponseSuccessed OnResponseSuccessed;
  EventResponseFailed OnResponseFailed;
  std::shared_ptr<HttpSendPackage> SendPackage;
  // Cancelled, or finished.
  bool IsKilled = false;
  SessionState State = SessionState::Wait;
};

}  // namespace jv::Kw
