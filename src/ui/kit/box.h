#pragma once

#include <optional>

#include "core/localized_key.h"
#include "ui/kit/widgets.h"

namespace velmora {
class Chest;
class PackInGameItem;
class RewardRow;
}  // namespace velmora

namespace velmora::kit {

// What a widget says. Given an id it follows the player's language; leave it empty, {}, where the rules write it.
struct Text {
  Text() = default;
  Text(const char* id) : id(id) {}
  Text(LocalizedKey key) : id(key) {}
  Text(TextId id) : id(std::move(id)) {}

  TextId id;
  std::string plain;
};

// A text that is shown as it stands, such as a number.
Text Plain(std::string text);

// What a tap does: a function, or a method of the nearest component of its class on or above the control.
class Action {
 public:
  Action() = default;
  template <std::invocable Function>
  Action(Function function) : m_Find([function](const Node&) { return Callback(function); }) {}
  template <class Owner, class Result>
  Action(Result (Owner::*method)())
      : m_Find([method](const Node& control) {
          return Callback([owner = control.FindInParents<Owner>(), method] { ((*owner).*method)(); });
        }) {}

  explicit operator bool() const { return bool(m_Find); }
  void Connect(Signal<>& signal, Node& control) const;

 private:
  std::function<Callback(const Node&)> m_Find;
};

class ScrollBox;

// A node that a layout fills. Each widget method adds one child and returns what the rules need of it. In a row, column
// or grid the children line up; in any other box they lie in the middle, later ones on top.
class Box {
 public:
  Box(Node& node, float padding = 0) : node(node), m_Padding(padding) {}
  operator Handle<Node>() const { return node; }
  operator NodeRef() const { return node; }

  Node& node;

  // ---- These describe the widget that follows: row.Named("Prize").Sized(200, 60).Label({}, kHeading).

  [[nodiscard]] Box Named(std::string name) const;
  // A side given as 0 stays as the widget has it.
  [[nodiscard]] Box Sized(float width, float height = 0) const;
  [[nodiscard]] Box Hidden() const;
  // The next four take the widget out of the line. At: its middle, from the box's middle.
  [[nodiscard]] Box At(float x, float y) const { return At(Anchor::Center, x, y); }
  // Its middle, from a point of the box: a badge on a corner.
  [[nodiscard]] Box At(Vec2 anchor, float x = 0, float y = 0) const;
  // Its own corner or edge, from the same one of the box.
  [[nodiscard]] Box Pinned(Vec2 anchor, float x = 0, float y = 0) const;
  [[nodiscard]] Box Stretched(float left = 0, float top = 0, float right = 0, float bottom = 0) const;
  // In a row or column: takes the room that the others leave.
  [[nodiscard]] Box Flexible() const;

  // ---- Containers. Those with only a height are as wide as this box's inside.

  // Unseen. A column grows to fit its children unless it is given a height.
  Box Area(float height = 0) const;
  Box Row(float height, float spacing = 16) const;
  Box Column(float spacing = 16) const;
  Box Grid(Vec2 cell, int columns, float spacing = 12) const;
  void Space(float length) const;
  // The hollow that holds a popup's picture; clips nothing.
  Box Well(float height = 320) const;
  Box DarkWell(float height = 320) const;
  // A raised card, and the same with its children in a row from the left.
  Box Card(float height, Tone tone = Tone::Neutral) const;
  Box ListRow(float height = 122, Tone tone = Tone::Neutral) const;
  // A column that scrolls.
  ScrollBox List(float height = 0, float spacing = 10) const;
  // A column on a speech bubble that grows around it, and the dark kind for hints.
  Box Bubble() const;
  Box Tooltip() const;

  // ---- Texts and pictures

  // As wide as the box, and as high as its lines. In a row it is as wide as its text, unless sized or flexible.
  engine::Label& Label(const Text& text, const TextStyle& style = kBody) const;
  // Undistorted, in a square.
  Image& Icon(Picture picture, float size) const;
  // At its own size unless sized or stretched.
  Image& Sprite(Picture picture, Color tint = kWhite) const;
  // A popup's main picture, floating before rays and sparkles.
  Image& Hero(Picture picture, float size = 240) const;
  void Divider() const;

  // ---- Buttons. Unless named, one takes its text's id or its picture's name: "BUTTON_PLAY_ON" is "PlayOn".

  // Large and green: one to a screen.
  PushButton& MainButton(const Text& text, const Action& action = {}, Tone tone = Tone::Go) const;
  PushButton& Button(const Text& text, const Action& action = {}, Tone tone = Tone::Video) const;
  // With a picture before the text.
  PushButton& Button(Picture icon, const Text& text, const Action& action, Tone tone) const;
  PushButton& VideoButton(const Text& text, const Action& action = {}) const;
  // The text, which may be empty, then the currency and the price.
  PushButton& PriceButton(const Text& text, const Action& action = {}, Picture currency = "icons/coin") const;
  // A picture on a rounded square, or on a disc.
  PushButton& IconButton(Picture icon, const Action& action = {}, Tone tone = Tone::Video, float size = 96) const;
  PushButton& RoundButton(Picture icon, const Action& action = {}, Tone tone = Tone::Video, float size = 80) const;
  // Named "Close".
  PushButton& CloseButton(const Action& action) const;
  // The way into a feature from the home screen: its picture on a disc, over a tag for a word or a countdown.
  PushButton& FeatureButton(Picture icon, const Text& text, const Action& action = {}) const;
  // No look of its own: fill its Face().
  PushButton& BareButton(Vec2 size, const Action& action = {}) const;
  // Unseen and silent, over the whole box.
  engine::Button& TapArea(const Action& action) const;

  // ---- Other controls

  Toggle& Switch(std::function<void(bool)> onChanged = {}) const;
  TabBar& Tabs(const std::vector<Text>& titles, std::function<void(int)> onSelected = {}) const;
  TextInput& Field() const;
  engine::Dropdown& Dropdown() const;

  // ---- Indicators

  MeterBar& Meter(Tone tone = Tone::Go) const;
  Plate& Ribbon(const Text& text, Tone tone = Tone::Alert) const;
  // A small disc that widens with its text. Unless placed, on the box's top right corner.
  Plate& Badge(const Text& text = Plain("!"), Tone tone = Tone::Alert) const;
  // A dark capsule that widens with its text, and the same with a clock.
  Plate& Tag(const Text& text = {}) const;
  Plate& TimerTag() const;
  // A tilted rosette, for a discount.
  Plate& Sticker(const Text& text = {}, float size = 128) const;
  // A balance beside its currency. With an action it is a button and shows a plus; one without that `keepsPlusRoom`
  // is as wide, to stand over one that has it.
  Plate& Pill(Picture currency, const Action& action = {}, bool keepsPlusRoom = false) const;
  Image& Spinner(float size = 96) const;

  // ---- Rewards; their headers are in ui/rewards.

  PackInGameItem& RewardCell(float size = 128) const;
  // Cells side by side, made for whatever items it is given.
  RewardRow& Rewards(float cellSize = 112) const;
  // "icons/chest_" wood, green, blue, purple or red; "icons/gift_" green, blue, purple or red.
  velmora::Chest& Chest(std::string picture, float size = 128) const;

  // ---- Decorations. They lie in the middle unless placed, never in line.

  Image& Rays(float size, Color color = kWhite) const;
  Image& Glow(float size, Color color = kWhite) const;
  // Stars that twinkle over an area.
  Node& Sparkles(float size, int count = 7) const;
  // Rains over the whole box, once each time it is shown.
  Node& Confetti() const;

  // ---- A feature's own widgets

  // A bare child, placed as described.
  Node& Child(std::string name, Vec2 size = Vec2(0)) const;
  // The width that a child may take.
  float Width() const;

 private:
  struct Place {
    Vec2 anchor, pivot, position;
  };
  struct Next {
    std::string name;
    Vec2 size{0};
    std::optional<Place> place;
    std::optional<Padding> margins;
    bool hidden = false;
    bool flexible = false;
  };

  bool IsPlaced() const { return m_Next.place || m_Next.margins; }
  Box Floating() const { return IsPlaced() ? *this : At(0, 0); }
  Node& WideChild(std::string name, float height) const;
  Box Panel(std::string name, Picture picture, float height, float padding) const;
  Box Balloon(std::string name, Picture picture, Padding padding) const;
  PushButton& Pressable(std::string name, Vec2 size, const Action& action) const;
  PushButton& TextButton(const Text& text, const Action& action, Tone tone, Vec2 size) const;
  PushButton& PictureButton(Picture icon, const Action& action, Picture background, float size) const;
  Plate& MakePlate(std::string name, Picture picture, Vec2 size) const;
  Plate& Capsule(std::string name, Picture picture, float height, const Text& text) const;

  float m_Padding;
  Next m_Next;
};

// The content of a list, with the view that scrolls it.
class ScrollBox : public Box {
 public:
  ScrollBox(ScrollView& view, float padding) : Box(view.Content(), padding), view(view) {}

  ScrollView& view;
};

}  // namespace velmora::kit
