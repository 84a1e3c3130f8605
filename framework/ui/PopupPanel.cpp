#include "framework/ui/PopupPanel.h"

#include <utility>

#include "engine/animation/Tweens.h"
#include "engine/core/FrameStep.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Image.h"
#include "framework/audio/SampleSound2D.h"
#include "framework/ui/EventTriggerListener.h"
#include "framework/util/KwUtils.h"

namespace jv {
namespace {

constexpr float kPopSeconds = 0.3f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kSwingSeconds = 0.5f;

// Unseen and larger than any screen, it takes every press and drag and does nothing with them.
class Shield : public Visual, public PointerHandler, public DragHandler {
 public:
  void OnCreate() override { transform().sizeDelta = Vec2(100'000); }
  bool takesHits() const override { return true; }
};

Tween& Grow(Node& node, float delay) {
  node.transform.localScale = Vec3(0);
  return Tweens::Scale(node, 1, kPopSeconds).SetEase(Ease::OutBack).SetDelay(delay).SetUnscaled();
}

void FadeBackground(Image& bg, float alpha) {
  Tweens::Kill(bg);
  Tweens::Fade(bg, alpha, kFadeSeconds).SetEase(Ease::Linear).SetUnscaled();
}

}  // namespace

void PopupPanel::OnCreate() {
  ++popuPanelSum;
  OnOpenPanel();
  bg = KwUtils::FindComponent<Image>(node(), "bg");
  contain = KwUtils::FindGameObjectByNameInAllChildren(node(), "contain");
  PlayEntrance();
  if (bg && clickHidePanel) EventTriggerListener::Get(bg->node()).OnClick.Add(this, &PopupPanel::OnClickBg);
  onResourceBarCanClick(false);
}

void PopupPanel::PlayEntrance() {
  if (Node* frame = KwUtils::FindGameObjectByName(node(), "frame")) {
    frame->transform.SetLocalPosition({0, 150, 0});
    frame->transform.localRotation = Euler({30, 30, 0});
    Tweens::LocalRotate(*frame, Vec3(0), kSwingSeconds).SetEase(Ease::OutBounce).SetUnscaled();
    Tweens::LocalMoveY(*frame, 0, kSwingSeconds).SetEase(Ease::OutBounce).SetUnscaled();
  }
  float delay = 0;
  for (Node* piece : popupTransforms()) {
    Grow(*piece, delay);
    delay += kPopSeconds;
  }
}

void PopupPanel::Show(Callback callBack, float delayTime) {
  DimBackground();
  PopIn(delayTime, [this, callBack = std::move(callBack)] {
    isShowed = true;
    if (callBack) callBack();
  });
}

void PopupPanel::DimBackground() {
  if (!bg || mClosing) return;
  bg->SetColor({0.04f, 0.04f, 0.08f, 0.3f});
  FadeBackground(*bg, 0.7f);
}

void PopupPanel::PopIn(float delayTime, Callback done) {
  if (contain && !mClosing) Grow(*contain, delayTime).SetOwner(this).OnComplete(std::move(done));
}

void PopupPanel::Hide(Callback callback, bool /*isAutoDestroy*/) {
  isShowed = false;
  if (!contain || !bg || mClosing) return;
  BeginClosing();
  SampleSound2D::PlayEffect(kCloseSound);
  FadeBackground(*bg, 0);
  Tweens::Kill(contain);
  Tweens::Scale(*contain, 0, kPopSeconds)
      .SetEase(Ease::InBack)
      .SetUnscaled()
      .SetOwner(this)
      .OnComplete([this, callback = std::move(callback)] {
        Close();
        if (callback) callback();
      });
}

void PopupPanel::Close() {
  if (std::exchange(mClosed, true)) return;
  mClosing = true;
  // Marked first, so that a listener that throws cannot leave the popup standing and blocking the game.
  node().Destroy();
  if (--popuPanelSum == 0) {
    onResourceBarCanClick(true);
    OnCloseAllPanel();
  }
  onClose();
}

void PopupPanel::OnClickBg(Node& /*sender*/, const PointerEvent& /*pointer*/) {
  if (clickHidePanel && isShowed) Hide(nullptr, true);
}

void PopupPanel::BeginClosing() {
  mClosing = true;
  SetShielded(true);
}

void PopupPanel::SetShielded(bool shielded) {
  if (shielded && !mShield) mShield = node().CreateChild("shield").AddComponent<Shield>().node();
  if (mShield) mShield->SetActive(shielded);
  // A finger that is already on a button would still reach it with its release.
  if (shielded) Pointer::CancelPresses();
}

Node& PopupPanel::CopyTemplate(const std::string& name, Node& parent) {
  // Building a panel is its frame's costly piece: what can wait, such as a picture's GPU copy or the glyphs
  // of texts that do not show yet, waits for the next frame.
  FrameStep::Take();
  return KwUtils::Instantiate("UI/Prefabs/" + name, parent);
}

}  // namespace jv
