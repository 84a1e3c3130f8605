#pragma once

#include <memory>

#include "engine/net/WebRequest.h"

namespace jv {

// One request of WebRequest's back end, in flight from its start until it is done or destroyed.
class HttpTransfer {
 public:
  virtual ~HttpTransfer() = default;
  virtual bool isDone() const = 0;
  // Whole once the request is done.
  virtual HttpResponse& response() = 0;
};

// What WebRequest stands on: the HTTP library, in the module "http" (see Modules), which the first request
// loads. Main thread only.
class HttpBackEnd {
 public:
  // A request that cannot start is done at once, with the reason as its error.
  virtual std::unique_ptr<HttpTransfer> Start(const WebRequest::Options& options) = 0;
  virtual int countInFlight() const = 0;
  virtual void PollAll() = 0;
  virtual void FinishAll() = 0;

 protected:
  ~HttpBackEnd() = default;
};

}  // namespace jv
