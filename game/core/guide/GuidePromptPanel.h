#pragma once

#include "engine/scene/Child.h"
#include "framework/ui/PopupPanel.h"

namespace jv {

class CustomButton;
class Text;

// The elder's advice between the steps of the new-player guide. Closing it completes its step, whatever
// closed it; only WorkBefor waits for a tap on its finger, and lets other taps through to the village
// meanwhile. It takes its look from its type in OnStart, and gives way to any popup that opens after it.
class GuidePromptPanel : public PopupPanel {
 public:
  enum class Type { None, BuildAfter, WorkBefor, WorkAfter };

  // Opens the prompt of the guide's current step. None if that step has no prompt, or while one is open.
  // The callback runs after the prompt has closed, unless its owner is gone by then.
  static GuidePromptPanel* ShowPanel(Node& parent, Owner owner = Tracked::Process(), Callback callback = {});
  static GuidePromptPanel& ShowPanel(Node& parent, Type type, Owner owner, Callback callback);

  void OnCreate() override;
  void OnStart() override;
  // Neither dims the background nor lets a tap on it close the prompt.
  void Show(Callback callback, float delayTime) override;
  void Hide(Callback callback, bool isAutoDestroy) override;
  // As a press of OK does.
  void Hide() { Hide(nullptr, true); }
  void Close() override;

 private:
  void ShowGuideArrow();
  void OnClickOkBtn() { Hide(); }
  void OnClickFinger(Node& sender, const PointerEvent& event);
  void CompleteStep() const;

  static inline Ref<GuidePromptPanel> originPanel;
  Type currentType = Type::None;
  Event<> callBack;
  bool clickFinger = false;

  Child<CustomButton> ccok_CustomButton{this, "ok"};
  Child<Text> cccontent_Text{this, "content"};
  Child<> ccarrow{this, "arrow"};
  Child<> ccfinger{this, "finger"};
  Child<> ccfingerSpine{this, "fingerSpine"};
};

}  // namespace jv
