/*
 * Builds the screen on which the piggy is broken: the popup, the stage with its animated figure,
 * and the buttons. BuildStage puts the whole break on one clip, whose events call back into the
 * controller at the moments named below. The controller steers the clips through the "IsFull"
 * condition and the "Break" trigger. BuildButtons adds the ways to pay in one column, and the
 * button for opening apart from them.
 */
#include "economy/piggy_bank/piggy_bank_controller.h"
#include "economy/piggy_bank/piggy_figure.h"
#include "home/widgets/coin_status.h"
#include "ui/kit/kit.h"
#include "ui/rewards/flight.h"

namespace velmora {
namespace {

constexpr float kPiggyWidth = 400;
// The moments of the break.
constexpr float kHit = 0.6f;
// The hit launches ten coins 0.04 s apart, from 0.6 s to 0.96 s, so the last has left before this
// moment. With more coins or a longer gap, launches would run past it.
constexpr float kCoinsArrive = 1.2f;
constexpr float kCoinsDone = 1.9f;
constexpr float kBreakEnd = 2.35f;
constexpr int kFlyingCoins = 10;

ParticleEmitter& BuildDebris(const kit::Box& stage) {
  const ParticleEffect debris{.picture = "piggy/shard",
                              .colors = {kWhite, kit::kPaper},
                              .burst = 14,
                              .lifetime = {0.6f, 0.9f},
                              .size = {36, 76},
                              .speed = {400, 800},
                              .radius = {20, 110},
                              .gravity = {0, -1800, 0},
                              .angle = {0, 360},
                              .spin = {-400, 400}};
  const kit::Box shards = stage.At(0, -20).Child("Shards");
  auto& emitter = shards.node.Add<CanvasParticles>(debris).Emitter();
  const ParticleEffect coins{.picture = "icons/coin",
                             .burst = 30,
                             .lifetime = {0.9f, 1.3f},
                             .size = {48, 76},
                             .speed = {500, 1150},
                             .cone = 42,
                             .radius = {0, 70},
                             .gravity = {0, -2100, 0},
                             .flutter = 1.5f};
  shards.Child("Coins").Add<CanvasParticles>(coins);
  // The caller gets the emitter of the shards; the one for the coins sits on a child of the same
  // node.
  return emitter;
}

}  // namespace

// The coin counter is made before the stage, but the stage needs it only when the break plays:
// shatter reads m_CoinStatus through this at that time.
void PiggyBankController::Build(Node& root) {
  const kit::Popup popup(root, "PIGGY_TITLE", &PiggyBankController::OnKeyBack, {.ribbon = kit::Tone::Pink});
  m_CoinStatus = popup.At(Anchor::Top, 0, 108).Child("Coins").Build<CoinStatus>();
  BuildStage(popup.Area(508));
  m_PiggyInstructionText = popup.Sized(0, 96).Label({});
  BuildButtons(popup);
}

void PiggyBankController::BuildStage(const kit::Box& stage) {
  m_Background = stage.Stretched().Sprite({});
  const kit::Box shine = stage.At(0, 10).Child("Shine");
  shine.Rays(500);
  shine.Sparkles(470);
  // It stands on the table, and squashes towards it.
  m_Figure = stage.At(0, -178).Child("Piggy").Pivoted(Anchor::Bottom).Build<PiggyFigure>(kPiggyWidth);
  Node& piggy = m_Figure->node;

  auto& level = stage.Pinned(Anchor::TopLeft, 22, -22).Tag();
  m_PiggyLevelPanel = level.node.Add<Group>(0.f);
  m_PiggyLevelText = level.Caption();
  const kit::Box info = stage.At(Anchor::Bottom, 14, 42).Sized(420).Area(52);
  m_PiggyBankCoinInfo = info;
  m_Saving = info.Sized(0, 52).Meter(kit::Tone::Gold);
  info.At(Anchor::Left, -4, 0).Icon("icons/coin", 74);

  // Hidden at zero scale until Break swings it. The pivot at the bottom makes it turn about its
  // lower end.
  Node& hammer = stage.At(230, 40).Icon("piggy/hammer", 250).node.Pivoted(Anchor::Bottom).Scaled(0);
  const Handle<ParticleEmitter> debris = BuildDebris(stage);
  // The clip runs this long after BuildStage has returned, so debris is captured as a handle by
  // value; a reference to the local would dangle.
  const auto shatter = [this, debris] {
    debris->Play();
    kit::Burst(debris->node, 560);
    for (int i = 0; i < kFlyingCoins; ++i) {
      // Both positions are read when the coin leaves and not when the screen is built, so the
      // flight follows the layout as it is then.
      Tweens().After(0.04f * float(i), [this, debris] {
        Flight::SprayCoin(*this, debris->node.Position(), m_CoinStatus->Icon().Position());
      });
    }
  };

  m_Animator = stage.node.Add<ClipMachine>();
  // Idle switches the shine off and Full switches it on, both at time 0, so the state that is
  // entered sets it whatever played before.
  m_Animator->Add("Idle", 2.4f)
      .Looping()
      .Active(shine, {{0, false}})
      .ScaleAxes(piggy, {{0, kOne}, {1.2f, {1.015f, 0.98f, 1}}, {2.4f, kOne}});
  m_Animator->Add("Full", 1.6f)
      .Looping()
      .Active(shine, {{0, true}})
      .ScaleAxes(piggy,
                 {{0, kOne}, {0.15f, {1.07f, 0.92f, 1}}, {0.35f, {0.96f, 1.07f, 1}}, {0.8f, kOne, Ease::OutBounce}})
      .Rotation(piggy, Axis::Z, {{0.2f, 0}, {0.35f, 3}, {0.55f, -3}, {0.75f, 0}});
  // The hammer draws back to -28 degrees at 0.46 s and strikes at 0.6 s. The piggy flattens around
  // the hit, is gone by 0.65 s and grows back from 1.9 s to 2.35 s. Changes to its figure between
  // those two moments are not seen, so a swap of pictures belongs there. If kHit or kCoinsDone
  // moves, the keys between them must stay in rising order.
  m_Animator->Add("Break", kBreakEnd)
      .Scale(hammer, {{0, 0}, {0.2f, 1, Ease::OutBack}, {kHit + 0.15f, 1}, {kHit + 0.35f, 0}})
      .Rotation(hammer, Axis::Z,
                {{0, 10}, {kHit - 0.14f, -28}, {kHit, 62, Ease::InCubic}, {kHit + 0.3f, 25, Ease::OutQuad}})
      .Rotation(piggy, Axis::Z, {{0, 0}, {0.15f, 2}, {0.25f, -2}, {0.35f, 2}, {0.45f, -2}, {kHit, 0}})
      .ScaleAxes(piggy, {{kHit - 0.03f, kOne},
                         {kHit + 0.03f, {1.2f, 0.75f, 1}},
                         {kHit + 0.05f, kZero},
                         {kCoinsDone, kZero},
                         {kBreakEnd, kOne, Ease::OutBack}})
      .Event(kHit, shatter)
      .Event(kCoinsArrive, Bind(&PiggyBankController::OnBreakAnimationStartGetCoin))
      .Event(kCoinsDone, Bind(&PiggyBankController::OnBreakAnimationFinishGetCoin))
      .Event(kBreakEnd, Bind(&PiggyBankController::OnBreakAnimationEnd));
  m_Animator->PlayOnEnable("Idle");
  // Break can cut into whatever is playing. Full has no other way out here, and a broken piggy
  // passes through Idle before it can reach Full again.
  m_Animator->FromAny().To("Break").On("Break");
  m_Animator->From("Idle").To("Full").When("IsFull");
  m_Animator->From("Break").To("Idle").AtEnd();
}

void PiggyBankController::BuildButtons(const kit::Box& popup) {
  const kit::Box buttons = popup.Named("Buttons").Column(18);
  m_ButtonsTransform = buttons.node.Add<Group>();
  // Adds a second label to the row that holds the button's caption, in the same style, and spaces
  // the two apart.
  const auto addText = [](kit::PushButton& button, const kit::Text& text) -> Label& {
    Node& line = *button.Caption().node.Parent();
    line.Get<RowLayout>()->SetSpacing(18);
    return kit::Box(line).Label(text, button.Caption().Style());
  };
  m_BreakButton = BuildBuyButton(buttons);
  // The caption belongs to the price, which Setup writes, so the verb needs a label of its own; it
  // is moved in front of the price.
  addText(*m_BreakButton, "PIGGY_BREAK").node.MoveToFirst();

  m_WatchRVButton = buttons.Named("Video").VideoButton({}, &PiggyBankController::OnWatchRVButtonClicked);
  m_AdText = m_WatchRVButton->Caption();
  m_LoadingAdText = addText(*m_WatchRVButton, "LOADING");

  // Placed on the popup and not in the column, so the group in m_ButtonsTransform does not cover
  // it.
  m_OpenButton =
      popup.Named("Open").MainButton("PIGGY_OPEN", &PiggyBankController::OnOpenPiggyButtonClicked, kit::Tone::Gold);
  kit::Pulse(m_OpenButton, 0.04f);
}

}  // namespace velmora
