/*
 * Downloads a JSON document of settings and answers typed lookups from it. Control runs from
 * LaunchRemoteParamsServices through the country lookup to the download, and a failed download
 * schedules the next. ApplyRemoteParams puts the document in place, sets the two switches from it
 * and raises the event. With no document each lookup gives its default.
 */
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/host/Engine.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/Settings.h"
#include "framework/app/CountryCode.h"
#include "framework/app/KwApplication.h"
#include "framework/util/GPFUtils.h"
#include "framework/util/JsonText.h"

namespace jv {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kQuitMarkLength = 52;

// Null when there is no document, or no such key.
Json ValueOf(const Json* document, const std::string& key) {
  return document && document->contains(key) ? document->at(key) : Json();
}

}  // namespace

void KwApplication::LaunchRemoteParamsServices() {
  CanAdsByRemote = true;
  CanIapByRemote = true;
  // A code left from an earlier launch must not steer the new download.
  mRemoteParamsCountryCode.reset();
  StartTask(FetchCountryCode());
}

void KwApplication::RequestRemoteParams() {
  if (!Settings::Get().remoteConfigUrl.empty()) StartTask(FetchRemoteParams());
}

bool KwApplication::GetRemoteBool(const std::string& key, bool defaultValue) const {
  const Json value = ValueOf(mRemoteJsonData.get(), key);
  return value.is_boolean() ? value.get<bool>() : defaultValue;
}

int KwApplication::GetRemoteInt(const std::string& key, int defaultValue) const {
  const Json value = ValueOf(mRemoteJsonData.get(), key);
  // Read through its text and not with get<int>(), which would narrow 3000000000 silently; what
  // ParseNumber refuses gives the default.
  return value.is_number_integer() ? ParseNumber<int>(value.dump()).value_or(defaultValue) : defaultValue;
}

float KwApplication::GetRemoteFloat(const std::string& key, float defaultValue) const {
  const Json value = ValueOf(mRemoteJsonData.get(), key);
  // A whole number is no float here: 2 gives the default, 2.0 gives 2.
  return value.is_number_float() ? ParseNumber<float>(value.dump()).value_or(defaultValue) : defaultValue;
}

std::string KwApplication::GetRemoteString(const std::string& key, const std::string& defaultValue) const {
  const Json value = ValueOf(mRemoteJsonData.get(), key);
  return value.is_string() ? value.get<std::string>() : defaultValue;
}

Task KwApplication::FetchCountryCode() {
  if (const std::string service = Settings::Get().geolocationUrl; !service.empty()) {
    const WebRequest request({.url = service + "/json/"});
    co_await request.Done();
    if (!request.response().failed()) mRemoteParamsCountryCode = ParseCountryCode(request.response().body);
  }
  // Reached with or without a country, so a failed lookup does not hold up the parameters.
  RequestRemoteParams();
}

Task KwApplication::FetchRemoteParams() {
  // Only one attempt asks for the country's file, which the server may not have.
  const std::optional<std::string> country = std::exchange(mRemoteParamsCountryCode, std::nullopt);
  // With applicationId "app" and country "de" the file is "app.de.config"; the retry, with the
  // country already taken, asks for "app.config".
  const std::string file = Settings::Get().applicationId + (country ? "." + *country : "") + ".config";
  // The time makes each address new, so that no cache answers.
  const WebRequest request(
      {.url = fmt::format("{}/RemoteConfiguration/{}?{}", Settings::Get().remoteConfigUrl, file,
                          GPFUtils::TimeToString(WallClock::Now()))});
  co_await request.Done();

  if (request.response().failed()) {
    Log::Warning("'{}' 澜栖云参数获取失败 {}s 后重新获取", file, mNextRequestRemoteParamsTime.seconds());
    Invoke("RequestRemoteParams", mNextRequestRemoteParamsTime.Take(), [this] { RequestRemoteParams(); });
    onGetRemoteParamsFailed();
    co_return;
  }
  ApplyRemoteParams(request.response().body);
  // Only an explicit false quits: after a malformed answer there is no document, and the default
  // is true.
  if (!GetRemoteBool("game_run", true)) {
    Engine::Quit();
    throw std::runtime_error(std::string(kQuitMarkLength, '#'));
  }
}

void KwApplication::ApplyRemoteParams(std::string_view text) {
  Log::Info("澜栖云参数获取成功");
  try {
    std::optional<Json> document = ParseJsonObject(text);
    if (!document) throw std::runtime_error("the server must answer with a JSON object");
    // Stored before the lookups below, which read this member. A new object is made each time, so
    // a holder of the former document keeps it unchanged.
    mRemoteJsonData = std::make_shared<Json>(std::move(*document));
    CanAdsByRemote = GetRemoteBool("ads", true);
    CanIapByRemote = GetRemoteBool("iap", true);
    onGetRemoteParamsCompleted();
  } catch (const std::exception& error) {
    Log::Error("澜栖云参数 json解析错误:{}", error.what());
    // Later lookups fall back to their defaults, while the two switches keep their values. An
    // exception out of onGetRemoteParamsCompleted ends here too.
    mRemoteJsonData = nullptr;
    onGetRemoteParamsError();
  }
}

}  // namespace jv
