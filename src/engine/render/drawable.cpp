/*
 * Keeps the enabled drawables in enabling order; each holds its own list iterator, so it leaves
 * without a search.
 */
#include "engine/render/drawable.h"

#include "engine/base/immortal.h"

namespace engine {
namespace {

std::list<const Drawable*>& Registry() { return Immortal<std::list<const Drawable*>>(); }

}  // namespace

const std::list<const Drawable*>& Drawable::Running() { return Registry(); }
void Drawable::OnEnable() { m_Entry = Registry().insert(Registry().end(), this); }
void Drawable::OnDisable() { Registry().erase(m_Entry); }

}  // namespace engine
