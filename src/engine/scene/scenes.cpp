/*
 * Keeps scene builders by name and replaces the current scene with another. Load() checks the name
 * at once but posts the replacement, so the calling code finishes before its scene is torn down.
 * The replacement empties the old scene, runs the builder, raises the loaded signal and then calls
 * the caller's callback.
 */
#include "engine/scene/scenes.h"

#include <map>

#include "engine/base/immortal.h"
#include "engine/frame.h"
#include "engine/scene/lifecycle.h"

namespace engine::Scenes {
namespace {

struct State {
  std::map<std::string, Callback> builders;
  std::string current;
  int builds = 0;
  Signal<> loaded;
};

State& GetState() { return Immortal<State>(); }

// Repeats until a pass finds nothing to destroy. Kept roots must not count, or the loop would
// never end.
void Unload() {
  // Dying objects may make new ones, which must not slip into the next scene.
  for (bool destroyedAny = true; std::exchange(destroyedAny, false);) {
    for (const auto& root : Roots()) {
      if (root->IsKeptAcrossScenes()) continue;
      root->Destroy();
      destroyedAny = true;
    }
    Lifecycle::RunDestroys();
  }
}

void Replace(const std::string& name) {
  Unload();
  GetState().current = name;
  ++GetState().builds;
  {
    // This scope ends before Loaded() is raised, so listeners find the new components awake.
    const BuildScope scope;
    Guarded("scene " + name, GetState().builders.at(name));
  }
  Loaded()();
}

}  // namespace

void Register(std::string name, Callback build) { GetState().builders[std::move(name)] = std::move(build); }

void Load(std::string name, Callback onLoaded) {
  if (!GetState().builders.contains(name)) throw std::runtime_error("there is no scene " + name);
  Frame::Post([name = std::move(name), onLoaded = std::move(onLoaded)] {
    Replace(name);
    if (onLoaded) onLoaded();
  });
}

const std::string& Current() { return GetState().current; }
Signal<>& Loaded() { return GetState().loaded; }
int Builds() { return GetState().builds; }
const std::vector<std::unique_ptr<Node>>& Roots() { return Lifecycle::Roots(); }

Handle<Node> FindNode(std::string_view name) {
  for (const auto& root : Roots()) {
    if (!root->IsActive()) continue;
    if (root->Name() == name) return *root;
    if (auto found = root->FindDescendant(name, Inactive::Skip)) return found;
  }
  return {};
}

}  // namespace engine::Scenes
