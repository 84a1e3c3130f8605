#include "engine/core/Log.h"
#include "engine/scene/Layers.h"
#include "framework/util/GPFUtils.h"

namespace jv {

void GPFUtils::ChangeLayer(Node& node, std::string_view layerName) {
  const int layer = Layers::IndexOf(layerName);
  if (layer < 0) return Log::Error("Layer中不存在,请手动添加LayerName");
  node.layer = layer;
  for (const auto& child : node.children()) ChangeLayer(*child, layerName);
}

}  // namespace jv
