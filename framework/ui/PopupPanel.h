#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace jv {

class Image;
struct PointerEvent;

// The base of every popup. It counts itself as open from its creation, dims its "bg", pops its "contain" in
// and out on real time, closes on a tap on the background, and destroys itself when closed. An optional
// direct child "frame" swings into place.
//
// A popup closes once: from the start of its closing it takes no taps, lets none through, and ignores Show
// and Hide.
class PopupPanel : public Component {
 public:
  // How many popups have been created and not closed.
  static inline int popuPanelSum = 0;
  static inline Event<> OnOpenPanel;
  // Raised when the last open popup closes.
  static inline Event<> OnCloseAllPanel;
  // The hook for the game's resource bar: raised with false when a popup opens, and with true when the last
  // one closes, ahead of OnCloseAllPanel.
  static inline Event<bool> onResourceBarCanClick;

  // An override calls this first. It does not show the popup.
  void OnCreate() override;

  // Calls back once the content has popped in.
  virtual void Show(Callback callBack, float delayTime);
  // Plays the closing animation, then calls Close, then the callback. Only sliding panels honour
  // `isAutoDestroy`.
  virtual void Hide(Callback callback, bool isAutoDestroy);
  // Counts the popup as closed, destroys it at the end of the frame and raises onClose.
  virtual void Close();

  // From the start of the closing animation on. An override of Hide that does more asks this first.
  bool isClosing() const { return mClosing; }

  Event<> onClose;
  // Whether a tap on the background closes the popup, once it is shown.
  bool clickHidePanel = true;
  bool isShowed = false;

 protected:
  static constexpr const char* kCloseSound = "2006";
  // How long the background dims before the content pops in.
  static constexpr float kShowDelay = 0.5f;

  // Adds a `Panel` to a copy of the template "UI/Prefabs/" + name, unless the template brings one along.
  template <class Panel>
  static Panel& Create(const std::string& name, Node& parent) {
    return CopyTemplate(name, parent).GetOrAddComponent<Panel>();
  }

  virtual void OnClickBg(Node& sender, const PointerEvent& pointer);
  // Nodes that pop in one after another at creation.
  virtual std::vector<Node*> popupTransforms() const { return {}; }

  // The two halves of Show, for its overrides. PopIn does not set `isShowed`.
  void DimBackground();
  void PopIn(float delayTime, Callback done);

  // For a closing animation other than the base's.
  void BeginClosing();
  // While set, every tap is swallowed.
  void SetShielded(bool shielded);

  Ref<Image> bg;
  Ref<Node> contain;

 private:
  static Node& CopyTemplate(const std::string& name, Node& parent);
  void PlayEntrance();

  Ref<Node> mShield;
  bool mClosing = false;
  bool mClosed = false;
};

}  // namespace jv
