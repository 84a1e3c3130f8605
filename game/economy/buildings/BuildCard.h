#pragma once

#include "engine/scene/Child.h"

namespace jv {

class CanvasGroup;
class Image;
class RawImage;
class Text;
struct BuildTemplate;

// The building panel's card: what the selected building's next step looks like, costs and brings.
class BuildCard {
 public:
  explicit BuildCard(const Component& panel) : mPanel(&panel) {}

  // Fills in what is the same for every building.
  void SetUp();
  bool Shows(const BuildTemplate& step) const;
  void Fill(const BuildTemplate& step, int level);
  // Fades the card out, calls `refill` and fades it in again. This replaces a fade that is under way.
  void FadeThrough(Callback refill);

 private:
  void LightStars(int count);

  const Component* mPanel;
  Child<CanvasGroup> ccinfoDialog_CanvasGroup{mPanel, "infoDialog"};
  Child<Text> ccinfoName_Text{mPanel, "infoName"};
  Child<Image> ccinfoIcon_Image{mPanel, "infoIcon"};
  Child<RawImage> ccbuildBg_RawImage{mPanel, "buildBg"};
  Child<Text> ccinfoHappiness_Text{mPanel, "infoHappiness"};
  Child<> ccinfoStarTransform{mPanel, "infoStar"};
  Child<Text> ccinformation_Text{mPanel, "information"};
  Child<> ccinfoJade{mPanel, "infoJade"};
  Child<Text> ccinfoJadeTex_Text{mPanel, "infoJadeTex"};
  Child<> ccinfoUpgrade{mPanel, "infoUpgrade"};
  Child<Text> ccinfoUpgradeTex_Text{mPanel, "infoUpgradeTex"};
  Child<> ccfullLevel{mPanel, "fullLevel"};
  Child<Text> ccfullLevelTex_Text{mPanel, "fullLevelTex"};
};

}  // namespace jv
