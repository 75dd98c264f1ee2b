// Meters, ribbons, badges, tags and pills.

#include "ui/kit/box.h"
#include "ui/kit/effects.h"
#include "ui/kit/skin.h"

namespace velmora::kit {
namespace {

// Widens a badge with its text, and keeps it round while that is short.
class BadgeWidth : public Component, public Arranger {
 public:
  // The caption is a handle because the badge keeps reading its preferred width on later passes,
  // whenever the text has changed.
  explicit BadgeWidth(Label& label) : m_Label(label) { Enlist(*this); }

  bool Arrange() override {
    const float height = node.Size().y;
    // A 50 high badge is at least 48.1 wide; a caption 40 wide makes it 40 + 20 = 60.
    const float width = std::max(height * 52 / 54, m_Label->PreferredSize().x + height * 0.4f);
    // Compared before Sized overwrites the old width, since the result tells the caller whether
    // this pass changed anything.
    const bool changes = width != node.SizeDelta().x;
    node.Sized(width, height);
    return changes;
  }

 private:
  Handle<Label> m_Label;
};

}  // namespace

MeterBar& Box::Meter(Tone tone) const {
  const Box track = WideChild("Meter", 48);
  const float height = track.node.Size().y;
  // The insets and borders are drawn for a height of 48. The caption shrinks with the meter too,
  // but not below 24, a floor that takes over under a height of about 41.
  const float scale = height / 48;
  track.node.Add<Image>("kit/meter").SetBorderScale(scale);
  auto& meter = track.node.Add<MeterBar>();
  Node& bar = track.node.Child("Groove").Stretched(5 * scale).Child("Bar").Stretched().Pivoted(Anchor::Left);
  meter.m_Bar = bar.Add<Image>(Skin::Of(tone).meter).SetBorderScale(scale);
  meter.m_Caption = track.Stretched(12, -4, 12, -4).Label({}, Outlined(std::max(24.f, height * 0.58f)));
  return meter.SetFill(0);
}

Plate& Box::MakePlate(std::string name, Picture picture, Vec2 size) const {
  Node& root = Child(std::move(name), size);
  auto& plate = root.Add<Plate>();
  // The height is read back from the node, so the border follows the size that the node really
  // has. On a 50 high plate, a picture with a native height of 100 gets a border scale of 0.5.
  plate.m_Background = root.Add<Image>(picture).SetBorderScale(root.Size().y / picture.NativeSize().y);
  return plate;
}

Plate& Box::Ribbon(const Text& text, Tone tone) const {
  auto& plate = MakePlate("Ribbon", Skin::Of(tone).ribbon, {std::min(560.f, Width()), 120});
  const float scale = plate.node.Size().y / 120;
  // The bottom inset is 24 larger than the top one, which lifts the text 12 above the middle at
  // full scale.
  plate.m_Caption = Box(plate.node)
                        .Stretched(64 * scale, 8 * scale, 64 * scale, 32 * scale)
                        .Label(text, Outlined(48 * scale, kWhite, Skin::Of(tone).outline));
  return plate;
}

Plate& Box::Capsule(std::string name, Picture picture, float height, const Text& text) const {
  auto& plate = MakePlate(std::move(name), picture, Vec2(height));
  height = plate.node.Size().y;
  // The plate starts as a square, and this row then fits it to its caption. At a height of 50 the
  // text has 20 of padding at either end.
  plate.node.Add<RowLayout>(height * 0.1f).SetPadding(height * 0.4f, 0, height * 0.4f, 0).FitContent();
  plate.m_Caption = Box(plate.node).Label(text, Inked(height * 0.56f, kWhite));
  return plate;
}

Plate& Box::Badge(const Text& text, Tone tone) const {
  auto& plate =
      (IsPlaced() ? *this : At(Anchor::TopRight, -12, -12)).MakePlate("Badge", Skin::Of(tone).badge, {48, 50});
  const TextStyle style = Inked(plate.node.Size().y * 0.54f, kWhite);
  plate.m_Caption = Box(plate.node).At(0, 1.5f).Label(text, style).FitWidth();
  // Comes after the caption is stored, because BadgeWidth measures that label. From then on it
  // sets the width, in place of the 48 given above.
  plate.node.Add<BadgeWidth>(plate.Caption());
  return plate;
}

Plate& Box::Tag(const Text& text) const { return Capsule("Tag", "kit/tag", 48, text); }

Plate& Box::TimerTag() const {
  auto& plate = Capsule("Timer", "kit/tag", 50, {});
  const float height = plate.node.Size().y;
  // Replaces the padding that Capsule set: at a height of 50 the left side grows from 20 to 52.5,
  // which keeps the text clear of the clock. The caption starts empty, and a Countdown can write
  // it through the plate.
  plate.node.Get<RowLayout>()->SetPadding(height * 1.05f, 0, height * 0.4f, 0);
  plate.m_Icon = Box(plate.node).At(Anchor::Left, height * 0.36f, height * 0.08f).Icon("icons/clock", height * 1.25f);
  return plate;
}

Plate& Box::Sticker(const Text& text, float size) const {
  auto& plate = MakePlate("Sticker", "kit/rosette", Vec2(size));
  // Turns the whole plate, so the rosette and its caption tilt together.
  plate.node.Turned(0, 0, 10);
  TextStyle style = Wrapped(Skin::Lettering(Tone::Alert, size * 0.28f));
  style.lineSpacing = 0.85f;
  plate.m_Caption = Box(plate.node).Sized(size * 0.74f, size * 0.62f).Label(text, style);
  return plate;
}

Plate& Box::Pill(Picture currency, const Action& action, bool keepsPlusRoom) const {
  constexpr Vec2 kSize{236, 76};
  // Without a plus the pill is 204 wide instead of 236. `keepsPlusRoom` keeps the full width for a
  // pill that has no action, so that it matches one that has.
  const Vec2 size = action || keepsPlusRoom ? kSize : kSize - Vec2(32, 0);
  Node* root = nullptr;
  Node* face = nullptr;
  if (action) {
    auto& button = Pressable("Pill", size, action);
    root = &button.node;
    face = &button.Face();
  } else {
    // With no button there is one node for both roles, so the code below need not tell the cases
    // apart. With a button, the plate sits on the root and everything visible on its face.
    root = face = &Child("Pill", size);
  }
  const Box pill = *face;
  auto& plate = root->Add<Plate>();
  plate.m_Background = pill.Stretched(26, 8, 0, 4).Sprite("kit/pill");
  plate.m_Caption = pill.Stretched(78, 10, action ? 58 : 18, 12).Label({}, Inked(32));
  plate.m_Icon = pill.At(Anchor::Left, 38).Icon(currency, 78);
  if (action) {
    const Box plus = pill.Named("Plus").At(Anchor::Right, -30, -1).Sized(52, 55).Sprite(Skin::Of(Tone::Go).disc).node;
    plus.At(0, 3.5f).Icon("icons/plus", 30);
  }
  return plate;
}

Image& Box::Spinner(float size) const {
  auto& image = Child("Spinner", Vec2(size)).Add<Image>("kit/spinner");
  // One turn takes 1.2 seconds.
  Spin(image, -300);
  return image;
}

}  // namespace velmora::kit
