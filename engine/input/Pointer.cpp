/*
 * Queues what the host reports and, on Dispatch, replays it in order as events for the nodes'
 * handler components. Each report first moves its contact, which finds the node under it, and a
 * press or release then acts on what that found. Contacts persist between frames, so a press, its
 * drag and its release can lie frames apart. While input is off, nothing new is hovered, dragged
 * or pressed, but a press already down can still end, as a cancelled one.
 */
#include "engine/input/Pointer.h"

#include <algorithm>
#include <map>

#include "engine/core/Faults.h"
#include "engine/core/Immortal.h"
#include "engine/host/Screen.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/Camera.h"
#include "engine/render/View.h"

namespace jv {
namespace {

// In screen pixels from where the press began, not from the last position.
constexpr float kDragThreshold = 10;

struct Report {
  enum class Kind { Press, Move, Release };

  Kind kind;
  Vec2 position;
  PointerButton button;
  Pointer::Id id;
};

// One finger, or the mouse.
struct Contact {
  // Reused for every event of this contact, so the pressed node and the button last from press to
  // release.
  PointerEvent event;
  // The nearest PointerHandler and the nearest DragHandler are looked up separately, so a button
  // inside a list can take the press while the list takes the drag.
  Ref<Node> entered;
  Ref<Node> dragged;
  Vec2 pressPosition{0};
  bool down = false;
  bool dragging = false;
};

struct State {
  std::vector<Report> reports;
  std::map<Pointer::Id, Contact> contacts;
  Ref<Node> lastPressed;
};

// Climbs from the node through its parents to the first with an enabled component of this kind.
// Gives null if there is none, or if it starts from null.
template <class Handler>
Node* NearestWith(Node* node) {
  const auto handles = [](const auto& component) {
    return component->enabled() && dynamic_cast<Handler*>(component.get());
  };
  while (node && std::none_of(node->components().begin(), node->components().end(), handles))
    node = node->parent();
  return node;
}

template <class Handler>
void Send(const Ref<Node>& node, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
  if (!node) return;
  // Those that were there when it began, by place rather than from a copy of the list: a handler may add
  // components, but none leaves before the frame ends.
  const auto& components = node->components();
  for (std::size_t i = 0, count = components.size(); i < count; ++i) {
    Component* component = components[i].get();
    auto* handler = dynamic_cast<Handler*>(component);
    if (handler && component->isActiveAndEnabled())
      Faults::Guard(component, [&] { (handler->*hook)(event); });
  }
}

// The old node hears its exit before the new one hears its entry. A null node sends the exit
// alone.
void Enter(Contact& contact, Node* node) {
  if (contact.entered == node) return;
  Send(contact.entered, &PointerHandler::OnPointerExit, contact.event);
  contact.entered = node;
  Send(contact.entered, &PointerHandler::OnPointerEnter, contact.event);
}

void MoveTo(Contact& contact, Vec2 position) {
  PointerEvent& event = contact.event;
  // Kept up to date even while input is off, so that the first move after it returns doesn't carry
  // the whole distance covered meanwhile.
  event.delta = position - event.position;
  event.position = position;
  if (!InputDispatcher::inputOn()) return;
  event.hovered = Pointer::HitTest(position);
  Enter(contact, NearestWith<PointerHandler>(event.hovered.get()));
  if (!contact.down || event.delta == Vec2(0)) return;
  // Pressed at x 100, a move to 106 sends nothing; a further one to 110 reaches the threshold and
  // sends OnBeginDrag, then OnDrag with a delta of 4. Once begun, a drag goes on even if it comes
  // back within the threshold.
  if (!contact.dragging && glm::distance(position, contact.pressPosition) >= kDragThreshold) {
    contact.dragging = true;
    Send(contact.dragged, &DragHandler::OnBeginDrag, event);
  }
  if (contact.dragging) Send(contact.dragged, &DragHandler::OnDrag, event);
}

void BeginPress(State& state, Contact& contact, PointerButton button) {
  // A contact that is already down blocks itself, so a second mouse button is ignored while the
  // first is held. Other contacts block it only without multi-touch.
  const auto blocks = [&](const auto& other) {
    return other.second.down && (&other.second == &contact || !Pointer::multiTouchEnabled);
  };
  if (!InputDispatcher::inputOn() || std::any_of(state.contacts.begin(), state.contacts.end(), blocks))
    return;
  PointerEvent& event = contact.event;
  event.button = button;
  event.cancelled = false;
  // Null when nothing under the contact handles presses, which clears the last pressed node too.
  event.pressed = state.lastPressed = contact.entered;
  contact.dragged = NearestWith<DragHandler>(event.hovered.get());
  contact.pressPosition = event.position;
  contact.down = true;
  contact.dragging = false;
  Send(event.pressed, &PointerHandler::OnPointerDown, event);
  Send(contact.dragged, &DragHandler::OnInitializePotentialDrag, event);
}

void EndPress(Contact& contact, bool cancelled) {
  PointerEvent& event = contact.event;
  event.cancelled = cancelled;
  // Cleared before any handler runs, so a handler that calls CancelPresses can't end this press a
  // second time.
  contact.down = false;
  Send(event.pressed, &PointerHandler::OnPointerUp, event);
  // A drag never ends in a click. Without one, the click needs the release to be over the same
  // handling node as the press.
  if (contact.dragging) {
    Send(contact.dragged, &DragHandler::OnEndDrag, event);
  } else if (!cancelled && contact.entered == event.pressed) {
    Send(event.pressed, &PointerHandler::OnPointerClick, event);
  }
}

}  // namespace

void Pointer::Press(Vec2 position, PointerButton button, Id id) {
  Immortal<State>().reports.push_back({Report::Kind::Press, position, button, id});
}

void Pointer::Move(Vec2 position, Id id) {
  // A mouse reports far more often than there are frames; a drag takes one step a frame.
  std::vector<Report>& reports = Immortal<State>().reports;
  // Only a move at the very end of the queue is replaced, so order is kept: move, move, press,
  // move becomes move, press, move.
  if (!reports.empty() && reports.back().kind == Report::Kind::Move && reports.back().id == id)
    reports.pop_back();
  reports.push_back({Report::Kind::Move, position, PointerButton::Left, id});
}

void Pointer::Release(Vec2 position, PointerButton button, Id id) {
  Immortal<State>().reports.push_back({Report::Kind::Release, position, button, id});
}

Node* Pointer::HitTest(Vec2 position) {
  const Camera* camera = Camera::Main();
  return camera ? View(*camera, Screen::size()).HitTest(position) : nullptr;
}

Vec2 Pointer::PositionOf(const Node& node) {
  const Camera* camera = Camera::Main();
  if (!camera) throw std::logic_error(node.Describe() + " is in a scene without a camera");
  return camera->WorldToScreen(
      TransformPoint(node.transform.localToWorld(), Vec3(node.transform.rect().center(), 0)));
}

Ref<Node> Pointer::lastPressed() { return Immortal<State>().lastPressed; }

void Pointer::Dispatch() {
  State& state = Immortal<State>();
  // Walked by index, with each report copied, because a handler may add reports or empty the queue
  // through CancelPresses during the loop.
  for (std::size_t i = 0; i < state.reports.size(); ++i) {
    const Report report = state.reports[i];
    Contact& contact = state.contacts[report.id];
    // Comes before the press, which uses the nodes found here; a finger's first report may be the
    // press itself.
    MoveTo(contact, report.position);
    if (report.kind == Report::Kind::Press) BeginPress(state, contact, report.button);
    if (report.kind != Report::Kind::Release) continue;
    // Only the button that began the press ends it: with the left held, a right click changes
    // nothing.
    if (contact.down && contact.event.button == report.button) EndPress(contact, !InputDispatcher::inputOn());
    // A lifted finger is nowhere, so it leaves its node and is forgotten. The mouse stays and goes
    // on hovering.
    if (report.id != kMouse) {
      Enter(contact, nullptr);
      state.contacts.erase(report.id);
    }
  }
  state.reports.clear();
}

void Pointer::CancelPresses() {
  State& state = Immortal<State>();
  // Drops waiting reports too, so a press that was queued but not yet dispatched never begins.
  state.reports.clear();
  for (auto& [id, contact] : state.contacts) {
    if (contact.down) EndPress(contact, true);
  }
}

}  // namespace jv
