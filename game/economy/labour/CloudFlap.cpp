#include <cmath>

#include "engine/animation/Tweens.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentType.h"

namespace jv {
namespace {

// Drifts its node across the sky from left to right, over and over, each time at another height and speed.
// A template may set `cloudSpeed`, the range of speeds in units a second.
class CloudFlap : public Component {
 public:
  void Read(ComponentFields& fields) override { fields.Read("cloudSpeed", cloudSpeed); }
  void OnCreate() override { Drift(); }

 private:
  static constexpr float kEdge = 950;
  static constexpr int kLowest = 450;
  static constexpr int kHighest = 679;

  void Drift() {
    const float distance = std::abs(kEdge - transform().anchoredPosition.x);
    Tweens::AnchorPosX(node(), kEdge, distance / Random::Range(cloudSpeed.x, cloudSpeed.y))
        .SetEase(Ease::Linear)
        .OnComplete([this] {
          transform().anchoredPosition = Vec2(-kEdge, Random::Range(kLowest, kHighest + 1));
          Drift();
        });
  }

  Vec2 cloudSpeed{10, 20};
};

const ComponentType<CloudFlap> kType("CloudFlap");

}  // namespace
}  // namespace jv
