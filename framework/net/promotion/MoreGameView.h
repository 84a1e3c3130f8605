#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace jv {

class MoreGameGroup;
class Texture;

// Shows a site's promotion as a looping video, and opens its link when tapped. Its node needs a CustomButton
// and the child "VideoPlayer", with a RawImage and a VideoPlayer; it may have the texts "Title" and
// "Description". When the view ends, the site fetches its next promotion.
class MoreGameView : public Component {
 public:
  // The live view, if there is one.
  static inline Ref<MoreGameView> sLastMoreGameView;
  static inline Event<MoreGameGroup&> onDisplay;
  static inline Event<MoreGameGroup&> onClick;

  MoreGameGroup* moreGameGroup() const { return mMoreGameGroup.get(); }
  // Shows the group's promotion, which counts as one display.
  void SetMoreGameGroup(MoreGameGroup& group);
  void OnClick();
  // Destroys the view's node, without waiting for the end of the frame to make way for the next view.
  void Close();

  void OnCreate() override { sLastMoreGameView = this; }
  void OnDestroy() override { Release(); }

 private:
  void ShowText(std::string_view child, const std::string& text) const;
  void PlayVideo(const std::string& file);
  void FreeGroup();
  void Release();

  std::shared_ptr<Texture> mVideoRT;
  Ref<MoreGameGroup> mMoreGameGroup;
};

}  // namespace jv
