// Placing, containers, texts and pictures.

#include "ui/kit/box.h"

#include "core/localize_elements.h"
#include "ui/kit/effects.h"
#include "ui/kit/skin.h"
#include "ui/rewards/chest.h"
#include "ui/rewards/pack_in_game_item.h"

namespace velmora::kit {
namespace {

constexpr float kPanelPadding = 20;
constexpr float kLineHeight = 1.4f;

}  // namespace

Text Plain(std::string text) {
  Text result;
  result.plain = std::move(text);
  return result;
}

void Action::Connect(Signal<>& signal, Node& control) const {
  // An empty action connects nothing. The owner is looked up now, not at the tap, so its component
  // must already be on or above the control.
  if (m_Find) signal.Add(&control, m_Find(control));
}

// Like the other describing methods, this changes a copy and leaves the box itself as it was. The
// description stays with that copy, so two widgets made from one kept copy would both take it.
Box Box::Named(std::string name) const {
  Box box = *this;
  box.m_Next.name = std::move(name);
  return box;
}

Box Box::Sized(float width, float height) const {
  Box box = *this;
  box.m_Next.size = {width, height};
  return box;
}

Box Box::Hidden() const {
  Box box = *this;
  box.m_Next.hidden = true;
  return box;
}

Box Box::At(Vec2 anchor, float x, float y) const {
  Box box = *this;
  box.m_Next.place = {anchor, Anchor::Center, {x, y}};
  return box;
}

// The anchor serves as the pivot too, so a widget pinned to the top right touches that corner from
// inside, whereas At would centre it on the corner.
Box Box::Pinned(Vec2 anchor, float x, float y) const {
  Box box = *this;
  box.m_Next.place = {anchor, anchor, {x, y}};
  return box;
}

Box Box::Stretched(float left, float top, float right, float bottom) const {
  Box box = *this;
  box.m_Next.margins = {left, top, right, bottom};
  return box;
}

Box Box::Flexible() const {
  Box box = *this;
  box.m_Next.flexible = true;
  return box;
}

// The description wins over the widget's own name and, side by side, over its size: Sized(200, 0)
// on a 440 by 126 default gives 200 by 126.
Node& Box::Child(std::string name, Vec2 size) const {
  Node& child = node.Child(m_Next.name.empty() ? std::move(name) : m_Next.name);
  child.Sized(m_Next.size.x > 0 ? m_Next.size.x : size.x, m_Next.size.y > 0 ? m_Next.size.y : size.y);
  if (const auto& place = m_Next.place) child.Anchored(place->anchor).Pivoted(place->pivot).At(place->position);
  if (const auto& edge = m_Next.margins) child.Stretched(edge->left, edge->top, edge->right, edge->bottom);
  if (m_Next.hidden) child.Hidden();
  // A placed child must be ignored by the layout, or it would be lined up with the others. Placing
  // also overrides Flexible.
  if (node.Get<Layout>()) {
    if (IsPlaced()) child.Add<LayoutItem>().SetIgnored();
    if (!IsPlaced() && m_Next.flexible) child.Add<LayoutItem>().SetWeight(1);
  }
  return child;
}

// The room between the paddings: a box 440 wide with padding 20 gives 400. A box with no width
// yet, as a fresh column may be, falls back to kContentWidth.
float Box::Width() const {
  const float width = node.Size().x - 2 * m_Padding;
  // A stretched box may narrow with the window later on.
  const bool stretched = node.AnchorMin().x != node.AnchorMax().x;
  return width <= 0 || (stretched && width > kContentWidth) ? kContentWidth : width;
}

Node& Box::WideChild(std::string name, float height) const { return Child(std::move(name), {Width(), height}); }

Box Box::Area(float height) const { return WideChild("Area", height); }

Box Box::Row(float height, float spacing) const {
  Node& row = WideChild("Row", height);
  row.Add<RowLayout>(spacing);
  return row;
}

Box Box::Column(float spacing) const {
  Node& column = WideChild("Column", 0);
  // Fitting would override a height that was asked for, so it is left to columns with neither a
  // height nor margins.
  const bool fits = m_Next.size.y <= 0 && !m_Next.margins;
  // A flexible column learns its width only from the row around it.
  column.Add<ColumnLayout>(spacing, Anchor::Center).FitContent(false, fits).StretchChildren(m_Next.flexible);
  return column;
}

Box Box::Grid(Vec2 cell, int columns, float spacing) const {
  Node& grid = WideChild("Grid", 0);
  grid.Add<GridLayout>(cell, columns, Vec2(spacing)).FitContent(false, !m_Next.margins);
  return grid;
}

// Square, so the same call makes a gap in a row or in a column.
void Box::Space(float length) const { Child("Space", Vec2(length)); }

Box Box::Panel(std::string name, Picture picture, float height, float padding) const {
  Node& panel = WideChild(std::move(name), height);
  panel.Add<Image>(picture);
  // The padding travels with the returned box and only narrows what Width() offers its children;
  // it does not move them.
  return {panel, padding};
}

Box Box::Well(float height) const { return Panel("Well", "kit/well", height, kPanelPadding); }

Box Box::DarkWell(float height) const { return Panel("Well", "kit/well_dark", height, kPanelPadding); }

Box Box::Card(float height, Tone tone) const { return Panel("Card", Skin::Of(tone).row, height, kPanelPadding); }

Box Box::ListRow(float height, Tone tone) const {
  constexpr float kLip = 10;
  const Box row = Panel("Row", Skin::Of(tone).row, height, kPanelPadding);
  // The bottom padding keeps the children off the lip: of the default height of 122 they get 112.
  row.node.Add<RowLayout>(14, Anchor::Left).SetPadding(kPanelPadding, 0, kPanelPadding, kLip);
  return row;
}

ScrollBox Box::List(float height, float spacing) const {
  auto& view = WideChild("List", height).Add<ScrollView>();
  view.Content().Add<ColumnLayout>(spacing).SetPadding(0, spacing, 0, spacing).FitContent();
  // The box returned wraps the view's content, not the view, so widgets added to it join the
  // scrolling column.
  return {view, 0};
}

Box Box::Balloon(std::string name, Picture picture, Padding padding) const {
  // Height 0 is only a start, as the column below grows to its content. Width() takes the left
  // padding off both sides, so the left and right paddings need to be equal.
  const Box balloon = Panel(std::move(name), picture, 0, padding.left);
  balloon.node.Add<ColumnLayout>(8).SetPadding(padding.left, padding.top, padding.right, padding.bottom).FitContent();
  return balloon;
}

Box Box::Bubble() const { return Balloon("Bubble", "kit/bubble", {30, 24, 30, 36}); }

Box Box::Tooltip() const { return Balloon("Tooltip", "kit/tooltip", {30, 22, 30, 22}); }

engine::Label& Box::Label(const Text& text, const TextStyle& style) const {
  const BuildScope scope;
  auto& label = WideChild("Label", style.size * kLineHeight).Add<engine::Label>(text.plain, style);
  if (!text.id.name.empty()) label.node.Add<LocalizedText>(text.id);
  // Margins already fix both sides, so the label must not fit itself to its text.
  if (m_Next.margins) return label;
  const bool inRow = node.Get<RowLayout>() && !IsPlaced();
  // A row needs the text's real width to line up its neighbours, so the label stays on one line
  // here. A label given a width, or a flexible one, goes on to wrap within it.
  if (inRow && m_Next.size.x <= 0 && !m_Next.flexible) return label.SetWrap(false).FitWidth();
  if (style.wrap && m_Next.size.y <= 0) label.FitHeight();
  return label;
}

Image& Box::Icon(Picture picture, float size) const {
  return Child("Icon", Vec2(size)).Add<Image>(picture).SetKeepAspect();
}

Image& Box::Sprite(Picture picture, Color tint) const {
  // An empty picture has no size to offer, so the sprite starts at 0 unless sized or stretched.
  return Child("Sprite", picture ? picture.NativeSize() : Vec2(0)).Add<Image>(picture, tint);
}

// Built from back to front, as later children lie on top: rays, picture, sparkles. At 240 the rays
// span 360, the sparkles 312, and the picture bobs by 6.
Image& Box::Hero(Picture picture, float size) const {
  const Box stage = Child("Hero", Vec2(size));
  stage.Rays(size * 1.5f);
  auto& image = stage.Icon(picture, size);
  Bob(image, size * 0.025f);
  stage.Sparkles(size * 1.3f);
  return image;
}

void Box::Divider() const { WideChild("Divider", 6).Add<Image>("kit/divider"); }

PackInGameItem& Box::RewardCell(float size) const { return Child("Reward", Vec2(size)).Build<PackInGameItem>(size); }

RewardRow& Box::Rewards(float cellSize) const { return WideChild("Rewards", cellSize).Build<RewardRow>(cellSize); }

// The class is written with its namespace because inside Box the plain name means this method.
velmora::Chest& Box::Chest(std::string picture, float size) const {
  return Child("Chest", Vec2(size)).Build<velmora::Chest>(picture, size);
}

}  // namespace velmora::kit
