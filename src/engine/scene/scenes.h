#pragma once

#include "engine/base/signal.h"
#include "engine/scene/node.h"

// Scenes by name, and searches over everything that exists.
namespace engine::Scenes {

// `build` makes the scene's roots with Node::Create.
void Register(std::string name, Callback build);

// At the start of a later frame: destroys every root that is not kept across scenes, builds and wakes the new scene,
// raises Loaded(), then calls `onLoaded`; the start hooks follow. An unknown name throws.
void Load(std::string name, Callback onLoaded = {});
const std::string& Current();
Signal<>& Loaded();
// How many scenes have been built since the start.
int Builds();

// The live list of roots, in order of creation.
const std::vector<std::unique_ptr<Node>>& Roots();

template <class T>
Handle<T> Find(Inactive inactive = Inactive::Skip) {
  for (const auto& root : Roots()) {
    if (inactive == Inactive::Skip && !root->IsActive()) continue;
    if (auto found = root->template FindInChildren<T>(inactive)) return found;
  }
  return {};
}

template <class T>
Handles<T> FindAll(Inactive inactive = Inactive::Skip) {
  Handles<T> found;
  for (const auto& root : Roots()) {
    if (inactive == Inactive::Skip && !root->IsActive()) continue;
    for (auto& match : root->template FindAllInChildren<T>(inactive)) found.push_back(std::move(match));
  }
  return found;
}

// The first active node of this name.
Handle<Node> FindNode(std::string_view name);

}  // namespace engine::Scenes
