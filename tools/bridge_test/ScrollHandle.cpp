#include "engine/scene/ComponentType.h"

namespace jv {
namespace {

// Spans the part of its parent's height that matches what can be seen of the node "content", which hangs from
// the top of its viewport.
class ScrollHandle : public Component {
 public:
  void Read(ComponentFields& fields) override { fields.Read("content", mContent); }

  void OnAfterFrame() override {
    const float seen = mContent->parent()->transform.rect().size().y;
    const float whole = std::max(mContent->transform.rect().size().y, seen);
    transform().anchorMax.y = 1 - mContent->transform.anchoredPosition.y / whole;
    transform().anchorMin.y = transform().anchorMax.y - seen / whole;
  }

 private:
  Ref<Node> mContent;
};

const ComponentType<ScrollHandle> kType("ScrollHandle");

}  // namespace
}  // namespace jv
