#include "home/scenery/theme_list_data.h"

#include "engine/motion/ambient.h"
#include "schedule/event_manager.h"
#include "ui/kit/effects.h"

namespace velmora {
namespace {

constexpr int kFallingPieces = 22;
// It fades out before it reaches much of the map.
constexpr float kTingeHeight = 760;
// The ornaments hang clear below the map's banner, and below the viewer's bar.
constexpr float kGarlandTop = 130;

// Sways down the screen for ever, spread out from the first frame on.
class Falling : public Component {
 public:
  explicit Falling(int index) : m_Index(float(index)) {}

 private:
  // Evenly scattered in 0..1, differently for each irrational step.
  float Scatter(float step) const { return glm::fract((m_Index + 1) * step); }

  void OnUpdate() override {
    m_Time += Ambient::Delta();
    const float depth = Scatter(0.732f);
    const float fall = glm::fract(Scatter(0.414f) + m_Time / Lerp(30.f, 16.f, depth));
    const float swing = std::sin(m_Time * Lerp(0.5f, 0.9f, depth) + m_Index);
    node.Anchored({Scatter(0.618f), Lerp(1.03f, -0.03f, fall)}).At(30 * swing, 0).Turned(0, 0, 25 * swing);
    node.SetLocalScale(Lerp(0.5f, 1.f, depth));
  }

  float m_Index;
  float m_Time = 0;
};

// A tinge from above, things that fall, and a string of ornaments under the map's banner.
Template Decoration(Color tinge, Picture falling, std::vector<Picture> ornaments) {
  return [=](Node& root) {
    Node& sky = root.Stretched().Child("Tinge").Pinned(Anchor::Top).Sized(0, kTingeHeight).StretchedX();
    sky.Add<Image>(kWhite).SetGradient(tinge, tinge.WithAlpha(0));
    for (int i = 0; i < kFallingPieces; ++i) {
      root.Child("Falling").Sized(44, 44).Add<Image>(falling).SetAlpha(0.85f).node.Add<Falling>(i);
    }
    Node& garland = root.Child("Garland").Pinned(Anchor::Top).At(0, -kGarlandTop);
    garland.Add<Image>("home/garland");
    for (int i = -2; i <= 2; ++i) {
      // Along the picture's curve.
      const Vec2 place{float(i) * 84, -172 + 5.5f * float(i * i)};
      Node& ornament = garland.Child("Ornament").Anchored(Anchor::Top).Pivoted(Anchor::Top).At(place).Sized(58, 58);
      ornament.Add<Image>(ornaments[std::size_t(i + 2) % ornaments.size()]);
      kit::Sway(ornament, 7, 2.6f + 0.2f * float(i));
    }
  };
}

}  // namespace

ThemeListData::ThemeListData()
    : themeData{
          {EventName::Valentine, Decoration(Color::Hex(0xff8fc4, 0.5f), "emoji:💗", {"emoji:💝", "emoji:🌹"})},
          {EventName::EasterDay,
           Decoration(Color::Hex(0xc9b8ff, 0.35f), "emoji:🌸", {"emoji:🐰", "emoji:🌷", "emoji:🐣"})},
          {EventName::SummerDay,
           Decoration(Color::Hex(0x35d3e0, 0.3f), "kit/sparkle", {"emoji:🍉", "emoji:🍦", "emoji:🌞"})},
          {EventName::Halloween, Decoration(Color::Hex(0x5a2a9c, 0.55f), "emoji:🍂", {"emoji:🎃", "emoji:👻"})},
          {EventName::Christmas,
           Decoration(Color::Hex(0x2f54c0, 0.4f), "home/snowflake", {"emoji:🎁", "emoji:🔔", "emoji:🎄"})},
      } {}

const ThemeData* ThemeListData::Current() const {
  const auto event = EventManager::instance->GetCurrentEvent(InGameEventType::ThemeChanging);
  if (!event) return nullptr;
  const auto found = std::ranges::find(themeData, event->eventName, &ThemeData::eventName);
  return found == themeData.end() ? nullptr : &*found;
}

}  // namespace velmora
