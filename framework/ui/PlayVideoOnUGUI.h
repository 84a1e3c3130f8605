#pragma once

#include "engine/scene/Component.h"

namespace jv {

class RawImage;
class VideoPlayer;

// Asks for full screen, and shows a video player's frames on a raw image. Reads the fields `videoPlayer` and
// `rawImage` (nodes); one that is not given is taken from its own node.
class PlayVideoOnUGUI : public Component {
 public:
  void Read(ComponentFields& fields) override;
  void OnCreate() override;
  void OnStart() override { OnFrame(); }
  void OnFrame() override;

  Ref<VideoPlayer> videoPlayer;
  Ref<RawImage> rawImage;
};

}  // namespace jv
