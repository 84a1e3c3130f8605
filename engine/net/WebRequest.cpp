#include "engine/net/WebRequest.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Modules.h"
#include "engine/net/HttpBackEnd.h"

namespace jv {
namespace {

// None until the first request, so that a run without any never loads the HTTP library.
HttpBackEnd* sBackEnd = nullptr;

// A request that could not start, because the back end could not be loaded.
class Refused : public HttpTransfer {
 public:
  explicit Refused(std::string error) { mResponse.error = std::move(error); }
  bool isDone() const override { return true; }
  HttpResponse& response() override { return mResponse; }

 private:
  HttpResponse mResponse;
};

}  // namespace

WebRequest::WebRequest(const Options& options) {
  try {
    if (!sBackEnd) sBackEnd = Modules::Find<HttpBackEnd*()>("http", "jvHttpBackEnd")();
    mTransfer = sBackEnd->Start(options);
  } catch (const std::runtime_error& error) {
    mTransfer = std::make_unique<Refused>(error.what());
  }
}

WebRequest::~WebRequest() = default;

bool WebRequest::isDone() const { return mTransfer->isDone(); }

Wait WebRequest::Done() const {
  return Until([this] { return isDone(); });
}

const HttpResponse& WebRequest::response() const { return mTransfer->response(); }

std::string WebRequest::TakeBody() { return std::move(mTransfer->response().body); }

int WebRequest::countInFlight() { return sBackEnd ? sBackEnd->countInFlight() : 0; }

void WebRequest::PollAll() {
  if (sBackEnd) sBackEnd->PollAll();
}

void WebRequest::FinishAll() {
  if (sBackEnd) sBackEnd->FinishAll();
}

}  // namespace jv
