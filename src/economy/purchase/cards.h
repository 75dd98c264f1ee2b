#pragma once

// The two shapes in which goods are shown. Both fill a node that has its size already.

#include "config/items/in_game_item.h"
#include "ui/kit/kit.h"

namespace velmora {

// Upright, for a grid: a picture over an amount over a button.
struct ProductTile {
  ProductTile(Node& root, kit::Tone tone);

  Handle<Image> icon;
  Handle<Label> amount;
  // Places and sizes the button that is added to it.
  kit::Box button;
};

// Wide: a heap of coins beside the other goods, over a coloured strip with the name.
struct PackCard {
  PackCard(Node& root, kit::Tone tone);

  Handle<Image> frame;
  Handle<Image> coinImage;
  Handle<Label> coinAmount;
  Handle<Label> name;
  kit::Box goods;
  // A row, in which the name takes the room that is left.
  kit::Box strip;
  // Sizes the button that is added to it, at the end of the strip.
  kit::Box button;
};

// "x1,200"
std::string AmountText(int amount);
// Shows the heap and the amount of a bundle's coins, or hides both if it has none.
void ShowCoins(const InGameItemData& bundle, Image& image, Label& amount);

}  // namespace velmora
