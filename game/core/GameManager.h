#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
#include "framework/app/AnalyticsParameters.h"
#include "game/core/config/LocalizedTexts.h"

namespace jv {

class IapProduct;
class MainScene;
struct CommonConfigTemplate;

// The player's state, and the small services that every panel shares. Each value lives in the preference
// store: it is read at every access, and a change is saved and then announced. Changes that belong together
// go inside one Preferences::Batch. Each concern has a source of its own in manager/.
class GameManager : public LocalizedTexts {
 public:
  enum class CoinChangeType { SignIn, Purchase, Labor, Science, Build };

  static constexpr int kUnbuiltLevel = 1;
  static constexpr int kFullBuildLevel = 6;
  static constexpr int kGuideFinished = 9;

  inline static const CommonConfigTemplate* config = nullptr;
  inline static bool Initialize = false;
  inline static Ref<MainScene> mainScene;

  // Each carries the new value.
  inline static Event<int> onJadeChanged;
  inline static Event<int> onHappinessChanged;
  inline static Event<int> onFoodChanged;
  inline static Event<> onSignin;
  inline static std::function<void()> onAdsRemoved;

  // Reads the common row and the sign-in state, mends what a damaged save or a wrong clock got wrong, and
  // credits the rewards that the last run left on their way. Runs once.
  static void Init();

  // Resources. Nothing checks the balance, and sums stop at the ends of the integer range.
  static int jade();
  static void SetJade(int value);
  static void AddJade(int count, CoinChangeType source);
  static void ReduceJade(int count, CoinChangeType source);
  static int happiness();
  static void SetHappiness(int value);
  static void AddHappiness(int count);
  static void ReduceHappiness(int count);
  static int GetFoodCount();
  static void SetFoodCount(int count);
  static void AddFoodCount(int count);

  // The level of "Build01" to "Build06", always from kUnbuiltLevel to kFullBuildLevel.
  static int GetBuildLevel(std::string_view building);
  static void AddBuildLevel(std::string_view building);
  // How many technologies of "Framing", "Industrial" or "Protocol" are studied.
  static int GetTechTypeLevel(std::string_view branch);
  static void AddTechTypeLevel(std::string_view branch);

  // The food clock, in whole zero-year seconds; 0 while it is stopped.
  static double GetTimeLastReward();
  static void SaveTimeLastReward(double seconds);

  // Daily sign-in. Setting the count of rewards taken puts the next one off until midnight.
  static int signinTimes();
  static void SetSigninTimes(int times);
  static int signinRemainingTimes();
  static bool canSignin();
  // Local time since 0001-01-01: now and the next midnight in seconds, and today in days.
  static std::int64_t nowTime();
  static std::int64_t nextDay00Time();
  static std::int64_t nowDay();

  // The guide's current step, from 1 to kGuideFinished.
  static int guideState();
  static void SetGuideState(int step);
  // The flags of steps 1 to 8. Each reads true while its step is pending; its setter completes the step, but
  // only in its turn.
  static bool isMainSceneBuildBtnClick();
  static void SetIsMainSceneBuildBtnClick();
  static bool isBuildUpgrageClick();
  static void SetIsBuildUpgrageClick();
  static bool isBuildCloseClick();
  static void SetIsBuildCloseClick();
  static bool isBuildPromptShow();
  static void SetIsBuildPromptShow();
  static bool isClickWorkPromptShow();
  static void SetIsClickWorkPromptShow();
  static bool isClickMainSceneWorkBtn();
  static void SetIsClickMainSceneWorkBtn();
  static bool isWorkPromptShow();
  static void SetIsWorkPromptShow();
  static bool isClickWorkBtnShow();
  static void SetIsClickWorkBtnShow();

  // A counter's short text: 999, 1.5K, 1.6M.
  static std::string KM(int number);

  // Analytics, as in Track("UEvent_Sign", {{"ID", row.key}, {"Income", 50}}).
  static void Track(const std::string& eventName);
  static void Track(const std::string& eventName, const AnalyticsParameters& parameters);
  static void CoinChangeUEvent(CoinChangeType source, int count, bool isAdd);
  // Tells the platform who is playing, making up the player's identifier at the first start.
  static void TarnDataCreateRole();
  static std::int64_t randomID();

  // Flies the particles of the template at `path` from `start` to `target`. The callback is a RewardInFlight.
  static void PlayFlyEffect(const std::string& path, Node& start, Node& target,
                            std::function<void()> callback);
  // Runs the callback at once, then flies jade to the resource bar if there is one.
  static void FlyJadeFrom(Node& start, const std::function<void()>& callback);
  // Runs the callback when the happiness reaches the resource bar; at once if there is none.
  static void FlyHappinessFrom(Node& start, std::function<void()> callback);
  static void PlayFlash(Node& parent);
  static Node& PlayEffect(const std::string& name, Node& parent);
  static void TranslateEffectSimulationWorldToCustom(Node& node, Node& space);

  // The component on the node itself, or else on its nearest ancestor that has one.
  template <class Type>
  static Type* FindInParents(Node* node) {
    return node ? node->GetComponentInParents<Type>() : nullptr;
  }
  // These two look at the ancestors only, the nearest first.
  static Node* FindGameObjectByNameInAllParent(Node* node, std::string_view name);
  template <class Type>
  static Node* FindGameObjectByComponentInAllParent(Node* node) {
    Type* component = node ? FindInParents<Type>(node->parent()) : nullptr;
    return component ? &component->node() : nullptr;
  }

  // The product that switches adverts off: the catalogue's first, or null when it is empty.
  static std::shared_ptr<const IapProduct> noadsIapProduct();
  static bool hasRemoveAds();
  static void RemoveAds(std::function<void(bool success)> callback);
  static void Restore(std::function<void()> callback = {});

 private:
  static void MendResources();
  static void MendGuide();
  static void LoadSignin();
  static void MendSignin();

  inline static int sSigninTimes = 0;
  inline static std::int64_t sNextSigninTime = 0;
};

}  // namespace jv
