#pragma once

#include "puzzle/cup/conveyor_item.h"

namespace velmora {

/// A collectible on the belt. At the front it always hops off, and then flies to its counter in the UI.
class ItemCollection : public ConveyorItem {
 public:
  bool ItemCanCollect() final { return true; }
  Routine CollectItem(bool isFirstItem) final;

 protected:
  /// Floats the picture over the belt.
  void BuildFace(Picture picture);

  virtual Node& GetUITarget() const = 0;
  virtual void ClaimItem(float time);
  /// What credits the item. It runs when the item has long gone.
  virtual Callback OnClaimItemComplete() const = 0;

 private:
  Routine Jump(Vec3 target, float time, bool isFirstItem);

  friend class ItemTokenEvent;
  Picture m_Picture;
};

/// One coin.
class ItemCoin final : public ItemCollection {
 public:
  static constexpr std::string_view NAME = "ItemCollection/Coin";

  void Build(Node& /*root*/) { BuildFace("icons/coin"); }

 private:
  Node& GetUITarget() const override;
  Callback OnClaimItemComplete() const override;
};

/// One token of an event. The level counts it.
class ItemTokenEvent final : public ItemCollection {
 public:
  static constexpr std::string_view NAME = "ItemCollection/Token";

  void Build(Node& /*root*/) { BuildFace("icons/star"); }
  /// Takes the picture of the event's theme.
  void SetTokenPicture(Picture picture);

 private:
  Node& GetUITarget() const override;
  void ClaimItem(float time) override;
  Callback OnClaimItemComplete() const override;
};

}  // namespace velmora
