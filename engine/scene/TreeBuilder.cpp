/*
 * Turns a Template's merged JSON into live nodes. The constructor goes depth first through Build,
 * which creates each node and attaches its components, and lets the components read their fields
 * only when the whole tree stands. Finish then creates the components in the same order. The
 * stored fields point into the JSON and the places, which mSource keeps alive.
 */
#include "engine/scene/TreeBuilder.h"

#include <nlohmann/json.hpp>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"

namespace jv {
namespace {

void ReadAnchor(const Field& anchor, Transform& transform) {
  if (!anchor.exists()) return;
  Vec4 corners(0, 0, 1, 1);
  if (anchor.isText()) {
    anchor.OneOf({"stretch"});
  } else {
    // Two numbers put both anchors on one point: 0.5 and 1 become 0.5, 1, 0.5, 1.
    corners = anchor.Count() == 4 ? anchor.As<Vec4>() : Vec4(anchor.As<Vec2>(), anchor.As<Vec2>());
  }
  transform.anchorMin = {corners.x, corners.y};
  transform.anchorMax = {corners.z, corners.w};
}

void ReadTransform(Fields& fields, Transform& transform) {
  ReadAnchor(fields["anchor"], transform);
  fields.Read("pivot", transform.pivot);
  fields.Read("position", transform.anchoredPosition);
  fields.Read("size", transform.sizeDelta);
  if (const Field scale = fields["scale"]; scale.exists()) {
    // A list scales x and y and leaves z at 1; a single number scales all three axes.
    transform.localScale = scale.isList() ? Vec3(scale.As<Vec2>(), 1) : Vec3(scale.As<float>());
  }
  if (const Field rotation = fields["rotation"]; rotation.exists()) {
    transform.localRotation =
        Euler(rotation.isList() ? rotation.As<Vec3>() : Vec3(0, 0, rotation.As<float>()));
  }
}

}  // namespace

TreeBuilder::TreeBuilder(std::shared_ptr<const Template> source, Node& parent) : mSource(std::move(source)) {
  mComponents.reserve(mSource->components());
  try {
    for (const Json& description : mSource->nodes()) {
      // Listed before it is built, so that the catch below also removes a tree that failed
      // halfway.
      mTops.push_back(&parent.CreateChild({}));
      Build(description, *mTops.back());
    }
    for (const Unread& unread : mComponents) {
      ComponentFields fields(unread.fields, unread.component->node());
      unread.component->Read(fields);
      fields.RejectUnknown();
    }
  } catch (...) {
    // A constructor that throws gets no destructor call, so the nodes have to go here.
    for (Node* top : mTops) top->Remove();
    throw;
  }
}

std::vector<Node*> TreeBuilder::Finish() {
  for (const Unread& unread : mComponents) Node::Create(*unread.component);
  return mTops;
}

void TreeBuilder::Build(const Json& description, Node& node) {
  // Template lists each node before its children, so every call must take exactly one place, and
  // before it builds any child.
  Fields fields(Field(&description, mSource->places()[mNextPlace++]));
  fields.Read("name", node.name);
  if (const Field active = fields["active"]; active.exists()) node.SetActive(active.As<bool>());
  if (const Field layer = fields["layer"]; layer.exists()) {
    node.layer = Layers::IndexOf(layer.As<std::string>());
    if (node.layer < 0) layer.Fail("there is no such layer");
  }
  ReadTransform(fields, node.transform);
  for (const auto& [type, component] : fields["components"].Members()) {
    const ComponentRegistry::Factory attach = ComponentRegistry::Find(type);
    if (!attach) component.Fail("there is no such component type");
    mComponents.push_back({&attach(node), component});
  }
  for (const Field& child : fields["children"].Items()) Build(child.json(), node.CreateChild({}));
  fields.RejectUnknown();
}

}  // namespace jv
