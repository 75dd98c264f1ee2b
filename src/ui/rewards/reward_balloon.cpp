/*
 * Fills a bubble with reward cells and shows it. Every Init and InitCustomItem adds its contents
 * and ends in ShowCells, which picks the columns from m_ItemCount, the running total over all
 * fills. The grid variant changes only the column rule and the left padding of custom items.
 */
#include "ui/rewards/reward_balloon.h"

#include <array>

#include "ui/kit/kit.h"
#include "ui/rewards/pack_in_game_item.h"

namespace velmora {
namespace {

constexpr float kCellSize = 98;
constexpr Padding kPadding{22, 16, 22, 30};
constexpr float kCustomItemInset = 40;
constexpr float kClaimedAlpha = 0.7f;
constexpr int kLongestRow = 5;

}  // namespace

void RewardBalloon::Build(Node& root) {
  BuildBody();
  m_GridLayoutGroup = root.Add<GridLayout>(Vec2(kCellSize), 1, Vec2(8));
  m_GridLayoutGroup->SetPadding(kPadding.left, kPadding.top, kPadding.right, kPadding.bottom).FitContent(true, true);
  m_IconClaimed = kit::Box(root).Named("Claimed").Hidden().At(0, 8).Icon("icons/check", 88).node;
}

void RewardBalloon::Init(const std::vector<InGameItem>& items) {
  for (const auto& item : InGameItemData::ToInGameItemListFillterPackCard(items)) AddCell().Setup(item);
  ShowCells();
}

void RewardBalloon::Init(const std::vector<InGameItem>& items, bool isClaimed) {
  for (const auto& item : InGameItemData::ToInGameItemListFillterPackCard(items)) {
    // Skipped before AddCell, so that it neither takes a place nor counts towards the columns.
    if (item.type == InGameItemType::challengeMedal) continue;
    auto& cell = AddCell();
    cell.Setup(item);
    cell.node.Add<Group>(isClaimed ? kClaimedAlpha : 1);
  }
  m_IconClaimed->SetActive(isClaimed);
  // The new cells were added after the tick and would otherwise draw over it.
  m_IconClaimed->MoveToLast();
  ShowCells();
}

void RewardBalloon::Init(const std::vector<InGameItem>& items, BalloonMode mode) {
  // The arrow is placed before the cells exist, so their number is worked out ahead: those already
  // there plus the ones to come.
  CalculateOffset(m_ItemCount + int(InGameItemData::ToInGameItemListFillterPackCard(items).size()));
  SetupBallon(mode);
  Init(items);
}

void RewardBalloon::Init(const std::vector<std::pair<Picture, int>>& amounts) {
  for (const auto& [picture, amount] : amounts) AddCell().Setup(picture, amount);
  ShowCells();
}

void RewardBalloon::InitCustomItem(const Template& item, float scale) {
  Templates::Make(item, "Custom", node).SetLocalScale(scale);
  ++m_ItemCount;
  ShowCells();
}

void RewardBalloon::CalculateOffset(int count) {
  constexpr std::array kLeftOffsets{0.4f, 0.3f, 0.25f, 0.2f};
  if (count < 2) return;
  // Two cells give 0.4, three 0.3, four 0.25, and five or more 0.2; the right offset mirrors it,
  // so three cells give 0.7. Fewer than two leave the offsets as they were, 0.5 at first.
  m_OffsetLeftX = kLeftOffsets[std::min(count, kLongestRow) - 2];
  m_OffsetRightX = 1 - m_OffsetLeftX;
}

void RewardBalloon::SetupBallon(BalloonMode mode) {
  PlaceArrow(mode == BalloonMode::Left ? m_OffsetLeftX : mode == BalloonMode::Right ? m_OffsetRightX : 0.5f);
}

// No screen is wide enough for a longer row.
int RewardBalloon::ColumnsFor(int count) const { return std::min(count, kLongestRow); }

PackInGameItem& RewardBalloon::AddCell() {
  ++m_ItemCount;
  return kit::Box(node).RewardCell(kCellSize);
}

void RewardBalloon::ShowCells() {
  Hide(true);
  // An empty bubble still gets one column. The layout is rebuilt before Appear, so that the bubble
  // appears at its new size.
  m_GridLayoutGroup->SetColumns(std::max(ColumnsFor(m_ItemCount), 1));
  RebuildLayout(node);
  Appear();
}

void RewardBalloonGrid::InitCustomItem(const Template& item, float scale) {
  // Set before the base call, which rebuilds the layout with it.
  m_GridLayoutGroup->SetPadding(kCustomItemInset, kPadding.top, kPadding.right, kPadding.bottom);
  RewardBalloon::InitCustomItem(item, scale);
}

// Rounds up so that two rows are enough: six cells give three columns, seven give four, in rows of
// 4 and 3.
int RewardBalloonGrid::ColumnsFor(int count) const { return count <= kLongestRow ? count : (count + 1) / 2; }

}  // namespace velmora
