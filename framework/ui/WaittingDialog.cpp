#include "framework/ui/WaittingDialog.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/util/KwUtils.h"

namespace jv {
namespace {

Tween& FadeTo(CanvasGroup& group, float alpha) {
  Tweens::Kill(group);
  return Tweens::Fade(group, alpha, 0.3f).SetUnscaled();
}

}  // namespace

void WaittingDialog::Show() {
  if (instance) return instance->FadeIn();
  KwUtils::Instantiate("Prefabs/WaittingDialog").AddComponent<WaittingDialog>();
}

void WaittingDialog::Hide() {
  if (instance) instance->FadeOut();
}

void WaittingDialog::OnCreate() {
  instance = this;
  node().KeepAcrossScenes();
  mCanvasGroup = node().RequireComponent<CanvasGroup>();
  mCanvasGroup->SetAlpha(0);
  FadeIn();
}

void WaittingDialog::FadeIn() { FadeTo(*mCanvasGroup, 1); }

void WaittingDialog::FadeOut() {
  FadeTo(*mCanvasGroup, 0).OnComplete([this] {
    // The node lasts to the end of the frame, and a Show before then must not revive it.
    instance = nullptr;
    node().Destroy();
  });
}

}  // namespace jv
