#pragma once

#include <memory>

#include "engine/scene/Child.h"
#include "framework/timing/SceneBase.h"
#include "game/core/story/Pages.h"

namespace jv {

class Image;
class Material;
class RawImage;

// The four comic pages of the first launch. It runs them on a state machine of its own and passes taps on to
// them. Template field: backMat, the nodes whose RawImages blur when a page is turned.
class StoryScene : public SceneBase {
 public:
  void Read(ComponentFields& fields) override;
  void OnCreate() override;
  void OnFrame() override;

  void InitLietFSM();
  void OnClickScene();
  void ResetClickCDTime() { canClick = true; }
  // The blur grows over half a second, and ends at once.
  void GaussianBack(bool on);

  std::shared_ptr<Material> backMat;
  Event<> onClick;
  // Seconds after a tap in which further taps are ignored.
  float clickCDTime = 0.5f;
  bool canClick = true;
  std::unique_ptr<Kw::LiteFSM> mLiteFSM;
  const std::shared_ptr<Page01State> page01State = std::make_shared<Page01State>();
  const std::shared_ptr<Page02State> page02State = std::make_shared<Page02State>();
  const std::shared_ptr<Page03State> page03State = std::make_shared<Page03State>();
  const std::shared_ptr<Page04State> page04State = std::make_shared<Page04State>();

  Child<> ccsize{this, "size"};
  Child<RawImage> ccpage01_RawImage{this, "page01"};
  Child<Image> ccpage02Mask_Image{this, "page02Mask"};
};

}  // namespace jv
