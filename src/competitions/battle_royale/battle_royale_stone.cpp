/*
 * Builds one stone of the board, sets it off to the side by its index and plays its break. The
 * sprite and cup handles hang under m_Stone, while the platform and fall places hang under the
 * root, so the wreck clip and Hide leave those two where they are. Build must run first, since the
 * other methods use the nodes it makes.
 */
#include "competitions/battle_royale/battle_royale_stone.h"

#include "ui/kit/kit.h"

namespace velmora {
namespace {

// So far to the side that the group on a stone, which spreads wider than the stone, stays inside a 720-wide board.
constexpr float kZigzag = 175;
constexpr Vec2 kStoneSize{250, 110};
constexpr std::array<Vec2, 3> kFalls{Vec2{-110, -150}, Vec2{10, -175}, Vec2{120, -145}};
constexpr std::array<float, BattleRoyaleStone::kCupHandles> kHandleX{-70, 0, 70};

}  // namespace

void BattleRoyaleStone::Build(Node& root, bool isGoal) {
  const kit::Box stone = kit::Box(root).Child("Stone", kStoneSize);
  m_Stone = stone.node;
  stone.Stretched().Sprite(isGoal ? "gold_rush/goal" : "gold_rush/stone");
  for (size_t i = 0; i < kHandleX.size(); ++i) {
    m_CupHandles.emplace_back(stone.Hidden().At(kHandleX[i], -18).Icon("icons/cup", 44).node);
  }
  if (isGoal) stone.At(0, 80).Icon("icons/chest_red", 120);
  m_Platform = kit::Box(root).At(0, 52).Child("Platform");
  for (const Vec2 fall : kFalls) m_FallPositions.emplace_back(kit::Box(root).At(fall.x, fall.y).Child("Fall"));
  m_Animator = root.Add<ClipPlayer>();
  // Rocks for 0.3 s, then sinks 160 and shrinks to 0.7 by 0.8 s.
  m_Animator->Add("Stage platform wreck", 0.8f)
      .Rotation(m_Stone, Axis::Z, {{0, 0}, {0.1f, 6}, {0.2f, -6}, {0.3f, 4}, {0.8f, 18}})
      .Anchored(m_Stone, Axis::Y, {{0, 0}, {0.3f, 0}, {0.8f, -160, Ease::InQuad}})
      .Scale(m_Stone, {{0, 1}, {0.3f, 1}, {0.8f, 0.7f}});
}

void BattleRoyaleStone::Init(int index) {
  constexpr std::array<float, 4> kSteps{kZigzag, 0, -kZigzag, 0};
  const Vec2 at = node.AnchoredPosition();
  // Index 0 gives 175, 1 gives 0, 2 gives -175, 3 gives 0, and 4 starts again. The height set by
  // the caller stays.
  node.SetAnchoredPosition({kSteps[size_t(index) % kSteps.size()], at.y});
  // Wraps as HideCupHandle does, so one index means one handle: 4 shows handle 1.
  m_CupHandles[size_t(index) % kCupHandles]->SetActive(true);
}

void BattleRoyaleStone::PlayAnimBreak() { m_Animator->Play("Stage platform wreck"); }

void BattleRoyaleStone::HideCupHandle(int index) { m_CupHandles[size_t(index) % kCupHandles]->SetActive(false); }

void BattleRoyaleStone::Hide() { m_Stone->SetActive(false); }

}  // namespace velmora
