/*
 * Carries out what screens ask of the kit's widgets: each setter passes its value on to the
 * labels, images and nodes that the widget holds by handle. Colours and pictures come from Skin,
 * durations from Countdown. The setters of buttons and meters return the widget, so calls can be
 * chained.
 */
#include "ui/kit/widgets.h"

#include "core/string_extensions.h"
#include "ui/kit/countdown.h"
#include "ui/kit/skin.h"

namespace velmora::kit {

void Plate::SetSeconds(int seconds) { SetText(Countdown::Text(seconds)); }

void Plate::SetCount(int count) {
  SetText(std::to_string(count));
  node.SetActive(count > 0);
}

PushButton& PushButton::SetText(std::string text) {
  m_Caption->SetText(std::move(text));
  return *this;
}

PushButton& PushButton::SetPrice(int amount) {
  m_Price->SetText(StringExtensions::FormatCoin(amount));
  return *this;
}

PushButton& PushButton::SetTone(Tone tone) {
  m_Background->SetPicture(Skin::Of(tone).button);
  // A button may lack either label, hence the test. Each keeps its own size and takes only the
  // tone's lettering.
  for (const auto& label : {m_Caption, m_Price}) {
    if (label) label->SetStyle(Skin::Lettering(tone, label->Style().size));
  }
  return *this;
}

PushButton& PushButton::SetAvailable(bool available) {
  SetInteractable(available);
  m_Face->GetOrAdd<Group>()->SetGrey(available ? 0 : 1);
  return *this;
}

MeterBar& MeterBar::SetFill(float fill) {
  m_Fill = Clamp01(fill);
  // The bar is never shorter than its two round ends, so that the first step already shows as a bead.
  const float ends = m_Bar->node.Size().y;
  // The extra width shrinks as the fill grows: with ends of 40, a fill of 0.25 adds 30 and a full
  // bar adds 0, so it never overshoots its track. At 0 the bar is hidden, bead and all.
  m_Bar->node.Anchored({0, 0}, {m_Fill, 1}).Sized(ends * (1 - m_Fill), 0).SetActive(m_Fill > 0);
  return *this;
}

MeterBar& MeterBar::SetProgress(int value, int goal) {
  m_Caption->SetText(fmt::format("{}/{}", value, goal));
  // A goal of 0 or less counts as full, which also avoids the division. The text is not clamped:
  // 12 of 10 reads "12/10" over a full bar.
  return SetFill(goal > 0 ? float(value) / float(goal) : 1);
}

MeterBar& MeterBar::SetTone(Tone tone) {
  m_Bar->SetPicture(Skin::Of(tone).meter);
  return *this;
}

// Gives the number of tabs, which is no valid index, when none is on.
int TabBar::Selected() const {
  return int(std::ranges::find_if(m_Tabs, [](const auto& tab) { return tab->IsOn(); }) - m_Tabs.begin());
}

bool ShrinkToFit::Arrange() {
  const float room = node.Parent()->Size().x - 2 * m_Margin;
  const float width = node.Size().x;
  // With a parent 300 wide, a margin of 10 and a node 350 wide, the scale is 280 / 350 = 0.8. A
  // node that fits goes back to 1, and so does one whose parent has no room yet.
  node.SetLocalScale(room > 0 && width > room ? room / width : 1);
  // Scales take no room, so no other layout has to follow.
  return false;
}

}  // namespace velmora::kit
