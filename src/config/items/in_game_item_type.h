#pragma once

namespace velmora {

// The kinds of thing that a reward can hold. Reported by member name.
enum class InGameItemType {
  coins,
  boosterAddSlots,
  boosterSort,
  boosterUndo,
  infinityLives,  // The amount is in seconds.
  keyElement,
  boosterMagicWand,
  challengeTicket,
  coffeeToken,
  challengeMedal,
  // A card-pack item is one pack, whatever its amount.
  brownPack,
  greenPack,
  bluePack,
  purplePack,
  redPack,
};

}  // namespace velmora
