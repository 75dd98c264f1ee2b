#pragma once

// The kit that every screen is composed from. A layout starts with a Popup, a Page or an Overlay, or makes a Box of
// any node, and lists what is on it from top to bottom:
//
//   void TipJarController::Build(Node& root) {
//     auto popup = kit::Popup(root, "TITLE_TIP_JAR", &TipJarController::OnKeyBack);
//     auto well = popup.Well();
//     well.Hero("tip_jar/jar");
//     m_Timer = well.At(Anchor::Top).TimerTag();
//     popup.Label("MESSAGE_TIP_JAR");
//     m_Level = popup.Meter();
//     m_Claim = popup.MainButton("BUTTON_CLAIM", &TipJarController::OnClaim);
//   }
//
// box.h lists the widgets, widgets.h what rules can do with them, style.h the colours and text styles, and effects.h
// the small motions.

#include "ui/kit/box.h"
#include "ui/kit/effects.h"

namespace velmora::kit {

struct PopupStyle {
  Tone ribbon = Tone::Alert;
  float width = 648;
  float spacing = 22;
};

// A wooden frame in the middle of the screen, under a title ribbon. It is a column, and as high as its contents. It has
// a close button when it is given something to close with.
class Popup : public Box {
 public:
  Popup(Node& root, const Text& title, const Action& onClose = {}, const PopupStyle& style = {});

  Handle<Plate> ribbon;
  Handle<PushButton> close;
};

struct PageStyle {
  Color top = Color::Hex(0xfbe7c4);
  Color bottom = Color::Hex(0xf0c88e);
  // A shop's striped awning under the header.
  bool awning = false;
};

// A whole screen: a patterned backdrop under a wooden header with the title. The box is the room below the header,
// kContentWidth wide, and lines nothing up: page.Stretched().List() or page.Pinned(Anchor::Top).Column().
class Page : public Box {
 public:
  Page(Node& root, const Text& title, const Action& onClose = {}, const PageStyle& style = {});

  static constexpr float kHeaderHeight = 150;

  // For a coin counter or a help button at its left.
  Box header;
  Handle<engine::Label> title;
  Handle<PushButton> close;
};

// A whole screen with no frame, for celebrations and explanations over the dimmed scene. It lines nothing up.
class Overlay : public Box {
 public:
  explicit Overlay(Node& root) : Box(root.Stretched()) {}

  // Colours the dimmed scene from top to bottom, to set a mood. It comes first.
  void Wash(Color top, Color bottom) const;
  // A pulsing line near the bottom, and a tap anywhere, named "Continue". Controls added later lie over it.
  engine::Label& TapToContinue(const Action& action) const;
};

// One step of an explanation: a card with its picture over the left end (`side` -1) or the right (1). Gives the room
// beside the picture, whose parent is the card.
Box StepCard(const Box& place, Picture picture, float height, float side);

}  // namespace velmora::kit
