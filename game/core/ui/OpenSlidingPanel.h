#pragma once

namespace jv {

class PopupPanel;

// Which sliding panel is open. The labour, building and technology panels open one at a time, and one that is
// sliding out for good no longer counts.
namespace OpenSlidingPanel {

// A sliding panel records itself as it is created.
void Record(PopupPanel& panel);
bool IsAny();

}  // namespace OpenSlidingPanel
}  // namespace jv
