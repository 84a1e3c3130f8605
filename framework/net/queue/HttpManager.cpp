/*
 * Runs a static queue of sessions, of which only the front one is ever in flight. POST makes sure
 * that a manager exists and Post appends the session; OnFrame starts Process for the front one,
 * which converts, sends and fills the response before it calls back. A finished session is marked
 * killed as well, and OnFrame erases it on a later frame, which lets the next one start.
 */
#include "framework/net/queue/HttpManager.h"

#include <stdexcept>

#include "engine/core/Faults.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace jv::Kw {
namespace {

using State = HttpSession::SessionState;

constexpr const char* kInitializeMessage = "OnNotifyInitialize";
constexpr const char* kNoConvertor = "请在HttpManager中配置一个数据转化器";
constexpr auto kBreak = IHttpResponser::HttpResponseResult::BREAK;

// A share of its own lets a converter replace itself.
std::shared_ptr<IHttpDataConvertor> Convertor() {
  if (!HttpManager::DataConvertor) throw std::logic_error(kNoConvertor);
  return HttpManager::DataConvertor;
}

// The local share keeps the responser alive through its own call, even if it replaces
// HttpManager::HttpResponser meanwhile. Fail does the same.
void Succeed(HttpSession& session) {
  const auto responser = HttpManager::HttpResponser;
  if (responser && responser->OnNotifyResponseSucceed(session) == kBreak) return;
  session.OnResponseSuccessed(session.SendPackage->RelevantRevPackage());
}

void Fail(HttpSession& session, const std::string& error) {
  const auto responser = HttpManager::HttpResponser;
  if (responser && responser->OnNotifyResponseFailed(error, *session.SendPackage) == kBreak) return;
  session.OnResponseFailed(error);
}

}  // namespace

void HttpManager::POST(std::shared_ptr<HttpSendPackage> package,
                       HttpSession::EventResponseSuccessed successed,
                       HttpSession::EventResponseFailed failed) {
  if (!HttpManagerInstance) World::CreateNode("").AddComponent<HttpManager>();
  HttpManagerInstance->Post(std::move(package), std::move(successed), std::move(failed));
}

void HttpManager::Post(std::shared_ptr<HttpSendPackage> package,
                       HttpSession::EventResponseSuccessed successed,
                       HttpSession::EventResponseFailed failed) {
  // A package dropped here is never queued, so neither of its callbacks runs.
  if (HttpResponser && HttpResponser->OnNotifyBeforePost(*package) == kBreak) return;
  HttpSessions.push_back(
      std::make_shared<HttpSession>(std::move(package), std::move(successed), std::move(failed)));
}

void HttpManager::KillSession(const std::string& netMsg) {
  // Sessions are only flagged here. Erasing is left to OnFrame, so this can be called from a
  // callback while Process still works on its session.
  for (const auto& session : HttpSessions) {
    if (session->SendPackage->MessageAPI() == netMsg) session->IsKilled = true;
  }
}

void HttpManager::KillAllSession() {
  for (const auto& session : HttpSessions) session->IsKilled = true;
}

void HttpManager::OnCreate() {
  HttpManagerInstance = this;
  node().name = "_kw_http_request";
  node().KeepAcrossScenes();
  node().SendMessage(kInitializeMessage);
}

void HttpManager::OnFrame() {
  // A killed session that is still in flight stays at the front, and so holds back the next
  // request until Process has completed it.
  std::erase_if(HttpSessions,
                [](const auto& session) { return session->IsKilled && session->State != State::Processing; });
  if (HttpSessions.empty() || HttpSessions.front()->State != State::Wait) return;
  // Set before the task starts, so that the next frame does not start the same session again.
  HttpSessions.front()->State = State::Processing;
  StartTask(Process(HttpSessions.front()));
}

// Nobody else has to listen, and a message that nobody knows would be logged.
bool HttpManager::OnMessage(std::string_view name, const std::optional<std::string>& /*argument*/) {
  return name == kInitializeMessage;
}

Task HttpManager::Process(std::shared_ptr<HttpSession> session) {
  co_await NextFixedStep();
  if (!DataConvertor) Log::Error("{}", kNoConvertor);

  std::optional<std::string> error;
  if (!session->IsKilled) {
    try {
      HttpSendPackage& package = *session->SendPackage;
      const std::string url = HTTP_HOST_IP + package.MessageAPI();
      // The converter may change HTTPHeader, so the body has to be made before the headers are put
      // into the request.
      const std::string body = Convertor()->ConvertSendNetDataToBytes(package, HTTPHeader);
      const WebRequest request({.url = url, .body = body, .headers = HTTPHeader});
      co_await request.Done();
      const HttpResponse& response = request.response();
      if (response.failed()) {
        error = response.error;
      } else if (!session->IsKilled) {
        Convertor()->FillRevNetData(package.RelevantRevPackage(), response.body, response.headers);
      }
    } catch (const std::exception& exception) {
      error = exception.what();
    }
  }
  // The callbacks run outside the try block, so an exception from a success callback is not taken
  // for a failed request and does not lead to Fail as well. The flag is tested again because the
  // session may have been killed during the wait.
  if (!session->IsKilled) Faults::Guard(this, [&] { error ? Fail(*session, *error) : Succeed(*session); });
  session->IsKilled = true;
  session->State = State::Completed;
}

}  // namespace jv::Kw
