#include "tests/fuzz/Fuzz.h"

#include <fstream>

#include "engine/assets/PackagedAssets.h"
#include "engine/core/Random.h"
#include "engine/host/Engine.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/View.h"
#include "engine/scene/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/video/VideoPlayer.h"
#include "game/core/GameApplication.h"
#include "tests/fuzz/JsonMutator.h"
#include "tests/support/TempFolder.h"

namespace jv {
namespace {

namespace fs = std::filesystem;

const TempFolder& Scratch() {
  static const TempFolder folder;
  return folder;
}

void Start(const fs::path& lastArgument) {
  PackagedAssets::AddFolder(Scratch().path() / "assets");
  DataFolder::Open(Scratch().path() / "data");
  Engine::Start(Engine::Clock::Virtual);
  GameApplication::Instance();

  // A run on a corpus gets the seeds; one that replays a single input does not.
  if (!fs::is_directory(lastArgument)) return;
  int number = 0;
  for (const std::string& seed : FuzzSeeds()) {
    std::ofstream(lastArgument / ("seed-" + std::to_string(++number)), std::ios::binary) << seed;
    JsonMutator::Learn(seed);
  }
}

}  // namespace

std::vector<std::string> ShippedFiles(const std::string& folder) {
  const fs::path assets = fs::path(PackagedAssets::PathOf("settings.json")).parent_path();
  std::vector<std::string> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(assets / folder)) {
    if (entry.is_regular_file()) files.push_back(PackagedAssets::Read(fs::relative(entry, assets)));
  }
  return files;
}

void WriteAsset(const std::string& name, const std::string& bytes) {
  Scratch().Write("assets/" + name, bytes);
}

void ShowAndClear() {
  auto& spare = World::CreateNode("").AddComponent<Camera>();
  spare.orthographicSize = 640;
  DrawList list;
  for (const double seconds : {1.0 / 60, 0.1, 0.1, 0.1}) {
    Engine::Frame(seconds);
    // The input may have brought a camera of its own, or loaded a scene that has none.
    if (!Camera::Main()) continue;
    const View view(*Camera::Main(), Screen::size());
    view.Draw(list);
    view.HitTest(Screen::size() / 2.0f);
  }
  const Node* application = &GameApplication::Instance().node();
  for (const auto& node : World::Root().children()) {
    if (node.get() != application) node->Destroy();
  }
  World::EndFrame();
  // A decoder that a gone player was opening may still be on its way, held only by its thread. The leak check
  // that may follow an input does not always see what a running thread holds, so no input leaves one running.
  VideoPlayer::AwaitOpenings();
}

void Require(bool promise) {
  if (!promise) std::abort();
}

}  // namespace jv

extern "C" int LLVMFuzzerInitialize(const int* count, char*** arguments) {
  jv::Start((*arguments)[*count - 1]);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
  jv::Random::Seed(1);
  jv::FuzzOne({bytes, size});
  return 0;
}

extern "C" std::size_t LLVMFuzzerMutate(char* bytes, std::size_t size, std::size_t capacity);

extern "C" std::size_t LLVMFuzzerCustomMutator(char* bytes, std::size_t size, std::size_t capacity,
                                               unsigned seed) {
  const std::string text = seed % 4 == 0 ? "" : jv::JsonMutator::Mutate({bytes, size}, seed);
  if (text.empty() || text.size() > capacity) return LLVMFuzzerMutate(bytes, size, capacity);
  return text.copy(bytes, capacity);
}
