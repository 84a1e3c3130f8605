/*
 * Turns a JSON file into the finished nodes of a Template. Resolve builds each node in layers: the
 * included template first, then the overrides on its named descendants, then the node's own
 * fields. An include loads another Template through Resources, so loads can nest. From the merged
 * JSON, LoadResource then counts the components and records the places, in the order in which
 * TreeBuilder takes them.
 */
#include "engine/scene/Template.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"

namespace jv {
namespace {

// Ends a template that includes itself.
class IncludeDepth {
 public:
  explicit IncludeDepth(const std::string& file) {
    // Eight loads may nest and the ninth throws. It throws before it counts, as no destructor will
    // run to take the count back.
    if (sDepth == kDeepest) throw AssetError(file + ": includes itself");
    ++sDepth;
  }
  IncludeDepth(const IncludeDepth&) = delete;
  ~IncludeDepth() { --sDepth; }

 private:
  static constexpr int kDeepest = 8;
  static inline int sDepth = 0;
};

// In the order of Node::FindDescendant.
Json* FindNamed(Json& node, std::string_view name) {
  if (!node.contains("children")) return nullptr;
  // The direct children come before anything deeper; after them, each child's subtree is searched
  // whole before the next.
  for (Json& child : node["children"]) {
    if (child.contains("name") && child["name"] == name) return &child;
  }
  for (Json& child : node["children"]) {
    if (Json* found = FindNamed(child, name)) return found;
  }
  return nullptr;
}

Json Resolve(const Field& node);

void Merge(Json& node, const Field& changes) {
  for (const auto& [name, field] : changes.Members()) {
    if (name == "children") {
      // Appended, so the children that came with an include stay and keep their place in front.
      for (const Field& child : field.Items()) node[name].push_back(Resolve(child));
    } else if (name == "components") {
      // Merged field by field, where null removes: x 1 and y 2, patched with x 3 and y null, leave
      // only x 3.
      node[name].merge_patch(field.json());
    } else if (name != "include" && name != "overrides") {
      // Resolve has used up include and overrides; they are left out, since TreeBuilder does not
      // read them.
      node[name] = field.json();
    }
  }
}

Json Resolve(const Field& node) {
  Fields fields(node);
  Json resolved = Json::object();
  if (const Field include = fields["include"]; include.exists()) {
    resolved = include.Follow([](const std::string& path) {
      return Resources::Load<Template>("prefabs/" + path + ".json")->nodes().front();
    });
  }
  // Applied before the node's own fields, so an override cannot reach the children that this node
  // itself adds.
  for (const auto& [name, changes] : fields["overrides"].Members()) {
    Json* target = FindNamed(resolved, name);
    if (!target) changes.Fail("the included template has no node of this name");
    Merge(*target, changes);
  }
  Merge(resolved, node);
  return resolved;
}

std::size_t CountComponents(const Json& node) {
  if (!node.is_object()) return 0;
  std::size_t count = 0;
  if (const auto components = node.find("components"); components != node.end() && components->is_object())
    count += components->size();
  if (const auto children = node.find("children"); children != node.end() && children->is_array()) {
    for (const Json& child : *children) count += CountComponents(child);
  }
  return count;
}

void AddPlaces(const Json& node, const Template::NodePlace* parent, const std::string& file,
               std::deque<Template::NodePlace>& places) {
  const auto name = node.find("name");
  const bool named = name != node.end() && name->is_string();
  // A deque leaves its elements where they are as it grows, so the pointers to parents hold. The
  // name is a view into the JSON, which must therefore live as long as the place.
  const Template::NodePlace& place =
      places.emplace_back(file, parent, named ? name->get_ref<const std::string&>() : std::string_view());
  if (const auto children = node.find("children"); children != node.end() && children->is_array()) {
    for (const Json& child : *children) AddPlaces(child, &place, file, places);
  }
}

}  // namespace

void Template::NodePlace::Write(std::string& into) const {
  if (parent) {
    parent->Write(into);
    into += '/';
  } else {
    into += file;
    into += ": ";
  }
  into += name;
}

std::shared_ptr<Template> Template::LoadResource(const std::string& file) {
  const IncludeDepth depth(file);
  const Json source = ReadJsonAsset(file);
  const Field root(&source, file);
  auto nodes = std::make_shared<Json>(Json::array());
  if (file.starts_with("scenes/")) {
    Fields scene(root);
    for (const Field& node : scene["nodes"].Items()) nodes->push_back(Resolve(node));
    scene.RejectUnknown();
  } else {
    nodes->push_back(Resolve(root));
  }
  auto loaded = std::make_shared<Template>();
  // Set before AddPlaces, whose places keep a reference to this string.
  loaded->mFile = file;
  for (const Json& node : *nodes) {
    loaded->mComponents += CountComponents(node);
    AddPlaces(node, nullptr, loaded->mFile, loaded->mPlaces);
  }
  loaded->mNodes = std::move(nodes);
  return loaded;
}

}  // namespace jv
