/*
 * Lays out the lose screen and ties its buttons to the controller. The level caption is empty
 * until Init sets it, and the heart stays whole until TakeLife plays its clip.
 */
#include "core/user.h"
#include "economy/lose/game_lose_controller.h"
#include "home/widgets/heart.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

// A whole heart that cracks when its clip "Break" plays.
ClipPlayer& BuildBreakingHeart(const kit::Box& heart) {
  constexpr float kSize = 150;
  auto& whole = heart.Icon(User::data->heart_unlimited ? "icons/heart_unlimited" : "icons/heart", kSize);
  // Hidden from the start, because the clip's first key has no effect before the clip plays, and
  // with unlimited lives it never does.
  const kit::Box broken = heart.Hidden().Icon("icons/heart_broken", kSize * 1.1f).node;
  auto& loss = broken.At(58, -48).Sized(100).Label(kit::Plain("-1"), kit::Outlined(56));

  auto& player = heart.node.Add<ClipPlayer>();
  // The hearts are swapped at 0.12 s, when the scale peaks at 1.3, so the broken one is seen
  // bouncing back to 1 by 0.45 s. The "-1" then grows until the clip ends at 0.6 s.
  player.Add("Break", 0.6f)
      .Active(whole, {{0, true}, {0.12f, false}})
      .Active(broken, {{0, false}, {0.12f, true}})
      .Scale(heart, {{0, 1}, {0.12f, 1.3f}, {0.45f, 1, Ease::OutBounce}})
      .Scale(loss, {{0.2f, 0}, {0.6f, 1, Ease::OutBack}});
  return player;
}

}  // namespace

void GameLoseController::Build(Node& root) {
  const kit::Overlay screen(root);
  screen.Wash(Color::Hex(0x2b4478), Color::Hex(0x161c38));
  screen.Pinned(Anchor::TopLeft, 20, -36).Child("Lives").Build<Heart>(/*opensPopup=*/false);

  screen.At(0, 90).Glow(860, Color::Hex(0x6f8fe0).WithAlpha(0.45f));
  kit::PopIn(screen.At(0, 520).Label("LOSE_HEADLINE", kit::Outlined(76)), 0.1f);
  levelText = screen.At(0, 400).Sized(480).Ribbon({}, kit::Tone::Video).Caption();

  const kit::Box stage = screen.At(-30, 90).Area(460);
  // The sway moves the picture and the pop-in below moves the stage around it, so the two
  // animations do not work on the same node.
  kit::Sway(stage.Icon("level_end/cup_sad", 460), 1.5f, 3.4f);
  kit::PopIn(stage, 0.05f);
  m_HeartBreak = BuildBreakingHeart(screen.At(205, -50).Child("LostLife"));

  screen.At(0, -240).Sized(600, 110).Label("LOSE_MESSAGE", kit::kLightBody);
  screen.Named("Retry").At(0, -410).Sized(480, 136).Button("icons/retry", "LOSE_RETRY",
                                                           &GameLoseController::PlaySceneGame, kit::Tone::Go);
  screen.Named("Home").At(0, -555).Sized(360).Button("icons/home", "LOSE_HOME", &GameLoseController::GoHome,
                                                     kit::Tone::Video);
}

}  // namespace velmora
