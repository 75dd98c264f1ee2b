#pragma once

#include "engine/scene/node.h"

namespace engine {

class Painter;

// The root of a user interface. It fits its node to the view, so that the height is always kHeight units and world
// positions below it are screen pixels. Canvases are drawn in their sorting order, and later ones take taps first.
//
// On a node inside another canvas it only moves that branch to its own place in the order, clear of any mask above.
class Canvas final : public Component {
 public:
  // Every layout fits this width; the view may be up to a quarter wider.
  static constexpr float kWidth = 720;
  static constexpr float kHeight = 1600;

  explicit Canvas(int sortingOrder = 0);

  int SortingOrder() const { return m_SortingOrder; }
  Canvas& SetSortingOrder(int order);

  static float PixelsPerUnit();
  // The view in canvas units.
  static Vec2 ViewSize();
  // The running canvases, back to front.
  static std::vector<const Canvas*> Sorted();

 private:
  friend void UpdateCanvases();

  void OnEnable() override { FitToView(); }
  void FitToView();

  int m_SortingOrder;
};

// Fades a branch of the interface, or takes it out of the pointer's reach. Groups multiply down the tree.
class Group final : public Component {
 public:
  explicit Group(float alpha = 1) : m_Alpha(alpha) {}

  float Alpha() const { return m_Alpha; }
  Group& SetAlpha(float alpha);
  // Controls in a group that is not interactable still catch the pointer, but do nothing.
  bool IsInteractable() const { return m_Interactable; }
  Group& SetInteractable(bool interactable);
  // Without this the pointer passes through the whole branch. An alpha of 0 alone does not let it through.
  bool CatchesPointer() const { return m_CatchesPointer; }
  Group& SetCatchesPointer(bool catches);
  // 0 keeps the branch's colours, 1 turns them to grey.
  float Grey() const { return m_Grey; }
  Group& SetGrey(float grey);

 private:
  float m_Alpha;
  float m_Grey = 0;
  bool m_Interactable = true;
  bool m_CatchesPointer = true;
};

// Clips the node's children to its rectangle, for drawing and for the pointer.
class Mask final : public Component {};

// The frame loop's last call: fits the canvases to the view and brings the layouts up to date.
void UpdateCanvases();
// The renderer's call, after the world.
void DrawCanvases(Painter& painter);

}  // namespace engine
