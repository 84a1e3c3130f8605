/*
 * Drives a node's scale and position by functions of a progress value t, which PFAction runs. Both
 * motions compute from values captured at the call, not from the previous step, so rounding does
 * not pile up. The bounce takes its curve from the damped cosine below.
 */
#include <cmath>

#include "framework/timing/PFAction.h"
#include "framework/util/GPFUtils.h"

namespace jv {

void GPFUtils::QEffect(Node& node, float interval, ED_Void callback, float delay) {
  QEffect(node, node.transform.localScale.x, interval, std::move(callback), delay);
}

void GPFUtils::QEffect(Node& node, float baseScale, float interval, ED_Void callback, float delay) {
  node.SetActive(true);
  // Must come before RunAction, or it would stop the new bounce too.
  PFAction::StopAllAction(node);
  // The two axes swing out of phase, which is what makes it wobble.
  const auto bounce = [&node, baseScale](float t) {
    // At t = 0 the factors are about 0.79 and 1.21, narrow and tall; at t = 1 both are about
    // 0.999.
    node.transform.localScale =
        baseScale * Vec3(DampMotion(t, 0.309f, 5, 20), DampMotion(t, 0.204f, 5, 20), 1);
  };
  PFAction::RunAction(node, bounce, interval, delay).overCall = std::move(callback);
}

void GPFUtils::JumpBy(Node& node, Vec3 offset, float height, int jump, float duration, float delay,
                      ED_Void callback) {
  const auto hop = [&node, origin = node.transform.localPosition(), offset, height, jump](float t) {
    // Each hop is a parabola that peaks at `height`. With jump = 2 and t = 0.25 the phase is 0.5,
    // the peak; at t = 1 it is 0, so the node lands.
    const float phase = glm::fract(static_cast<float>(jump) * t);
    node.transform.SetLocalPosition(origin +
                                    Vec3(offset.x * t, offset.y * t + 4 * height * phase * (1 - phase), 0));
  };
  PFAction::RunAction(node, hop, duration, delay).overCall = std::move(callback);
}

float GPFUtils::DampMotion(float x, float offset, float dampingFactor, float velocityFactor) {
  return DampMotion(1, x, offset, dampingFactor, velocityFactor);
}

float GPFUtils::DampMotion(float origin, float x, float offset, float dampingFactor, float velocityFactor) {
  return origin - DampMotionInverse(x, offset, dampingFactor, velocityFactor);
}

float GPFUtils::DampMotionInverse(float x, float offset, float dampingFactor, float velocityFactor) {
  return std::exp(-(x + offset) * dampingFactor) * std::cos((x + offset) * velocityFactor);
}

}  // namespace jv
