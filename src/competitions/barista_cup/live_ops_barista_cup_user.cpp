#include "competitions/barista_cup/live_ops_barista_cup_user.h"

#include "competitions/barista_cup/barista_cup_data.h"
#include "ui/kit/kit.h"
#include "ui/rewards/reward_balloon.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

// The first three rows show their own gift; the rest of the first ten share the last.
int GiftOf(int index) { return std::min(index, kBaristaPrizes - 1); }

}  // namespace

void LiveOpsBaristaCupUser::Build(Node& root) {
  BuildRow(root, "icons/cup");
  const kit::Box reward = kit::Box(root).Named("Gift").Pinned(Anchor::Right, -168, 5).Child("Reward", Vec2(80));
  m_Reward = reward.node;
  m_Gift = reward.Stretched().Sprite({});
  reward.Stretched().TapArea(&LiveOpsBaristaCupUser::OnClickGiftBox);
}

void LiveOpsBaristaCupUser::SetUp(const BaristaCupUserData& row, int index) {
  m_Id = index;
  BaristaCupUserData shown = row;
  shown.countryId = std::max(shown.countryId, 0);
  ShowPlayer(shown);
  ShowPlace(std::to_string(row.id), index);
  m_Reward->SetActive(index < kLastPrizedPlace);
  if (index < kLastPrizedPlace)
    m_Gift->SetPicture(LiveOpsBaristaCupData::Get().giftBoxes.at(
        std::min<size_t>(GiftOf(index), LiveOpsBaristaCupData::Get().giftBoxes.size() - 1)));
}

void LiveOpsBaristaCupUser::OnClickGiftBox() {
  if (m_Id >= kLastPrizedPlace) return;
  const InGameItemData* prize = LiveOpsBaristaCupData::Get().PrizeOf(m_Id + 1);
  if (!prize) return;
  Node& top = ScreenManager::Top();
  for (const auto& old : top.FindAllInChildren<RewardBalloon>()) old->node.Destroy();
  // Made at the gift and then moved over the board, where it stays put.
  Node& spot = m_Reward->Child("Preview");
  auto& balloon = spot.Build<RewardBalloon>();
  balloon.Init(prize->InGameItemListFillterPackCard(), BalloonMode::Right);
  spot.SetParent(top);
}

}  // namespace velmora
