/*
 * Lays out the hard level banner and defines the clip that CoWarn plays. The emblem hangs on the
 * screen and not on the band, so the band can fold flat while the emblem flies up to the top bar.
 */
#include "core/audio_manager.h"
#include "core/haptic_manager.h"
#include "economy/hard_level/hard_level_warning_controller.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr Vec2 kEmblemPlace{0, 200};
// On the level's number in the top bar.
constexpr Vec2 kEmblemTarget{0, 720};
// Seconds into the clip. From 1.2 to 1.6 the emblem flies and shrinks, while the band folds and is
// flat by 1.5, just before the emblem arrives.
constexpr float kLeave = 1.2f;
constexpr float kLength = 1.6f;

void BuildTape(const kit::Box& band, Vec2 edge) {
  band.At(edge).Child("Tape").Sized(0, 40).StretchedX().Add<Image>("level_end/hazard").SetTiled({80, 40});
}

}  // namespace

void HardLevelWarningController::Build(Node& root) {
  const kit::Overlay screen(root);
  const kit::Box band = screen.Child("Band").Sized(0, 340).StretchedX(-20, -20);
  band.node.Add<Image>(kWhite).SetGradient(Color::Hex(0xd8323c), Color::Hex(0x7d1430));
  BuildTape(band, Anchor::Top);
  BuildTape(band, Anchor::Bottom);
  auto& title = band.At(0, -10).Label("HARD_LEVEL_TITLE", kit::Outlined(80, kit::kGold, Color::Hex(0x4a0d18)));
  band.At(0, -98).Label("HARD_LEVEL_MESSAGE", kit::Outlined(34, kWhite, Color::Hex(0x4a0d18)));
  m_WarningImage = screen.At(kEmblemPlace.x, kEmblemPlace.y).Icon("level_end/cup_fierce", 330).node;

  m_Anim = band.node.Add<ClipPlayer>();
  // The emblem's scale has the value 1 at both 0.8 and kLeave, which holds it still until the
  // flight. The band's last key sets only its height to 0, so it closes like a shutter.
  m_Anim->Add(std::string(kClip), kLength)
      .Scale(title, {{0, 1}, {0.15f, 1.1f}, {0.4f, 1}, {0.55f, 1.1f}, {0.8f, 1}})
      .Rotation(m_WarningImage, Axis::Z, {{0, 0}, {0.1f, 7}, {0.25f, -7}, {0.4f, 6}, {0.55f, -5}, {0.7f, 0}})
      .Scale(m_WarningImage, {{0, 1}, {0.2f, 1.15f}, {0.8f, 1}, {kLeave, 1}, {kLength, 0.36f}})
      .Anchored(m_WarningImage, {{kLeave, kEmblemPlace}, {kLength, kEmblemTarget, Ease::InBack}})
      .ScaleAxes(band, {{kLeave, kOne}, {kLength - 0.1f, {1, 0, 1}, Ease::InBack}})
      .Event(0.05f, [] {
        AudioManager::PlaySfx("Spawn_ED");
        HapticManager::Vibrate();
      });
}

}  // namespace velmora
