/*
 * Binds one group to the view's node for as long as its promotion is on show. SetMoreGameGroup
 * marks the group Displaying, counts the display, announces it and then fills the button, the
 * texts and the video. Close and OnDestroy both end in Release, which sets the group Free again so
 * that it can fetch anew.
 */
#include "framework/net/promotion/MoreGameView.h"

#include "engine/host/Device.h"
#include "engine/scene/Node.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "framework/net/promotion/MoreGameGroup.h"
#include "framework/ui/CustomButton.h"

namespace jv {

void MoreGameView::SetMoreGameGroup(MoreGameGroup& group) {
  const MoreGameMaterial& material = group.material.value();
  FreeGroup();
  mMoreGameGroup = group;
  group.state = MoreGameState::Displaying;
  group.SetPlayTimes(group.playTimes() + 1);
  onDisplay(group);

  CustomButton& button = node().RequireComponent<CustomButton>();
  // Without this, a second group set on the same view would leave two handlers, and one tap would
  // open the link twice.
  button.onClick.RemoveAll(this);
  button.onClick.Add(this, &MoreGameView::OnClick);
  ShowText("Description", material.description);
  ShowText("Title", material.title);
  PlayVideo(material.videoFilePath);
}

void MoreGameView::OnClick() {
  MoreGameGroup& group = *mMoreGameGroup;
  Device::OpenLink(group.material.value().url);
  onClick(group);
}

void MoreGameView::Close() {
  Release();
  node().SetActive(false);
  node().Destroy();
}

void MoreGameView::ShowText(std::string_view child, const std::string& text) const {
  const Node* found = node().FindChild(child);
  if (Text* label = found ? found->GetComponent<Text>() : nullptr) label->SetText(text);
}

void MoreGameView::PlayVideo(const std::string& file) {
  const Node* screen = node().FindChild("VideoPlayer");
  if (!screen) throw std::logic_error("a promotion's view needs the child \"VideoPlayer\"");
  // Keeps each side of the texture at least one pixel: a rect of 0 by 300 gives 1 by 300.
  const glm::ivec2 size = glm::max(screen->transform.rect().size(), 1.0f);
  mVideoRT = Texture::CreateForFrames(size.x, size.y);

  RawImage& image = screen->RequireComponent<RawImage>();
  image.SetColor(kWhite);
  image.texture = mVideoRT;

  VideoPlayer& player = screen->RequireComponent<VideoPlayer>();
  player.SetTargetTexture(mVideoRT);
  player.SetFile(file);
  player.loop = true;
  player.autoPlay = true;
  player.Play();
}

void MoreGameView::FreeGroup() {
  if (mMoreGameGroup) mMoreGameGroup->state = MoreGameState::Free;
  mMoreGameGroup = nullptr;
}

void MoreGameView::Release() {
  // A view that ends late must not clear the entry of a newer one.
  if (sLastMoreGameView.get() == this) sLastMoreGameView = nullptr;
  FreeGroup();
  mVideoRT = nullptr;
}

}  // namespace jv
