#pragma once

#include "engine/scene/node.h"

namespace engine {

// A component that sizes or places nodes. At the end of each frame the enlisted ones run until nothing changes any
// more.
class Arranger {
 public:
  // Returns whether it changed anything.
  virtual bool Arrange() = 0;

 protected:
  ~Arranger() = default;
  void Enlist(Component& self);

 private:
  bool m_Enlisted = false;
};

// Brings all running layouts up to date now.
void UpdateLayouts();
// The same for this branch, active or not.
void UpdateLayouts(Node& root);
// Also puts back the children that were moved by hand.
void RebuildLayout(Node& root);

struct Padding {
  float left = 0, top = 0, right = 0, bottom = 0;
};

// Tells the layout above how to treat this node.
class LayoutItem final : public Component {
 public:
  // An ignored node keeps its own place and takes no room.
  bool IsIgnored() const { return m_Ignored; }
  LayoutItem& SetIgnored(bool ignored = true);
  // Above 0: in a row or column, the node's length is this share of the room that the others leave.
  float Weight() const { return m_Weight; }
  LayoutItem& SetWeight(float weight);

 private:
  bool m_Ignored = false;
  float m_Weight = 0;
};

// Places the node's active children. They keep their own sizes; their scales take no room. It acts only when its
// children or their sizes or its own change, so in between a child can be animated. A child that is stretched across
// a row or column stays so.
class Layout : public Component, public Arranger {
 public:
  Layout& SetSpacing(float spacing) { return SetSpacing(Vec2(spacing)); }
  Layout& SetSpacing(Vec2 spacing);
  Layout& SetPadding(float all) { return SetPadding(all, all, all, all); }
  Layout& SetPadding(float left, float top, float right, float bottom);
  // Where the children gather when there is room to spare, as an Anchor.
  Layout& SetAlign(Vec2 anchor);
  // Places the last child first.
  Layout& SetReversed(bool reversed = true);
  // Makes a column's children as wide as it is, or a row's as high.
  Layout& StretchChildren(bool stretch = true);
  // Keeps the node just large enough for its children: a row's width, a column's or a grid's height, or as told.
  Layout& FitContent() { return FitContent(m_MainAxis == 0, m_MainAxis == 1); }
  Layout& FitContent(bool width, bool height);

  bool Arrange() final;

 protected:
  struct Item {
    Handle<Node> node;
    Vec2 size;
    Vec2 pivot;
    float weight;

    bool operator==(const Item&) const = default;
  };

  Layout(int mainAxis, Vec2 spacing, Vec2 align);
  // In a line along the main axis, unless overridden.
  virtual void PlaceItems(std::vector<Item> items);
  // The node's size less the padding.
  Vec2 InnerSize() const;
  // Fits the node to a block of children if it should, and gives the block's top left corner, measured from the node's.
  Vec2 FitAround(Vec2 block);
  // Offsets and alignments here run right and down.
  Vec2 Alignment() const { return {m_Align.x, 1 - m_Align.y}; }
  static void Place(Node& child, int axis, float start, float length);
  template <class Value>
  Layout& Set(Value& field, Value value) {
    field = value;
    m_Stale = true;
    return *this;
  }

  Vec2 m_Spacing;

 private:
  friend void RebuildLayout(Node& root);

  void OnEnable() override { m_Stale = true; }
  // Calls `take` with each child that takes part, in placing order but for the reversal, and its weight; stops when
  // `take` answers false.
  template <class Take>
  void VisitItems(Take take) const;
  std::vector<Item> Items() const;
  // Whether the children stand as they were placed: asked every frame, it builds nothing.
  bool IsAsPlaced() const;

  int m_MainAxis;
  Vec2 m_Align;
  Padding m_Padding;
  std::vector<Item> m_Placed;
  Vec2 m_PlacedIn{0};
  bool m_Fits[2] = {false, false};
  bool m_Reversed = false;
  bool m_Stretches = false;
  bool m_Stale = true;
};

// Left to right; centred unless aligned.
class RowLayout : public Layout {
 public:
  explicit RowLayout(float spacing = 0, Vec2 align = Anchor::Center) : Layout(0, Vec2(spacing), align) {}
};

// Top to bottom; from the top unless aligned.
class ColumnLayout : public Layout {
 public:
  explicit ColumnLayout(float spacing = 0, Vec2 align = Anchor::Top) : Layout(1, Vec2(spacing), align) {}
};

// Rows of equal cells, whose size the children take. With no column count, as many as fit. A short last row is
// aligned like the whole.
class GridLayout : public Layout {
 public:
  explicit GridLayout(Vec2 cellSize, int columns = 0, Vec2 spacing = Vec2(0), Vec2 align = Anchor::Top)
      : Layout(1, spacing, align), m_CellSize(cellSize), m_Columns(columns) {}

  GridLayout& SetCellSize(Vec2 size);
  GridLayout& SetColumns(int columns);

 private:
  void PlaceItems(std::vector<Item> items) override;

  Vec2 m_CellSize;
  int m_Columns;
};

}  // namespace engine
