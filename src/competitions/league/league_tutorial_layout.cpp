/*
 * Builds the tutorial screen: a title, three step cards joined by arrows, and a hidden button that
 * closes it. One clip, started as the screen is enabled, drives the cards, the arrows and their
 * sounds. What announces the unlocking is collected in m_Unlock, so that HideUnlock can switch it
 * off.
 */
#include "competitions/league/league_tutorial_controller.h"
#include "core/audio_manager.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kFirstStepTime = 0.6f;
// Twice kPopTime: the first card grows from 0.6 to 0.95 s, the arrow after it from 0.95 to 1.3 s,
// and then the second card starts. A shorter step would make them overlap.
constexpr float kStepTime = 0.7f;
constexpr float kPopTime = 0.35f;
constexpr float kFirstStepY = 320;
constexpr float kStepDistance = 330;

struct Step {
  const char* picture;
  LocalizedKey text;
};
constexpr std::array kSteps{Step{"league/cup_bronze", LocalizedKey::TUTORIAL_LEAGUE1},
                            Step{"league/podium", LocalizedKey::TUTORIAL_LEAGUE2},
                            Step{"league/cup_ruby", LocalizedKey::TUTORIAL_LEAGUE3}};

Callback Sound(const char* name) {
  return [name] { AudioManager::PlaySfx(name); };
}

}  // namespace

void LeagueTutorialController::Build(Node& root) {
  const kit::Overlay screen(root);
  screen.Sized(2400, 4400).Glow(0, kBlack.WithAlpha(0.9f));
  screen.At(0, 650).Sized(660, 132).Ribbon("EVENT_NAME_LEAGUE", kit::Tone::Purple);
  m_Unlock.emplace_back(
      screen.Named("Unlocked").At(0, 535).Label("LEAGUE_UNLOCKED", kit::Outlined(56, kit::kGold)).node);

  // 0.6 + 3 * 0.7 = 2.7 s, so the closing sound comes one full step after the last card starts at
  // 2.0 s.
  const float endTime = kFirstStepTime + float(kSteps.size()) * kStepTime;
  Clip& clip = root.Child("Animation").Add<ClipPlayer>().PlayOnEnable("Steps").Add("Steps", endTime);
  clip.Event(0, Sound("Firework")).Event(endTime, Sound("TutorialDone"));
  for (int i = 0; i < std::ssize(kSteps); ++i) {
    const float side = i % 2 ? 1 : -1;
    const float y = kFirstStepY - float(i) * kStepDistance;
    const float time = kFirstStepTime + float(i) * kStepTime;
    const kit::Box room = kit::StepCard(screen.At(-side * 16, y), kSteps[i].picture, 200, side);
    room.Stretched().Label(kSteps[i].text, kit::Wrapped(kit::Inked(36)));
    clip.Scale(room.node.Parent(), {{time, 0}, {time + kPopTime, 1, Ease::OutBack}}).Event(time, Sound("Box"));
    if (i == 0) continue;
    // Halfway between two cards: the second card at y -10 puts its arrow at 155. The icon is
    // mirrored by side, so that the arrows alternate like the cards.
    const kit::Box joint = screen.At(0, y + kStepDistance / 2).Child("Arrow");
    joint.Icon("kit/step_arrow", 124).node.Scaled({side, 1, 1});
    clip.Scale(joint, {{time - kPopTime, 0}, {time, 1, Ease::OutBack}});
  }
  m_Unlock.emplace_back(screen.Confetti());

  const kit::Overlay button(root.Child("HiddenButton").Hidden());
  button.TapToContinue(&LeagueTutorialController::OnKeyBack);
  m_HiddenButton = button;
}

}  // namespace velmora
