/*
 * Runs the enlisted arrangers, fitting labels as well as layouts, in passes until one pass changes
 * nothing. A layout compares its children with its record of the last placing and acts only on a
 * difference or when marked stale. It then adds the children up to a block, has FitAround size the
 * node and find the block's corner, and hands each child to Place. A size changed by one arranger
 * is noticed by the others when their turn comes, which is how nested layouts settle.
 */
#include "engine/canvas/layout.h"

#include "engine/base/immortal.h"

namespace engine {
namespace {

// Each level of nested fitting can take one. Layouts that contradict each other never settle.
constexpr int kMaxPasses = 12;
constexpr float kSizeTolerance = 0.01f;

// One object seen twice: the handle tells whether it still exists, the pointer is what gets
// called.
struct Enlisted {
  Handle<Component> component;
  Arranger* arranger;
};

template <class Filter>
void ArrangeUntilSettled(Filter takesPart) {
  auto& all = Immortal<std::vector<Enlisted>>();
  // The loop below dereferences the handles, so dead entries go first.
  std::erase_if(all, [](const Enlisted& entry) { return !entry.component; });
  bool changed = true;
  for (int pass = 0; changed && pass < kMaxPasses; ++pass) {
    changed = false;
    // By index: arranging may enlist more.
    for (size_t i = 0; i < all.size(); ++i) {
      // Arrange stands on the right of |= so that it runs even when something has already changed;
      // a short-circuiting || would skip it.
      if (takesPart(*all[i].component)) changed |= all[i].arranger->Arrange();
    }
  }
}

bool IsStretched(const Node& node, int axis) { return node.AnchorMin()[axis] != node.AnchorMax()[axis]; }

// A node's own options, looked up by exact type: every running layout asks for each of its children every frame.
const LayoutItem* OptionsOf(const Node& node) {
  for (const auto& component : node.ComponentList()) {
    if (const auto* options = dynamic_cast<const LayoutItem*>(component.get())) return options;
  }
  return nullptr;
}

Vec2 With(Vec2 vector, int axis, float value) {
  vector[axis] = value;
  return vector;
}

}  // namespace

void Arranger::Enlist(Component& self) {
  // Registers an object once, however often it asks. It only records, as Layout calls it from its
  // constructor, before the derived part exists.
  if (!std::exchange(m_Enlisted, true)) Immortal<std::vector<Enlisted>>().push_back({self, this});
}

void UpdateLayouts() {
  ArrangeUntilSettled([](const Component& component) { return component.IsRunning(); });
}

void UpdateLayouts(Node& root) {
  ArrangeUntilSettled(
      [&](const Component& component) { return component.IsEnabled() && component.node.IsWithin(root); });
}

void RebuildLayout(Node& root) {
  // IsAsPlaced does not look at positions, so a child moved by hand goes unnoticed unless its
  // layout is marked stale.
  for (const auto& layout : root.FindAllInChildren<Layout>(Inactive::Include)) layout->m_Stale = true;
  UpdateLayouts(root);
}

LayoutItem& LayoutItem::SetIgnored(bool ignored) {
  m_Ignored = ignored;
  return *this;
}

LayoutItem& LayoutItem::SetWeight(float weight) {
  m_Weight = weight;
  return *this;
}

Layout::Layout(int mainAxis, Vec2 spacing, Vec2 align) : m_Spacing(spacing), m_MainAxis(mainAxis), m_Align(align) {
  Enlist(*this);
}

// The setters only mark the layout stale, so a chain of them costs one placing.
Layout& Layout::SetSpacing(Vec2 spacing) { return Set(m_Spacing, spacing); }
Layout& Layout::SetAlign(Vec2 anchor) { return Set(m_Align, anchor); }
Layout& Layout::SetReversed(bool reversed) { return Set(m_Reversed, reversed); }
Layout& Layout::StretchChildren(bool stretch) { return Set(m_Stretches, stretch); }
Layout& Layout::FitContent(bool width, bool height) { return Set(m_Fits[0], width).Set(m_Fits[1], height); }

Layout& Layout::SetPadding(float left, float top, float right, float bottom) {
  return Set(m_Padding, {left, top, right, bottom});
}

bool Layout::Arrange() {
  if (!m_Stale && m_PlacedIn == node.Size() && IsAsPlaced()) return false;
  PlaceItems(Items());
  m_Stale = false;
  // Read again, because placing may have resized the children and the node. A record of the old
  // sizes would differ at every check, and the passes would not settle.
  m_Placed = Items();
  m_PlacedIn = node.Size();
  return true;
}

template <class Take>
void Layout::VisitItems(Take take) const {
  for (const auto& child : node.ChildList()) {
    // A list that is refilled must not make room for the rows that leave at the end of this frame.
    if (!child->IsActiveSelf() || (child->IsDoomed() && !node.IsDoomed())) continue;
    const LayoutItem* options = OptionsOf(*child);
    if (options && options->IsIgnored()) continue;
    if (!take(*child, options ? options->Weight() : 0.f)) return;
  }
}

std::vector<Layout::Item> Layout::Items() const {
  std::vector<Item> items;
  items.reserve(node.ChildList().size());
  VisitItems([&](Node& child, float weight) {
    items.push_back({child, child.Size(), child.Pivot(), weight});
    return true;
  });
  if (m_Reversed) std::ranges::reverse(items);
  return items;
}

bool Layout::IsAsPlaced() const {
  size_t index = 0;
  bool same = true;
  VisitItems([&](Node& child, float weight) {
    if (index >= m_Placed.size()) return same = false;
    // The record is in placing order while the children come in their own: reversed, the first of
    // three is compared with entry 2.
    const Item& placed = m_Placed[m_Reversed ? m_Placed.size() - 1 - index : index];
    ++index;
    return same = placed.node == &child && placed.size == child.Size() && placed.pivot == child.Pivot() &&
                  placed.weight == weight;
  });
  // The count catches children that left from the end, where each remaining one still matches.
  return same && index == m_Placed.size();
}

Vec2 Layout::InnerSize() const {
  return node.Size() - Vec2(m_Padding.left + m_Padding.right, m_Padding.top + m_Padding.bottom);
}

Vec2 Layout::FitAround(Vec2 block) {
  for (const int axis : {0, 1}) {
    // A block 300 high in a node of 250 with 10 of padding above and below misses 70, so the node
    // grows to 320. A negative value shrinks it.
    const float missing = block[axis] - InnerSize()[axis];
    if (m_Fits[axis] && std::abs(missing) > kSizeTolerance) {
      node.SetSizeDelta(node.SizeDelta() + With(Vec2(0), axis, missing));
    }
  }
  // The inner size is asked for again after the fitting. A block of 300 in a room of 400 starts 50
  // in when centred; one that is too large gets a negative offset.
  return Vec2(m_Padding.left, m_Padding.top) + (InnerSize() - block) * Alignment();
}

void Layout::Place(Node& child, int axis, float start, float length) {
  const float anchor = Anchor::TopLeft[axis];
  // `start` runs down but y runs up: a start of 10 and a length of 40 span -50 to -10 from the
  // parent's top.
  const float low = axis == 0 ? start : -start - length;
  child.Anchored(With(child.AnchorMin(), axis, anchor), With(child.AnchorMax(), axis, anchor));
  child.SetSizeDelta(With(child.SizeDelta(), axis, length));
  child.SetAnchoredPosition(With(child.AnchoredPosition(), axis, low + length * child.Pivot()[axis]));
}

void Layout::PlaceItems(std::vector<Item> items) {
  const int along = m_MainAxis, across = 1 - m_MainAxis;
  // A node that fits its children across takes their largest breadth, so it cannot also dictate
  // it.
  const bool fillsAcross = m_Stretches && !m_Fits[across];

  Vec2 block(0);
  float weights = 0;
  for (Item& item : items) {
    // A layout that fits its content has no room to share out.
    if (m_Fits[along]) item.weight = 0;
    weights += item.weight;
    if (item.weight <= 0) block[along] += item.size[along];
    // A child stretched across gets its breadth from the node; counting it would keep the node
    // from ever shrinking.
    if (!IsStretched(*item.node, across)) block[across] = std::max(block[across], item.size[across]);
  }
  if (!items.empty()) block[along] += m_Spacing[along] * float(items.size() - 1);
  if (fillsAcross) block[across] = InnerSize()[across];
  // With 500 inside, 200 of fixed children and two gaps of 10, 280 are spare; weights 1 and 3 get
  // 70 and 210.
  const float spare = weights > 0 ? std::max(0.f, InnerSize()[along] - block[along]) : 0;
  block[along] += spare;

  Vec2 corner = FitAround(block);
  for (const Item& item : items) {
    const float length = item.weight > 0 ? spare * item.weight / weights : item.size[along];
    Place(*item.node, along, corner[along], length);
    corner[along] += length + m_Spacing[along];

    // Skipping the second Place leaves the child's own anchors across the line.
    if (!m_Stretches && IsStretched(*item.node, across)) continue;
    const float breadth = m_Stretches ? block[across] : item.size[across];
    Place(*item.node, across, corner[across] + (block[across] - breadth) * Alignment()[across], breadth);
  }
}

GridLayout& GridLayout::SetCellSize(Vec2 size) {
  Set(m_CellSize, size);
  return *this;
}

GridLayout& GridLayout::SetColumns(int columns) {
  Set(m_Columns, columns);
  return *this;
}

void GridLayout::PlaceItems(std::vector<Item> items) {
  const int count = int(items.size());
  const Vec2 pitch = m_CellSize + m_Spacing;
  // A row has one gap fewer than cells, so one is added before dividing: (320 + 10) / 110 gives 3
  // columns. The tolerance keeps a rounding error from losing one.
  const int fitting = int((InnerSize().x + m_Spacing.x + kSizeTolerance) / std::max(pitch.x, 1.f));
  // No more columns than children, so that a few are aligned as the block they really fill; at
  // least 1, as the next line divides by it.
  const int columns = std::max(1, std::min(count, m_Columns > 0 ? m_Columns : fitting));
  const int rows = (count + columns - 1) / columns;

  // The pitch counts a gap after the last cell, which is taken off again. An empty grid would come
  // out negative that way, hence the 0.
  const Vec2 corner = FitAround(count > 0 ? Vec2(columns, rows) * pitch - m_Spacing : Vec2(0));
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    // Above 0 only in a short last row: 7 children in 3 columns leave 2 cells empty, and centring
    // shifts that row by one pitch.
    const int emptyCells = std::max(0, (row + 1) * columns - count);
    const Vec2 start = corner + pitch * Vec2(float(i % columns) + float(emptyCells) * Alignment().x, row);
    for (const int axis : {0, 1}) Place(*items[i].node, axis, start[axis], m_CellSize[axis]);
  }
}

}  // namespace engine
