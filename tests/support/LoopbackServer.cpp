/*
 * Runs an httplib server on a thread of its own, and lets a test script its replies and read back
 * what arrived. GET and POST requests go to State::Answer, which records the request, looks up the
 * reply by path and acts out its mishap. The test's thread and the server's threads meet in State,
 * under its mutex.
 */
#include "tests/support/LoopbackServer.h"

#include <fmt/core.h>
#include <httplib.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace jv {
namespace {

constexpr const char* kHost = "127.0.0.1";

// The certificate is current and names the host: all that is wrong with it is that nobody vouches for it.
std::unique_ptr<httplib::Server> SelfSignedServer() {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1,
                             0);
  // Subject and issuer are the same, as in any self-signed certificate; the hour on either side of
  // now keeps it current.
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct LoopbackServer::State {
  void Answer(const httplib::Request& request, httplib::Response& response) {
    // Held while the answer function runs, so that function must not call On, Received or Release,
    // which take the same mutex.
    std::unique_lock lock(mutex);
    requests.push_back({request.method,
                        request.path,
                        request.target,
                        {request.headers.begin(), request.headers.end()},
                        request.body});
    const auto answer = answers.find(request.path);
    const Reply reply = answer != answers.end() ? answer->second(requests.back()) : Reply{.status = 404};
    // Waiting gives up the lock, so other requests can still be answered during a stall. Nothing
    // resets released, so after Release a stall no longer holds anything up.
    if (reply.mishap == Mishap::Stall) releasing.wait(lock, [this] { return released; });

    response.status = reply.status;
    response.headers.insert(reply.headers.begin(), reply.headers.end());
    if (reply.mishap != Mishap::CutShort) return response.set_content(reply.body, "text/plain");
    // A body of 10 bytes is announced as 10, but 5 are written before false breaks off the
    // response. The body is copied into the lambda, which runs after reply is gone.
    response.set_content_provider(reply.body.size(), "text/plain",
                                  [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                    sink.write(body.data(), body.size() / 2);
                                    return false;
                                  });
  }

  std::unique_ptr<httplib::Server> server;
  std::thread thread;
  std::mutex mutex;
  std::condition_variable releasing;
  bool released = false;
  std::map<std::string, std::function<Reply(const Request&)>> answers;
  std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(Scheme scheme) : mState(std::make_unique<State>()) {
  // A proxy that the environment names must not get the tests' requests.
  setenv("no_proxy", kHost, 1);
  mState->server = scheme == Scheme::Http ? std::make_unique<httplib::Server>() : SelfSignedServer();
  httplib::Server& server = *mState->server;
  const auto answer = [this](const auto& request, auto& response) { mState->Answer(request, response); };
  server.Get(".*", answer).Post(".*", answer);
  // An idle connection would hold up the server's end.
  server.set_keep_alive_max_count(1);
  // By default the port is open to sharing, and the server of another test could be given it too.
  server.set_socket_options([](auto) {});
  // Binds here rather than on the thread, as the URL needs the port that was picked.
  mUrl = fmt::format("{}://{}:{}", scheme == Scheme::Http ? "http" : "https", kHost,
                     server.bind_to_any_port(kHost));
  mState->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // A stalled request would keep its worker waiting, and the join below would never return.
  Release();
  mState->server->stop();
  mState->thread.join();
}

void LoopbackServer::On(const std::string& path, Reply reply) {
  OnRequest(path, [reply = std::move(reply)](const Request&) { return reply; });
}

void LoopbackServer::OnRequest(const std::string& path, std::function<Reply(const Request&)> answer) {
  const std::lock_guard lock(mState->mutex);
  mState->answers[path] = std::move(answer);
}

void LoopbackServer::Release() {
  const std::lock_guard lock(mState->mutex);
  mState->released = true;
  mState->releasing.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::Received(const std::string& pathEnd) const {
  const std::lock_guard lock(mState->mutex);
  std::vector<Request> found = mState->requests;
  // An empty end matches every path. The query is not part of the path, so it can't be matched.
  std::erase_if(found, [&](const Request& request) { return !request.path.ends_with(pathEnd); });
  return found;
}

}  // namespace jv
