/*
 * Keeps a chosen index into a list of options, and builds the open list as a canvas of its own
 * that Close takes down again. Open lays a shield under a panel, and AddRow gives the panel's
 * scroll view one button per option. A tapped row closes the list and goes on to SetValue. Every
 * change of options, value or caption ends in SetValueSilently, which clamps the index and
 * refreshes the caption.
 */
#include "engine/canvas/dropdown.h"

#include <limits>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/scroll_view.h"

namespace engine {
namespace {

constexpr float kGap = 8;  // Between the list and its control, and to the view's edge.
constexpr float kFrame = 4;
constexpr float kInset = 10;
constexpr float kRadius = 22;
constexpr float kRowMargin = 16;
constexpr float kPictureShare = 0.7f;  // Of a row's height.

}  // namespace

Dropdown& Dropdown::SetOptions(std::vector<DropdownOption> options) {
  // The open rows hold indices into the old options, so they must go first. The chosen index is
  // kept, not the chosen text: 5 becomes 2 when three options replace six, without onChanged.
  Close();
  m_Options = std::move(options);
  return SetValueSilently(m_Value);
}

Dropdown& Dropdown::SetValue(int index) {
  const int before = m_Value;
  SetValueSilently(index);
  // Compared after clamping: asking for 9 when the last of three options is already chosen signals
  // nothing.
  if (m_Value != before) onChanged(m_Value);
  return *this;
}

Dropdown& Dropdown::SetValueSilently(int index) {
  // The size is cast before 1 is taken off, and the inner max keeps the upper bound at 0 for an
  // empty list.
  m_Value = std::clamp(index, 0, std::max(0, int(m_Options.size()) - 1));
  const DropdownOption chosen = m_Options.empty() ? DropdownOption{} : m_Options[m_Value];
  if (m_CaptionText) m_CaptionText->SetText(chosen.text);
  // An Image without a picture draws a plain box, so it is switched off instead.
  if (m_CaptionPicture) m_CaptionPicture->SetPicture(chosen.picture).SetEnabled(bool(chosen.picture));
  return *this;
}

Dropdown& Dropdown::SetCaption(Handle<Label> text, Handle<Image> picture) {
  m_CaptionText = std::move(text);
  m_CaptionPicture = std::move(picture);
  return SetValueSilently(m_Value);
}

// In units, from the view's bottom left.
Rect Dropdown::ListRect() const {
  const Rect onScreen = node.WorldRect();
  const Rect control{onScreen.min / Canvas::PixelsPerUnit(), onScreen.max / Canvas::PixelsPerUnit()};
  const float height = m_Style.rowHeight * std::min(m_Style.visibleRows, float(m_Options.size())) + 2 * kInset;
  float bottom = control.min.y - kGap - height;
  // Y runs up, so a low bottom means no room below: a control at 200 with a list 248 high gives
  // -56, and the list goes above it.
  if (bottom < kGap) bottom = std::min(control.max.y + kGap, Canvas::kHeight - kGap - height);
  return {{control.min.x, bottom}, {control.max.x, bottom + height}};
}

void Dropdown::Open() {
  if (IsOpen() || !IsRunning() || m_Options.empty()) return;
  const BuildScope scope;
  m_List = Node::Create("DropdownList");
  m_List->Add<Canvas>(std::numeric_limits<int>::max());
  // Made before the panel and so behind it: the rows get their taps first.
  m_List->Child("DropdownShield").Stretched().Add<PointerArea>().onClick.Add(this, &Dropdown::Close);

  const Rect rect = ListRect();
  Node& panel = m_List->Child("Panel").Pinned(Anchor::BottomLeft).At(rect.min).Sized(rect.Size());
  panel.Add<Image>(m_Style.background).SetRadius(kRadius);
  panel.Add<Image>(m_Style.frame).SetRadius(kRadius).SetStroke(kFrame);

  auto& view = panel.Child("Rows").Stretched(kInset).Add<ScrollView>();
  view.Content().Add<ColumnLayout>().StretchChildren().FitContent();
  for (int i = 0; i < int(m_Options.size()); ++i) AddRow(view.Content(), i);
  view.SetScrollPosition(view.PositionToCenter(view.Content().ChildAt(m_Value)));
}

void Dropdown::AddRow(Node& list, int index) {
  const DropdownOption& option = m_Options[index];
  // The width of 0 is a placeholder, since the column stretches its rows.
  Node& row = list.Child(option.text).Sized(0, m_Style.rowHeight);
  if (index == m_Value) row.Add<Image>(m_Style.highlight).SetRadius(kRadius - kInset);
  row.Add<Button>().onClick.Add(this, [this, index] {
    // Closed first, so that a handler of onChanged finds the list shut and may replace the
    // options.
    Close();
    SetValue(index);
  });

  float textLeft = kRowMargin;
  if (option.picture) {
    const float side = m_Style.rowHeight * kPictureShare;
    row.Child("Picture")
        .Pinned(Anchor::Left)
        .At(kRowMargin, 0)
        .Sized(side, side)
        .Add<Image>(option.picture)
        .SetKeepAspect();
    textLeft += side + kRowMargin;
  }
  row.Child("Text").Stretched(textLeft, 0, kRowMargin, 0).Add<Label>(option.text, m_Style.text);
}

void Dropdown::Close() {
  // Emptying m_List first makes a second Close do nothing.
  if (const auto list = std::exchange(m_List, nullptr)) list->Hidden().Destroy();
}

}  // namespace engine
