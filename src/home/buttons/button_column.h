#pragma once

#include "core/prelude.h"

namespace velmora {

/// Lines home buttons up from the top. Many of them close ranks, and then shrink together, to leave `margins` of the
/// parent's height free. A column that would shrink instead goes on in a short second one beside it, towards the
/// middle, wherever that leaves its buttons larger: from the top where the side beside `middle` of the parent's width,
/// which it keeps free, holds two columns, or else shorter, from `below` the column's top, where the middle's top
/// ends and the second column may come up to the middle. Columns side by side shrink alike, so that a button has one
/// size on either side.
class ButtonColumn : public Component, public Arranger {
 public:
  /// `edge` is the column's distance from its side of the parent, and `inward` +1 on the left and -1 on the right.
  ButtonColumn(float margins, float middle, float below, float edge, float inward);

  bool Arrange() override;

 private:
  struct Plan {
    float scale = 1;
    // How many buttons the outer column holds before the next one begins; 0 for all in one.
    int length = 0;
    bool isCrowded = false;
    // The second column begins under the middle's top, and may come up to the middle.
    bool isUnder = false;

    bool operator==(const Plan&) const = default;
  };

  // What the arrangement is decided from: the room, and the buttons of this column and of those shown beside it, with
  // their sizes and the captions on their tags.
  struct Inputs {
    struct Button {
      const Node* node;
      Vec2 size;
      std::string caption;

      bool operator==(const Button&) const = default;
    };
    Vec2 room;
    std::vector<Button> buttons;

    bool operator==(const Inputs&) const = default;
    bool SameBesidesWidths(const Inputs& other) const;
  };

  // The arrangement that leaves the buttons largest, at the scale at which this column alone would fit.
  Plan BestPlan() const;
  Inputs CurrentInputs() const;
  // The width that this side of the parent leaves the column, beside the middle's top or under it.
  float Side(bool isUnder) const;
  // Scales the column, sizes its tags and sets its layout. Answers whether anything changed.
  bool Place();

  float m_Margins, m_Middle, m_Below, m_Edge;
  Handle<class ButtonColumnLayout> m_Layout;
  Plan m_Plan{.scale = 0};
  // As they were after the last arrangement, and whether it changed anything.
  std::optional<Inputs> m_Arranged;
  bool m_Changed = false;
  // A tag has widened since the inputs last changed.
  bool m_HasWidened = false;
};

/// Places the buttons top-down in columns of `length`, the first at the outer side, each centred in its column, and the
/// later ones from a top of their own.
class ButtonColumnLayout : public Layout {
 public:
  static constexpr float kColumnGap = 16;

  ButtonColumnLayout(float spacing, float inward);

  ButtonColumnLayout& SetLength(int length);
  // How far under the first column's top the others begin.
  ButtonColumnLayout& SetLaterTop(float top);

 private:
  void PlaceItems(std::vector<Item> items) override;

  float m_Inward;
  int m_Length = 0;
  float m_LaterTop = 0;
};

}  // namespace velmora
