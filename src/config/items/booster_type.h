#pragma once

namespace velmora {

// The four boosters. Saved, configured and reported by member name.
enum class BoosterType { AddSlots, Sort, Undo, MagicWand };

}  // namespace velmora
