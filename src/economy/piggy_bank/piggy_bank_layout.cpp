/*
 * Lays out the win screen's piggy and the clips that move it. Build makes the nodes first, because
 * the clips refer to them, and AddPour and AddCheer then write the shared motions into whichever
 * clip they are given. One ClipMachine starts with Spawn and goes on to Full, PourToFull or Pour.
 * "Fulled" and "WillFull" pick the first two, and Pour is the ending without a condition.
 */
#include "core/audio_manager.h"
#include "economy/piggy_bank/piggy_bank.h"
#include "economy/piggy_bank/piggy_figure.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kPiggyWidth = 250;
constexpr float kSpawnTime = 0.35f;
constexpr float kPourTime = 1;
constexpr float kCheerTime = 0.6f;
constexpr int kCoins = 5;
constexpr float kCoinInterval = 0.12f;
constexpr float kFallTime = 0.28f;

// Keeps the pointer and not a copy of the text, so name must outlive the clips, as a string
// literal does.
Callback Sound(const char* name) {
  return [name] { AudioManager::PlaySfx(name); };
}

// Coins drop into the slot one after another, and the piggy gives a little under each.
void AddPour(Clip& clip, const Handles<Node>& coins, Node& piggy) {
  Keys<Vec3> squash{{0, kOne}};
  for (int i = 0; i < std::ssize(coins); ++i) {
    const float start = float(i) * kCoinInterval;
    const float landing = start + kFallTime;
    const Vec2 from{i % 2 ? -70 : 40, 190};
    clip.Anchored(coins[i], {{start, from}, {landing, Vec2(-28, 56), Ease::InQuad}})
        .Scale(coins[i], {{start, 0}, {start + 0.08f, 1}, {landing, 0.8f}, {landing + 0.04f, 0}});
    // The piggy is back in shape at a landing and most squashed halfway to the next one: whole at
    // 0.28 s, squashed at 0.34 s, whole again at 0.40 s.
    squash.push_back({landing, kOne});
    squash.push_back({landing + kCoinInterval / 2, {1.06f, 0.94f, 1}});
  }
  squash.push_back({kPourTime, kOne});
  clip.ScaleAxes(piggy, std::move(squash));
}

// The piggy hops, and is marked as full.
void AddCheer(Clip& clip, float start, Node& piggy, Node& mark) {
  const float end = start + kCheerTime;
  clip.Anchored(piggy, Axis::Y, {{start, 0}, {start + 0.18f, 36, Ease::OutQuad}, {end, 0, Ease::OutBounce}})
      .Rotation(piggy, Axis::Z, {{start, 0}, {start + 0.15f, 8}, {start + 0.35f, -5}, {end, 0}})
      .Scale(mark, {{start, 0}, {start + 0.35f, 1, Ease::OutBack}});
}

}  // namespace

void PiggyBank::Build(Node& root) {
  const kit::Box stage = root.Child("Stage");
  stage.Glow(420, Color::Hex(0xff8fc4).WithAlpha(0.4f));
  Handles<Node> coins;
  // At zero scale the coins stay unseen until a pouring clip scales them up, so Full shows none.
  for (int i = 0; i < kCoins; ++i) coins.emplace_back(stage.Icon("icons/coin", 54).node.Scaled(0));
  m_Figure = stage.Child("Piggy").Build<PiggyFigure>(kPiggyWidth);
  Node& piggy = m_Figure->node;
  Node& mark = stage.At(-120, 74).Sticker(LocalizedKey::TEXT_FULL, 112).node.Scaled(0);

  auto& tag = stage.At(0, -140).Sized(0, 54).Tag();
  const kit::Box line = tag.node;
  line.Icon("icons/coin", 42).node.MoveToFirst();
  m_CoinCurrentAmount = tag.Caption().SetColor(kit::kGold);
  m_CoinMax = line.Label({}, kit::Inked(26, kWhite));

  // The win screen waits for OnAnimationEnd, so each of the three endings raises it.
  m_Animator = root.Add<ClipMachine>();
  m_Animator->Add("Spawn", kSpawnTime)
      .Scale(stage, {{0, 0}, {kSpawnTime, 1, Ease::OutBack}})
      .Event(0, Sound("Piggy bank result spawn"));

  Clip& pour = m_Animator->Add("Pour", kPourTime);
  AddPour(pour, coins, piggy);
  pour.Event(0, Sound("Piggy bank result pouring coin"))
      .Event(kFallTime, Bind(&PiggyBank::OnTextStartRun))
      .Event(kPourTime, Bind(&PiggyBank::OnAnimationEnd));

  Clip& toFull = m_Animator->Add("PourToFull", kPourTime + kCheerTime);
  // AddPour keys the piggy's scale, AddCheer its height and turn, so both can share a clip without
  // competing for a value.
  AddPour(toFull, coins, piggy);
  AddCheer(toFull, kPourTime, piggy, mark);
  toFull.Event(0, Sound("Piggy bank result pouring coin to full"))
      .Event(kFallTime, Bind(&PiggyBank::OnTextStartRun))
      .Event(kPourTime, [this] { kit::Burst(node, 380); })
      .Event(toFull.Length(), Bind(&PiggyBank::OnAnimationEnd));

  Clip& full = m_Animator->Add("Full", kCheerTime);
  AddCheer(full, 0, piggy, mark);
  full.Event(0, Sound("Piggy bank result pouring coin full")).Event(kCheerTime, Bind(&PiggyBank::OnAnimationEnd));

  m_Animator->PlayOnEnable("Spawn");
  m_Animator->From("Spawn").To("Full").When("Fulled").AtEnd();
  m_Animator->From("Spawn").To("PourToFull").When("WillFull").AtEnd();
  m_Animator->From("Spawn").To("Pour").AtEnd();
}

}  // namespace velmora
