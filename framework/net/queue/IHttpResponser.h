#pragma once

#include <string>

#include "framework/net/queue/HttpSession.h"

namespace jv::Kw {

// Hears of every request and answer before its caller does. BREAK drops a request before it is queued, or
// keeps the caller's callback from running.
class IHttpResponser {
 public:
  enum class HttpResponseResult { BREAK, CONTINUE };

  virtual ~IHttpResponser() = default;

  virtual HttpResponseResult OnNotifyBeforePost(HttpSendPackage& package) = 0;
  virtual HttpResponseResult OnNotifyResponseSucceed(HttpSession& session) = 0;
  virtual HttpResponseResult OnNotifyResponseFailed(const std::string& error, HttpSendPackage& package) = 0;
};

}  // namespace jv::Kw
