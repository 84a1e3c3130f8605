#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace jv {

// The enumerations, records and completions of the facade. KwApplication inherits them, so they are written
// as KwApplication::Channel and so on. The numbers are shared with the native side.
struct KwTypes {
  // Where the build is distributed. A member's name is also the name of its catalogue's folder.
  enum class Channel {
    none,
    ios_appstore,
    ios_avidly,
    ios_jrtt,
    android_googleplay,
    android_vigame,
    android_avidly,
    android_pure,
    android_huawei,
    android_jrtt,
    android_vivo,
    android_oppo,
    android_xiaomi,
    android_csj,
    android_topon,
  };

  enum class TapticImpactType { Light, Medium, Heavy };

  enum class AdsType {
    KW_HEYZAP_ADS,
    KW_UPLTV_ADS,
    KW_IRONSOURCE_ADS,
    KW_BYTEDANCEUNION_ADS,
    KW_KXGAMING_ADS,
    KW_GDTMOB_ADS,
    KW_LIGHTGAME_ADS,
    KW_APPLOVING_ADS,
  };

  enum class GAProgressionStatus { Start = 1, Complete, Fail };

  enum class RealNameVerifiedResult {
    SuccForAdult = 1,
    SuccForMinorAdult = 2,
    AlreadyVerified = -1,
    FailCommon = -2,
    FailNet = -3,
    FailInvalidCardID = -4,
    FailInvalidLoginToken = -5,
    FailNotMatch = -6,
    FailUserCancle = -7,
    FailForNotLogin = -8,
  };

  enum class AntiAddictionPolicy { Adult = 1, NotAdult, UserGuest, DeviceGuest };

  enum class AntiAddictionLimitType {
    None,
    TimeUsed,
    InLimitDuration,
    GuestRecreate,
    GuestExperenceTimeUsed,
    PreReminder,
  };

  struct RealNameVerifiedModel {
    bool isRealNameVerified = false;
    bool isAdult = false;
  };

  struct AntiAddictionResultModel {
    int remainingTime = 0;
    AntiAddictionLimitType limitType{};
    AntiAddictionPolicy antiAddictionPolicy{};
  };

  // Thrown by an operation that the platform does not have.
  struct NotImplemented : std::logic_error {
    using std::logic_error::logic_error;
  };

  using AdConfig = std::map<std::string, std::string>;
  using OptionalTexts = std::optional<std::vector<std::string>>;

  // Every completion may be empty.
  using Completion = std::function<void()>;
  using RewardCompletion = std::function<void(bool rewarded)>;
  using PurchaseCompletion =
      std::function<void(bool success, const std::string& productIdentifier, const std::string& receipt)>;
  using RestoreCompletion =
      std::function<void(const OptionalTexts& productIdentifiers, const OptionalTexts& receipts)>;
  using RealNameCompletion = std::function<void(RealNameVerifiedResult)>;
  using LoginCompletion = std::function<void(bool success, const std::string& userId)>;

  static std::string_view NameOf(Channel channel);
  static std::string_view NameOf(AdsType type);
  // The channel of that name, in any letter case.
  static std::optional<Channel> ChannelNamed(std::string_view name);
};

}  // namespace jv
