/*
 * Fills one milestone's row from its data and from the number of the last paid milestone in the
 * player record, and answers taps on its reward. Init must run first: it places the reward,
 * derives the state from the record, and then colours the two pieces of path. The state and the
 * chest kept from that call later decide which balloon a tap opens. Nothing here writes to the
 * record, so a row shows a newly paid milestone only after Init or SetupState runs again.
 */
#include "liveops/strawberry_juice/strawberry_juice_item.h"

#include "core/audio_manager.h"
#include "core/localizes.h"
#include "core/user.h"
#include "engine/base/enum_names.h"
#include "liveops/strawberry_juice/strawberry_juice_controller.h"
#include "liveops/strawberry_juice/strawberry_juice_reward_item.h"
#include "ui/kit/kit.h"
#include "ui/rewards/chest.h"
#include "ui/rewards/reward_balloon.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr Color kDone{0, 1, 0, 1};
constexpr Color kToDo{1, 0.92156863f, 0.015686275f, 1};
constexpr Color kOpenNumber = Color::Hex(0xff8fc4);
constexpr Color kDoneNumber = Color::Hex(0x3fb950);
constexpr float kChestSize = 120;

}  // namespace

void StrawberryJuiceItem::Init(const StrawberryJuiceItemData& data, int sbjItemListCount) {
  m_StrawberryJuiceItemData = data;
  m_NumOfStrawberryJuiceItem = sbjItemListCount;
  m_StrawberryJuiceRewardItem->node.SetActive(false);
  m_RewardChessParentTransform->DestroyChildren();
  // Cleared along with the node's children, since SetupState and OnItemTap take a set handle to
  // mean that this milestone shows a chest.
  m_Chest = {};
  const auto items = data.InGameItemListFillterPackCard();
  if (items.size() == 1) {
    m_StrawberryJuiceRewardItem->node.SetActive(true);
    m_StrawberryJuiceRewardItem->Setup(items.front());
  } else if (const std::string chest = StrawberryJuiceEventData::Get().sbjData.ChestFor(items.size()); !chest.empty()) {
    m_Chest = kit::Box(*m_RewardChessParentTransform).Chest(chest, kChestSize);
    m_Chest->onChestTap = Bind([this](Chest&) { OnItemTap(); });
  }
  m_Amount->SetText(std::to_string(data.collectCondition));
  // Milestones count from 0 and the record holds the last one paid, -1 when there is none. With 1
  // paid, milestones 0 and 1 are claimed, 2 is next and 3 stays locked.
  const int paid = User::data->current_strawberry_juice_milestone;
  SetupState(paid >= data.milestoneId       ? StrawberryJuiceItemState::Claimed
             : paid + 1 == data.milestoneId ? StrawberryJuiceItemState::NextToClaim
                                            : StrawberryJuiceItemState::NotClaimable);
  SetProgressSideBar();
}

// Must follow the choice of reward in Init, because the chest is opened or closed here. A single
// item has no chest and only fades when claimed.
void StrawberryJuiceItem::SetupState(StrawberryJuiceItemState state) {
  m_StrawberryJuiceItemState = state;
  m_ParticleNextToClaim->SetActive(state == StrawberryJuiceItemState::NextToClaim);
  m_RewardGroup->SetAlpha(state == StrawberryJuiceItemState::Claimed ? 0.35f : 1);
  m_IndexBG->SetTint(state == StrawberryJuiceItemState::Claimed ? kDoneNumber : kOpenNumber);
  if (m_Chest) state == StrawberryJuiceItemState::Claimed ? m_Chest->SetOpenedState() : m_Chest->SetClosedState();
  m_Checkmark->SetActive(state == StrawberryJuiceItemState::Claimed);
  m_LockObject->SetActive(state == StrawberryJuiceItemState::NotClaimable);
}

void StrawberryJuiceItem::SetProgressSideBar() {
  const int id = m_StrawberryJuiceItemData.milestoneId;
  m_TextIndex->SetText(std::to_string(id + 1));
  m_ProgressPrev->node.SetActive(id != 0);
  m_ProgressNext->node.SetActive(id + 1 != m_NumOfStrawberryJuiceItem);
  const int paid = User::data->current_strawberry_juice_milestone;
  // Neighbouring rows each draw half of the path between them, so both tests must agree. With 1
  // paid, row 1 has a done upper half (1 <= 1) and an unfinished lower half (1 < 1 fails), which
  // matches row 2's upper half (2 <= 1 fails).
  m_ProgressPrev->SetTint(id <= paid ? kDone : kToDo);
  m_ProgressNext->SetTint(id < paid ? kDone : kToDo);
}

void StrawberryJuiceItem::OnItemTap() {
  AudioManager::PlayButtonTapSfx();
  // Tested before the chest, so that a claimed chest reports that it is claimed instead of
  // previewing its items.
  if (m_StrawberryJuiceItemState == StrawberryJuiceItemState::Claimed) {
    return OpenMessageBalloon(Localizes::Get(LocalizedKey::TEXT_SEASON_PASS_ITEM_CLAIMED));
  }
  if (m_Chest) return OpenRewardBalloon();
  OpenMessageBalloon(Format(Localizes::Get(LocalizedKey::TEXT_STRAWBERRY_JUICE_INTRODUCTION),
                            StrawberryJuiceItemsText(m_StrawberryJuiceItemData.collectCondition)));
}

void StrawberryJuiceItem::OpenRewardBalloon() {
  // Placed relative to the reward zone first, then handed to the top screen, so the balloon is no
  // longer a child of this row.
  Node& spot = m_RewardZone->Child("Preview").At(0, 80);
  spot.Build<RewardBalloon>().Init(m_StrawberryJuiceItemData.InGameItemListFillterPackCard());
  spot.SetParent(ScreenManager::Top());
}

void StrawberryJuiceItem::OpenMessageBalloon(const std::string& text) {
  Node& spot = m_RewardZone->Child("Message").At(0, 100);
  spot.Build<MessageBallon>().Init(text);
  spot.SetParent(ScreenManager::Top());
}

}  // namespace velmora
