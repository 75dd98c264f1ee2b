#include "home/buttons/button_column.h"

#include "ui/kit/widgets.h"

namespace velmora {
namespace {

constexpr float kSpacing = 18;
constexpr float kCrowdedSpacing = 9;
constexpr int kMostWithoutCrowding = 8;
// A short inner column keeps to the sky over the map, beside the middle's top or, shorter, under it.
constexpr size_t kMostInTheInnerColumn = 3;
constexpr size_t kMostUnderTheMiddle = 2;
using kit::kTypeFloor;
// A feature button's tag as the kit makes it.
constexpr Vec2 kTag{128, 40};
constexpr float kTagPadding = 10;
// How much smaller a plan of two columns is tried each time, for captions to fit.
constexpr float kNarrowingStep = 0.98f;

// How wide a shown button's caption is at the floor, as drawn: whole, and its widest part that a line cannot break, a
// word or a part of one between soft hyphens. Nothing for a button without a tag.
struct CaptionWidth {
  float whole = 0;
  float unbroken = 0;
};

std::vector<CaptionWidth> CaptionWidths(const Node& parent) {
  std::vector<CaptionWidth> widths;
  for (const auto& child : parent.ChildList()) {
    if (!child->IsActiveSelf()) continue;
    const auto button = child->FindInChildren<kit::PushButton>();
    const Handle<Node> tag = button ? button->Caption().node.Parent() : Handle<Node>();
    CaptionWidth& width = widths.emplace_back();
    if (!tag || tag->Name() != "Tag") continue;
    TextStyle style = button->Caption().Style();
    style.size = kTypeFloor;
    style.wrap = false;
    // A countdown's digits as its widest, so that the plan stays put while it counts.
    std::string text = button->Caption().Text();
    std::ranges::replace_if(text, [](char c) { return c >= '0' && c <= '9'; }, '8');
    width.whole = MeasureText(text, style).x;
    for (const std::string& word : Split(ReplaceAll(text, "\u00ad", " "), ' ')) {
      width.unbroken = std::max(width.unbroken, MeasureText(word, style).x);
    }
  }
  return widths;
}

std::vector<Vec2> ActiveSizes(const Node& parent) {
  std::vector<Vec2> sizes;
  for (const auto& child : parent.ChildList()) {
    if (child->IsActiveSelf()) sizes.push_back(child->Size());
  }
  return sizes;
}

// The height of `count` buttons from `first` on, one under another.
float HeightOf(const std::vector<Vec2>& sizes, size_t first, size_t count, float spacing) {
  float height = 0;
  for (size_t i = first; i < first + count; ++i) height += sizes[i].y;
  return count > 0 ? height + spacing * float(count - 1) : 0;
}

float ScaleToFit(float length, float room) { return length > room ? room / length : 1; }

// A column drawn smaller sets its buttons' tags in larger type, so that they read at the kit's floor whatever the
// scale, each tag as wide as the longest of its column needs, within `room`: the first `length` buttons (all, for 0)
// and the others beside them share it, each of the two as wide as its own tags need where both fit, and the outer one
// takes what the inner one leaves. A caption that is wider still at the floor goes on in a second line, and its tag
// grows upwards to hold it. Unless `mayNarrow` is false, a tag only widens. Answers whether a tag changed, and sets
// `widened` when one grew.
bool KeepTagsLegible(const Node& column, float scale, float room, int length, bool mayNarrow, bool& widened) {
  const float size = std::max(kTypeFloor, kTypeFloor / std::max(scale, 0.01f));
  struct Tagged {
    Handle<Node> button;
    Handle<Label> caption;
    size_t part;
  };
  std::vector<Tagged> tagged;
  std::array<float, 2> need{kTag.x, kTag.x};
  size_t index = 0;
  for (const auto& child : column.ChildList()) {
    if (!child->IsActiveSelf()) continue;
    const size_t part = length > 0 && index++ >= size_t(length) ? 1 : 0;
    const auto button = child->FindInChildren<kit::PushButton>();
    const Handle<Node> tag = button ? button->Caption().node.Parent() : Handle<Node>();
    if (!tag || tag->Name() != "Tag") continue;
    Label& caption = button->Caption();
    caption.SetFontSize(size).SetShrinkToFit(size).SetWrap(false);
    need[part] = std::max(need[part], caption.PreferredSize().x + 2 * kTagPadding);
    if (!mayNarrow) need[part] = std::max(need[part], tag->Size().x);
    tagged.push_back({*child, caption, part});
  }
  std::array<float, 2> width{std::min(need[0], std::max(room, kTag.x)), 0};
  if (length > 0) {
    const float shared = room - ButtonColumnLayout::kColumnGap;
    width[1] = std::min(need[1], std::max(kTag.x, shared - need[0]));
    width[0] = std::min(need[0], std::max(kTag.x, shared - width[1]));
  }
  // The button as wide as its tag, so that the column keeps its margin.
  bool changed = false;
  for (const auto& [button, caption, part] : tagged) {
    Node& tag = *caption->node.Parent();
    const float text = width[part] - 2 * kTagPadding;
    const bool wraps = caption->PreferredSize().x > text;
    caption->SetWrap(wraps);
    const float lines = wraps ? MeasureText(caption->Text(), caption->Style(), text).y : size;
    const Vec2 wanted(width[part], std::max(kTag.y, lines + 16));
    if (tag.Size() == wanted) continue;
    widened |= wanted.x > tag.Size().x;
    tag.Sized(wanted);
    button->Sized(width[part], button->Size().y);
    changed = true;
  }
  return changed;
}

}  // namespace

ButtonColumn::ButtonColumn(float margins, float middle, float below, float edge, float inward)
    : m_Margins(margins),
      m_Middle(middle),
      m_Below(below),
      m_Edge(edge),
      m_Layout(node.Add<ButtonColumnLayout>(kSpacing, inward)) {
  m_Layout->FitContent(true, true);
  Enlist(*this);
}

ButtonColumn::Plan ButtonColumn::BestPlan() const {
  const auto sizes = ActiveSizes(node);
  const Vec2 parent = node.Parent()->Size();
  const float room = parent.y - m_Margins;
  const bool isCrowded = sizes.size() > kMostWithoutCrowding;
  const Plan single{.scale = ScaleToFit(HeightOf(sizes, 0, sizes.size(), isCrowded ? kCrowdedSpacing : kSpacing), room),
                    .isCrowded = isCrowded};
  if (single.scale >= 1 || sizes.size() < 2) return single;

  // Two columns, as wide as the side leaves, the outer one as full as that scale lets it be and the inner one no longer
  // than it may be there. They are planned from the buttons as the kit makes them, whatever the language: the tags
  // then keep to the room that the plan leaves.
  float width = 0;
  for (const Vec2 size : sizes) width = std::max(width, std::min(size.x, kTag.x));
  const auto twoColumns = [&](bool isUnder) {
    float scale = ScaleToFit(2 * width + ButtonColumnLayout::kColumnGap, Side(isUnder));
    size_t length = (sizes.size() + 1) / 2;
    while (length < sizes.size() && HeightOf(sizes, 0, length + 1, kSpacing) * scale <= room) ++length;
    const size_t most = isUnder ? kMostUnderTheMiddle : kMostInTheInnerColumn;
    length = std::max(length, sizes.size() - std::min(most, sizes.size() - 1));
    scale = std::min(scale, ScaleToFit(HeightOf(sizes, 0, length, kSpacing), room));
    if (isUnder) {
      scale = std::min(scale, ScaleToFit(HeightOf(sizes, length, sizes.size() - length, kSpacing), room - m_Below));
    }
    return Plan{.scale = scale, .length = int(length), .isUnder = isUnder};
  };
  const std::vector<CaptionWidth> captions = CaptionWidths(node);
  const auto widest = [&](size_t first, size_t last, float CaptionWidth::* part) {
    float width = 0;
    for (size_t i = first; i < last; ++i) width = std::max(width, captions[i].*part);
    return width;
  };
  const auto fits = [&](const Plan& plan, float at, float CaptionWidth::* part) {
    const auto tag = [&](float text) { return std::max(kTag.x * at, text + 2 * kTagPadding * at); };
    const size_t length = size_t(plan.length);
    return tag(widest(0, length, part)) + tag(widest(length, sizes.size(), part)) +
               ButtonColumnLayout::kColumnGap * at <=
           Side(plan.isUnder);
  };
  // Captions that the two columns' tags cannot hold at the floor may fit a little smaller, where the tags' padding and
  // the gap between them take less of the side; that is taken while it still leaves the buttons larger than one column
  // would. Of two columns from the top and two under the middle's top, the larger go, the first where they are alike.
  const auto whole = [&](Plan plan) -> std::optional<Plan> {
    for (; plan.scale > single.scale; plan.scale *= kNarrowingStep) {
      if (fits(plan, plan.scale, &CaptionWidth::whole)) return plan;
    }
    return std::nullopt;
  };
  const Plan beside = twoColumns(false), under = twoColumns(true);
  const std::optional<Plan> besideWhole = whole(beside), underWhole = whole(under);
  if (besideWhole && (!underWhole || besideWhole->scale >= underWhole->scale)) return *besideWhole;
  if (underWhole) return *underWhole;
  // Else a caption wraps between its words, and where a word alone is too wide the buttons stay in one column.
  for (const Plan& plan : {beside, under}) {
    if (plan.scale > single.scale && fits(plan, plan.scale, &CaptionWidth::unbroken)) return plan;
  }
  return single;
}

float ButtonColumn::Side(bool isUnder) const {
  const float width = node.Parent()->Size().x;
  return isUnder ? width / 2 - ButtonColumnLayout::kColumnGap / 2 - m_Edge : (width - m_Middle) / 2 - m_Edge;
}

ButtonColumn::Inputs ButtonColumn::CurrentInputs() const {
  Inputs inputs{.room = node.Parent()->Size()};
  for (const auto& sibling : node.Parent()->ChildList()) {
    const auto column = sibling->Get<ButtonColumn>();
    if (!column || (column != this && !sibling->IsActiveSelf())) continue;
    for (const auto& child : sibling->ChildList()) {
      if (!child->IsActiveSelf()) continue;
      const auto button = child->FindInChildren<kit::PushButton>();
      inputs.buttons.push_back({child.get(), child->Size(), button ? button->Caption().Text() : std::string()});
    }
  }
  return inputs;
}

bool ButtonColumn::Inputs::SameBesidesWidths(const Inputs& other) const {
  return room == other.room && std::ranges::equal(buttons, other.buttons, [](const Button& one, const Button& two) {
           return one.node == two.node && one.size.y == two.size.y && one.caption == two.caption;
         });
}

// The columns' scale follows their buttons' widths, and the tags' widths follow the scale. Where a wider tag lets one
// more button into the outer of two columns, and so lets the columns grow, the tags sized for that scale would undo it,
// and the two would take turns for ever: so once a tag has widened for the buttons and captions as they are, the tags
// no longer narrow until those change. The arrangement is decided only when they, the room or a button's size change,
// and not again once it has settled.
bool ButtonColumn::Arrange() {
  const Inputs inputs = CurrentInputs();
  if (m_Arranged && !m_Changed && *m_Arranged == inputs) return false;
  if (!m_Arranged || !m_Arranged->SameBesidesWidths(inputs)) m_HasWidened = false;
  m_Changed = Place();
  m_Arranged = CurrentInputs();
  return m_Changed;
}

bool ButtonColumn::Place() {
  Plan plan = BestPlan();
  for (const auto& sibling : node.Parent()->ChildList()) {
    if (const auto column = sibling->Get<ButtonColumn>(); column && column != this && sibling->IsActiveSelf()) {
      plan.scale = std::min(plan.scale, column->BestPlan().scale);
    }
  }
  node.SetLocalScale(plan.scale);
  const float room = Side(plan.isUnder) / std::max(plan.scale, 0.01f);
  bool widened = false;
  const bool tagsChanged = KeepTagsLegible(node, plan.scale, room, plan.length, !m_HasWidened, widened);
  m_HasWidened |= widened;
  if (std::exchange(m_Plan, plan) == plan) return tagsChanged;
  m_Layout->SetSpacing(plan.isCrowded ? kCrowdedSpacing : kSpacing);
  m_Layout->SetLength(plan.length).SetLaterTop(plan.isUnder ? m_Below / std::max(plan.scale, 0.01f) : 0);
  return true;
}

ButtonColumnLayout::ButtonColumnLayout(float spacing, float inward)
    : Layout(1, Vec2(spacing), Anchor::Top), m_Inward(inward) {}

ButtonColumnLayout& ButtonColumnLayout::SetLength(int length) {
  Set(m_Length, length);
  return *this;
}

ButtonColumnLayout& ButtonColumnLayout::SetLaterTop(float top) {
  Set(m_LaterTop, top);
  return *this;
}

void ButtonColumnLayout::PlaceItems(std::vector<Item> items) {
  const size_t count = items.size();
  const size_t length = m_Length > 0 ? size_t(m_Length) : std::max<size_t>(count, 1);
  const size_t columns = (count + length - 1) / length;
  // Each column as wide as its widest button, the first at the outer side.
  std::vector<float> widths(columns, 0);
  float height = 0;
  for (size_t first = 0; first < count; first += length) {
    float column = first > 0 ? m_LaterTop : 0;
    for (size_t i = first; i < std::min(count, first + length); ++i) {
      column += items[i].size.y;
      widths[i / length] = std::max(widths[i / length], items[i].size.x);
    }
    height = std::max(height, column + m_Spacing.y * float(std::min(length, count - first) - 1));
  }
  std::vector<float> lefts(columns, 0);
  float total = 0;
  for (size_t slot = 0; slot < columns; ++slot) {
    const size_t column = m_Inward > 0 ? slot : columns - 1 - slot;
    lefts[column] = total;
    total += widths[column] + kColumnGap;
  }
  const Vec2 corner = FitAround(count > 0 ? Vec2(total - kColumnGap, height) : Vec2(0));

  float top = corner.y;
  for (size_t i = 0; i < count; ++i) {
    if (i % length == 0) top = corner.y + (i > 0 ? m_LaterTop : 0);
    const size_t column = i / length;
    const Item& item = items[i];
    Place(*item.node, 0, corner.x + lefts[column] + (widths[column] - item.size.x) / 2, item.size.x);
    Place(*item.node, 1, top, item.size.y);
    top += item.size.y + m_Spacing.y;
  }
}

}  // namespace velmora
