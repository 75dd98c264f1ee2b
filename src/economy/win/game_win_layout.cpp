/*
 * Builds the node tree of the win screen and fills the handles that the controller's routines work
 * with. Much of it starts hidden, transparent or disabled, and the routines reveal it in their own
 * order, so a changed starting state here must be matched there. Later siblings are drawn in front
 * of earlier ones, which makes the order of the calls in Build matter. The league's stage lies
 * over the same area and takes over when the ShowLeaderboard clip moves the title and the rewards
 * up.
 */
#include "core/localizes.h"
#include "economy/piggy_bank/piggy_bank.h"
#include "economy/win/game_win_controller.h"
#include "economy/win/reward.h"
#include "economy/win/rv_x4_button.h"
#include "economy/win/win_league.h"
#include "home/widgets/coin_status.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr Vec2 kRewardSize{190, 200};
// The heights of what moves up for the league: before, and after.
constexpr float kTitleY = 150, kTitleLeagueY = 610;
// Used both to place the row and as the keys of the ShowLeaderboard clip, so the move starts
// exactly where the row stands.
constexpr float kRewardsY = -70, kRewardsLeagueY = 455;
constexpr Vec2 kLeagueSize{kit::kContentWidth, 1080};
constexpr float kLeagueY = -195;
constexpr float kMultiplierY = -535;
constexpr float kContinueY = -665;

const std::vector<Color> kRainbow{kit::kGold,  kit::kAlert,          kit::kGo,
                                  kit::kVideo, Color::Hex(0xff8fc4), Color::Hex(0x9a5cf0)};

// A popper in each lower corner, then fireworks around the cup.
ParticleEmitter& BuildFireworks(const kit::Box& screen) {
  const kit::Box sky = screen.Child("Fireworks");
  // The side mirrors both place and direction: the left popper, at x = -380, throws with x =
  // +0.36, and the right one with -0.36, so both aim inwards.
  for (const float side : {-1.f, 1.f}) {
    const ParticleEffect popper{.picture = "kit/confetti_strip",
                                .colors = kRainbow,
                                .burst = 44,
                                .delay = 0.3f,
                                .lifetime = {1.4f, 2.2f},
                                .size = {14, 24},
                                .speed = {900, 2300},
                                .direction = {-0.36f * side, 1, 0},
                                .cone = 17,
                                .gravity = {0, -900, 0},
                                .drag = 1.7f,
                                .angle = {0, 360},
                                .spin = {-300, 300},
                                .flutter = 1.5f};
    sky.At(380 * side, -380).Child("Popper").Add<CanvasParticles>(popper);
  }
  ParticleEffect firework{.picture = "kit/sparkle",
                          .colors = kRainbow,
                          .burst = 22,
                          .delay = 0.2f,
                          .lifetime = {0.7f, 1},
                          .size = {24, 44},
                          .speed = {330, 480},
                          .gravity = {0, -160, 0},
                          .drag = 3,
                          .endScale = 0.3f};
  for (const Vec2 place : {Vec2(-240, 520), Vec2(250, 440), Vec2(-200, 300), Vec2(190, 640)}) {
    // Raised before each use, so the four go off one after another, at 0.5, 0.8, 1.1 and 1.4
    // seconds.
    firework.delay += 0.3f;
    sky.At(place.x, place.y).Child("Firework").Add<CanvasParticles>(firework);
  }
  // Playing this one plays those below it.
  return sky.node.Add<CanvasParticles>(ParticleEffect{}).Emitter();
}

}  // namespace

// Runs before Init, which already writes to the label, the ribbon and the reward lines made here.
// What depends on the level's data must therefore wait for Init or be read later.
void GameWinController::Build(Node& root) {
  const kit::Overlay screen(root);
  screen.Wash(Color::Hex(0x8f2f52), Color::Hex(0x35153f));
  // Built first, so that the title, the rewards and the league are drawn over it.
  BuildCelebration(screen);

  const kit::Box title = screen.At(0, kTitleY).Child("Title");
  auto& ribbon = title.Sized(540).Ribbon({}, kit::Tone::Go);
  // Present on every level but fully transparent; Init makes it opaque for a hard level.
  m_titleHardLevel = kit::Box(ribbon.node).Stretched().Sprite("kit/ribbon_purple", kWhite.WithAlpha(0));
  // First among the ribbon's children, so that the caption stays in front of it.
  m_titleHardLevel->node.MoveToFirst();
  levelText = ribbon.Caption().SetOutline(ribbon.Caption().Style().outline, kit::kInk);
  kit::PopIn(ribbon, 0.2f);

  const kit::Box caption = screen.At(0, 56).Child("Caption");
  kit::PopIn(caption.Label("WIN_REWARDS", kit::Outlined(34, kit::kTable)), 0.6f);
  // The caption and the celebration each get a group in m_FadeImg, so ShowLeaderboard can fade
  // them out as wholes. Anything else that stands in the league's way needs one too.
  m_FadeImg.emplace_back(caption.node.Add<Group>());
  // A row, so that the active lines are laid out side by side whichever of the three were won.
  const kit::Box rewards = screen.At(0, kRewardsY).Row(kRewardSize.y, 20);
  coinReward = rewards.Child("Coins", kRewardSize).Build<Reward>("icons/coins_2", "RewardCoin");
  tokenReward = rewards.Child("Tokens", kRewardSize).Build<Reward>("icons/token", "RewardToken");
  trophyReward = rewards.Child("Trophies", kRewardSize).Build<Reward>("icons/trophy", "RewardTrophy");
  // Hidden until CoPresent activates it and waits for its animation to end.
  m_PiggyBank = screen.Hidden().At(0, -370).Child("PiggyBank").Build<PiggyBank>();

  // Unseen but active, so that the league is kept up to date even when its panel never comes.
  const kit::Box league = screen.Child("LeagueStage");
  m_LeagueStage = league.node.Add<Group>(0.f).SetCatchesPointer(false);
  Node& panel = league.At(0, kLeagueY).Child("League", kLeagueSize);
  // Set even if no league has registered a builder. The panel is then empty, but the code that
  // switches it on and off still has a node to work on.
  m_League = panel;
  if (const auto& build = WinLeague::Get().buildPanel) build(panel);
  // Under the stage, so that the video buttons fade and slide in with the league and cannot be
  // pressed before it.
  BuildMultipliers(league);
  m_Anim = screen.Child("Clips").Add<ClipPlayer>();
  // In 0.6 seconds the title rises from 150 to 610 and the rewards from -70 to 455, while the
  // stage fades in and slides up from 500 below. ShowLeaderboard fades the old middle out over 0.4
  // seconds, so it is gone before the title and the rewards settle at 0.5.
  m_Anim->Add("ShowLeaderboard", 0.6f)
      .Anchored(title, Axis::Y, {{0, kTitleY}, {0.5f, kTitleLeagueY, Ease::InOutCubic}})
      .Anchored(rewards, Axis::Y, {{0, kRewardsY}, {0.5f, kRewardsLeagueY, Ease::InOutCubic}})
      .Alpha(*m_LeagueStage, {{0.2f, 0}, {0.5f, 1}})
      .Anchored(league, Axis::Y, {{0.1f, -500}, {0.6f, 0, Ease::OutCubic}});

  // The callback is looked up at the press and not copied here, since m_Data is still empty while
  // Build runs.
  auto& next =
      screen.Hidden().At(0, kContinueY).MainButton(LocalizedKey::BUTTON_CONTINUE, [this] { m_Data.callback(); });
  // Starts at alpha 0 and deaf to presses; CoShowContinueButton undoes both, in that order, after
  // activating the node.
  m_ButtonWin = next.node.Add<Group>(0.f).SetInteractable(false);
  m_ButtonWinAnimation = kit::Pulse(next, 0.04f);
  // Kept still until the button can be pressed, so that the pulse invites no early press.
  m_ButtonWinAnimation->SetEnabled(false);

  m_CoinStatus = screen.Pinned(Anchor::TopLeft, 20, -36).Child("Balance").Build<CoinStatus>();
  BuildDoubleRewardBadge(screen);
  m_RainBowEffect = BuildFireworks(screen);
  screen.Confetti();
  // In front of the celebration, which would cross its count.
  m_PiggyBank->node.MoveToLast();
}

void GameWinController::BuildCelebration(const kit::Box& screen) {
  const kit::Box celebration = screen.At(0, 370).Child("Celebration");
  // One group over the glow, the rays, the cup and the headline, so that a single fade clears them
  // all.
  m_FadeImg.emplace_back(celebration.node.Add<Group>());
  celebration.Glow(900, kit::kBuild.WithAlpha(0.55f));
  celebration.Rays(860, kit::kGold.WithAlpha(0.6f));

  const kit::Box cup = celebration.Child("Cup");
  auto& picture = cup.At(0, -14).Icon("level_end/cup_happy", 440);
  kit::Bob(picture, 7, 1.2f);
  kit::Sway(picture, 3, 2.4f);
  kit::PopIn(cup, 0.1f);
  celebration.Sparkles(620, 9);
  kit::PopIn(celebration.At(0, 250).Sized(620).Label("WIN_HEADLINE", kit::Outlined(84, kit::kGold)), 0.35f);
}

void GameWinController::BuildDoubleRewardBadge(const kit::Box& screen) {
  // Hidden at first. CoDoubleRewards activates it, and only when the factor is above 1.
  const kit::Box badge = screen.Hidden().At(Anchor::TopRight, -84, -74).Child("DoubleReward");
  m_TimeDoubleRewardObject = badge;
  badge.Sticker(kit::Plain("x2"), 116).Caption().SetFontSize(50);
  m_TimerText = badge.At(-150, 0).Sized(0, 44).TimerTag();
  // Plays on enabling, so activating the badge is enough to pop it up: from 0 to 1.3 at 0.25
  // seconds, then to 1 at 0.45. CoDoubleRewards waits 0.5 seconds, so the badge has settled before
  // the first trail leaves it.
  badge.node.Add<ClipPlayer>()
      .PlayOnEnable("animX2Appear")
      .Add("animX2Appear", 0.45f)
      .Scale(badge, {{0, 0}, {0.25f, 1.3f, Ease::OutQuad}, {0.45f, 1}});

  const ParticleEffect trail{.picture = "kit/sparkle",
                             .colors = {kit::kGold, kWhite},
                             .spacing = 16,
                             .lifetime = {0.25f, 0.4f},
                             .size = {34, 64},
                             .speed = {0, 90},
                             .endScale = 0.2f};
  // A child of the screen and not of the badge, because TrailRunEffect moves this node to each
  // amount in turn while the badge stays put.
  m_UITrailParticle = screen.Child("Trail").Add<CanvasParticles>(trail).Emitter();
}

void GameWinController::BuildMultipliers(const kit::Box& stage) {
  // The number serves as the node's name, the text on the button and the multiplier handed to the
  // click, so the three cannot drift apart.
  const auto multiplier = [&](const kit::Box& place, int x, kit::Tone tone) -> Node& {
    return place.Named(fmt::format("RVx{}", x))
        .At(0, kMultiplierY)
        .Sized(0, 112)
        .Button(
            "icons/video", kit::Plain(Localizes::Get("WIN_MULTIPLY", x)), [this, x] { OnRewardedAdsButtonClicked(x); },
            tone)
        .node;
  };
  m_RVButton = multiplier(stage, 2, kit::Tone::Video);
  // At the same place as the x2 button, but hidden until ShowLeaderboard finds the better offer
  // worth making.
  m_RVx4Button = multiplier(stage.Hidden(), 4, kit::Tone::Purple);
  // Takes the x2 button's handle, to hide that button during the countdown and bring it back
  // afterwards.
  m_RVx4Button->Build<RVx4Button>(m_RVButton);
}

}  // namespace velmora
