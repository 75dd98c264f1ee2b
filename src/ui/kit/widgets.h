#pragma once

// The kit's widgets as a screen's rules see them. Layouts make them through Box.

#include "ui/kit/style.h"

namespace velmora::kit {

class Box;

// A picture with a text on it: a ribbon, badge, tag, sticker or currency pill. Hide one through its node.
class Plate : public Component {
 public:
  Label& Caption() const { return *m_Caption; }
  Image& Background() const { return *m_Background; }
  // The clock of a timer tag, or the currency of a pill.
  Image& Icon() const { return *m_Icon; }

  void SetText(std::string text) { m_Caption->SetText(std::move(text)); }
  // As a duration, as every countdown shows it: "2d4h". A Countdown keeps one up to date.
  void SetSeconds(int seconds);
  // Shows the number, and hides the plate at 0.
  void SetCount(int count);

 private:
  friend class Box;

  Handle<Label> m_Caption;
  Handle<Image> m_Background;
  Handle<Image> m_Icon;
};

// A button that sinks and sounds when it is pressed. What is on it shrinks to fit.
class PushButton : public Button {
 public:
  Label& Caption() const { return *m_Caption; }
  Image& Background() const { return *m_Background; }
  Image& Icon() const { return *m_Icon; }
  // Of a price button. Its icon is the currency.
  Label& Price() const { return *m_Price; }
  // The part that sinks: badges and stickers go here.
  Node& Face() const { return *m_Face; }

  PushButton& SetText(std::string text);
  PushButton& SetPrice(int amount);
  // For a button with a text.
  PushButton& SetTone(Tone tone);
  // An unavailable button is grey and does nothing.
  PushButton& SetAvailable(bool available);

 private:
  friend class Box;

  Handle<Node> m_Face;
  Handle<Image> m_Background;
  Handle<Image> m_Icon;
  Handle<Label> m_Caption;
  Handle<Label> m_Price;
};

// A progress bar with a text over it. Tweens().Fill(meter, ...) moves it.
class MeterBar : public Component {
 public:
  Label& Caption() const { return *m_Caption; }

  float Fill() const { return m_Fill; }
  MeterBar& SetFill(float fill);
  // Fills it and writes "3/10".
  MeterBar& SetProgress(int value, int goal);
  MeterBar& SetTone(Tone tone);

 private:
  friend class Box;

  float m_Fill = 0;
  Handle<Image> m_Bar;
  Handle<Label> m_Caption;
};

// A row of tabs of which one is raised; the first, to begin with.
class TabBar : public Component {
 public:
  // Only for a real change, by a tap or by Select.
  Signal<int> onSelected;

  int Selected() const;
  void Select(int index) { Tab(index).SetOn(true); }
  Toggle& Tab(int index) const { return *m_Tabs.at(index); }

 private:
  friend class Box;

  Handles<Toggle> m_Tabs;
};

// Scales its node down while that is wider than its parent, less a margin on each side.
class ShrinkToFit : public Component, public Arranger {
 public:
  explicit ShrinkToFit(float margin = 0) : m_Margin(margin) { Enlist(*this); }

  bool Arrange() override;

 private:
  float m_Margin;
};

}  // namespace velmora::kit
