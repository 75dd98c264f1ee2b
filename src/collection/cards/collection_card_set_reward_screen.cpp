/*
 * Plays the two celebrations that follow a completed set. The set screen fills its slot, shows the
 * reward and, when closed on a full album, requests the grand reward screen. That screen pays
 * first and then moves through stages: the chest flies in, a tap opens it, a second tap brings the
 * badge to the centre, and closing sends the badge to the avatar. Two flags say which tap is
 * awaited and are both off while a stage is moving, and a static flag keeps a second request from
 * queueing behind a waiting one.
 */
#include "collection/cards/collection_card_set_reward_screen.h"

#include "collection/cards/card_set_slot.h"
#include "collection/cards/collection_card_home.h"
#include "collection/cards/collection_card_rules.h"
#include "config/const.h"
#include "core/audio_manager.h"
#include "core/localizes.h"
#include "core/refreshable_currency.h"
#include "core/user.h"
#include "home/home_controller.h"
#include "home/main_panel.h"
#include "home/profile/display_avatar.h"
#include "ui/kit/kit.h"
#include "ui/rewards/chest.h"
#include "ui/rewards/reward_manager_v2.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr float kShowTime = 0.3f;
constexpr float kProgressDelay = 1.2f;
constexpr float kCellDelay = 0.1f;
constexpr float kChestTime = 0.5f;
constexpr float kPromptTime = 0.2f;
constexpr float kItemTime = 0.5f;
constexpr float kLongestItemInterval = 0.1f;
constexpr float kBadgeOnChest = 0.6f;
constexpr float kFireworkDelay = 0.66f;
constexpr float kSecondFirework = 0.2f;
constexpr float kClaimTime = 0.3f;

/// Places for up to eight items, in rows over the chest, the last for the badge.
std::vector<Vec2> RewardPlaces(int count) {
  constexpr float kSpacing = 180;
  // Up to three places share one row, four make a square, and more are split over two rows with
  // the longer one first. Five places give 3 columns and 2 rows.
  const int columns = count <= 3 ? count : count == 4 ? 2 : (count + 1) / 2;
  // Rounds up. The floor of 1 keeps a count of zero from dividing by zero.
  const int rows = (count + columns - 1) / std::max(columns, 1);
  std::vector<Vec2> places;
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    // A short last row is centred by its own length. With five places the first row has x at -180,
    // 0 and 180 and y at 350, the second has x at -90 and 90 and y at 170.
    const int inRow = std::min(columns, count - row * columns);
    places.emplace_back((float(i % columns) - float(inRow - 1) / 2) * kSpacing,
                        260 + (float(rows - 1) / 2 - float(row)) * kSpacing);
  }
  return places;
}

}  // namespace

void CollectionCardSetRewardScreen::Setup(const CardSetData& set, const ProfileReward*) {
  AudioManager::PlaySfx("LevelComplete");
  // The slot starts in its state before the reward, so that GainProgress has something to animate
  // in CoProgress.
  m_CardSetSlot->SetupBeforeClaimReward(set);
  for (const Handle<Node>& part : {m_TapToClaimText, m_YourRewardText, Handle<Node>(m_PackInGameItem->node)}) {
    part->SetLocalScale(0);
  }
  if (!set.rewardList.inGameItemList.empty()) {
    m_PackInGameItem->Setup(set.rewardList.InGameItemListFillterPackCard().front());
  }
  m_CompleteTextAnim->Play("Title");
  StartRoutine(CoProgress());
}

Routine CollectionCardSetRewardScreen::CoProgress() {
  AudioManager::PlaySfx("ProgressIncrease");
  co_await Seconds(kProgressDelay);
  // GainProgress gives the seconds to wait, so the reward appears only after the slot has
  // finished.
  co_await Seconds(m_CardSetSlot->GainProgress());
  // Not awaited: the label and the reward overlap, the reward starting 0.1 s later.
  Tweens().Scale(m_YourRewardText, 1, kShowTime).Eased(Ease::OutBack);
  co_await Tweens().Scale(m_PackInGameItem, 1, kShowTime).Delayed(kCellDelay).Eased(Ease::OutBack);
  Tweens().Scale(m_TapToClaimText, 1, kShowTime);
  m_HiddenButton->SetActive(true);
}

void CollectionCardSetRewardScreen::OnKeyBack() {
  // A tap and the back key both lead here; only the first may close the screen and ask for the
  // grand reward.
  if (std::exchange(m_IsClosed, true)) return;
  RefreshableCurrency::RefreshAll();
  ScreenManager::Close(*this);
  if (GetOwnedCardCount() >= GetTotalCard()) CollectionCardGrandRewardScreen::Request(false);
}

bool CollectionCardGrandRewardScreen::PayGrandReward(const ProfileReward& reward) {
  return PayCollectionGrandReward(reward);
}

void CollectionCardGrandRewardScreen::Request(bool behindHomeGate) {
  // Every set-reward screen on a full album and every home entry may ask; one screen is shown, and pays once.
  if (s_IsRequested || !IsGrandRewardDue()) return;
  // The reward depends on when the run was joined. The flag is set only after one is found, so a
  // run without a reward does not block later requests.
  const ProfileReward* reward = CollectionCardData::Get().GrandRewardOfRun(User::data->collection_card_join_time);
  if (!reward) return;
  s_IsRequested = true;
  // The screen may open long after this call, so the callback carries its own copy of the reward
  // instead of the pointer.
  ScreenManager::Add<CollectionCardGrandRewardScreen>(
      {.showAnimation = "FadeShow",
       .hideAnimation = "FadeHide",
       .hasShield = false,
       .addCondition = behindHomeGate ? MainPanel::Gate() : std::function<bool()>{},
       .waitUntilNoScreen = true},
      [reward = *reward](CollectionCardGrandRewardScreen& screen) { screen.Init(reward); });
}

void CollectionCardGrandRewardScreen::Init(const ProfileReward& reward) {
  m_Reward = reward;
  // From here the payment takes over from the flag: once paid, the reward is no longer due and
  // Request turns back by itself.
  s_IsRequested = false;
  // Paid before anything moves, so that leaving in the middle of the animation costs the player
  // nothing.
  PayGrandReward(m_Reward);
  m_TapText->node.SetLocalScale(0);
  InitChest();
  StartRoutine(PlayAudioFirework());
}

void CollectionCardGrandRewardScreen::InitChest() {
  const Vec3 start = m_Chest->node.Position();
  auto path = RewardManagerV2::CalculatePath(start, m_ChestParent->Position(), PathAxis::X);
  Tweens().Scale(m_Chest, 1, kChestTime).Eased(Ease::InQuad);
  Tweens().Path(m_Chest, path, kChestTime, PathShape::CatmullRom).Eased(Ease::InQuad).OnComplete(Bind([this] {
    m_Chest->ActiveAnimator(true);
    m_Chest->SetReadyState();
    ScaleTapText(1, Ease::OutBack, LocalizedKey::TAP_TO_OPEN);
    // Set only on landing; earlier taps fall through OnHiddenButtonTap without effect.
    activeClaimChestButton = true;
  }));
}

Routine CollectionCardGrandRewardScreen::PlayAudioFirework() {
  AudioManager::PlaySfx("LevelComplete");
  co_await Seconds(kFireworkDelay);
  AudioManager::PlaySfx("Firework");
  // Counted from the first firework, so the second sounds 0.86 s after the start.
  co_await Seconds(kSecondFirework);
  AudioManager::PlaySfx("Firework");
}

void CollectionCardGrandRewardScreen::ScaleTapText(float scale, Ease ease, const TextId& text) {
  // Without a text the old wording stays, so that the prompt can shrink away still readable.
  if (!text.name.empty()) m_TapText->SetText(Localizes::Get(text));
  // A quick tap can ask for shrinking while the prompt still grows; the running tween is stopped
  // so that the two do not fight over the scale.
  Tweener::KillTarget(m_TapText->node);
  Tweens().Scale(m_TapText, scale, kPromptTime).Eased(ease);
}

void CollectionCardGrandRewardScreen::OnHiddenButtonTap() {
  if (activeClaimChestButton) {
    // Cleared before the routine starts, so a double tap cannot open the chest twice.
    activeClaimChestButton = false;
    ScaleTapText(0, Ease::OutBack);
    StartRoutine(CoOpenChest());
  } else if (activeClaimBadgeButton) {
    OnClaimBadgeHiddenButtonTap();
  }
}

Routine CollectionCardGrandRewardScreen::CoOpenChest() {
  AudioManager::PlaySfx("TapOpenChest");
  m_Chest->Open();
  co_await Seconds(Chest::kOpenTime);
  AudioManager::PlaySfx("ChestOpen");
  m_Confetti->SetActive(true);
  const auto items = m_Reward.InGameItemListFillterPackCard();
  const int count = int(items.size());
  // One place more than there are items: the last is the badge's.
  const auto places = RewardPlaces(count + 1);
  const Vec3 origin = m_Chest->RewardStartPos ? m_Chest->RewardStartPos->Position() : m_Chest->node.Position();
  for (int i = 0; i < count; ++i) {
    auto& cell = m_ItemParent->Child("Item").Build<SetCardReward>(140.f);
    cell.Setup(items[i]);
    cell.node.SetPosition(origin);
    cell.node.SetLocalScale(0);
    m_InGameItems.emplace_back(cell);
    Tweens().MoveAnchored(cell, places[i], kItemTime);
    Tweens().Scale(cell, 1, kItemTime);
    // The whole stagger stays within half a second. Four items would give 0.125 s each and are
    // held to 0.1 s; seven give about 0.07 s.
    co_await Seconds(std::min(kItemTime / float(count), kLongestItemInterval));
  }
  Node& badge = m_ItemParent->Child("Badge");
  badge.SetPosition(origin);
  badge.SetLocalScale(0);
  m_BadgeItem = badge.Build<BadgeItemReward>(220.f);
  m_BadgeItem->Setup(m_Reward.BadgePicture(), m_Reward.badgeEffectColor);
  Tweens().MoveAnchored(badge, places.back(), kItemTime);
  // The badge stops at 0.6 of its size here and reaches full size only when claimed. The wait
  // keeps the second tap from counting before it has landed.
  co_await Tweens().Scale(badge, kBadgeOnChest, kItemTime);
  ScaleTapText(1, Ease::OutBack, LocalizedKey::TAP_TO_COUNTINUE);
  activeClaimBadgeButton = true;
}

void CollectionCardGrandRewardScreen::OnClaimBadgeHiddenButtonTap() {
  AudioManager::PlaySfx("Vut");
  ScaleTapText(0, Ease::OutBack);
  activeClaimBadgeButton = false;
  for (const auto& cell : m_InGameItems) Tweens().Scale(cell, 0, kClaimTime);
  Tweens().Scale(m_Chest, 0, kClaimTime);
  // With Center as its parent, an anchored position of zero is the middle of the celebration.
  m_BadgeItem->node.SetParent(m_CenterPosition);
  Tweens().Scale(m_BadgeItem, 1, kClaimTime);
  Tweens().MoveAnchored(m_BadgeItem, Vec2(0), kClaimTime).OnComplete(Bind([this] {
    m_ContinueButton->SetActive(true);
    m_ContinueButton->SetLocalScale(0);
    Tweens().Scale(m_ContinueButton, 1, kClaimTime).Eased(Ease::OutBack);
  }));
}

void CollectionCardGrandRewardScreen::OnKeyBack() {
  if (std::exchange(m_IsClosed, true)) return;
  const Handle<DisplayAvatar> avatar = Scenes::Find<DisplayAvatar>();
  // The home panel may be inactive behind other screens, so inactive ones are searched too.
  const Handle<MainPanel> panel = Scenes::Find<MainPanel>(Inactive::Include);
  // The badge exists only once the chest has been opened. The back key can close the screen
  // sooner, and then there is nothing to fly, though the reward is already paid.
  if (avatar && m_BadgeItem) {
    if (panel) panel->ActiveBlockRayCastShield(true);
    Node& badge = m_BadgeItem->node;
    // Moved to the canvas because this screen closes below while the badge is still flying.
    badge.SetParent(ScreenManager::CanvasNode());
    m_BadgeItem->ActiveGlowBackEffect(false);
    // An avatar without a place for badges receives the flight at its own node.
    const Handle<Node> holder = avatar->BadgeParentTransform() ? avatar->BadgeParentTransform() : avatar->node;
    const float scale = m_badgeScale;
    // The flight outlives the screen: it captures handles only.
    RewardManagerV2::instance->ClaimCustomItem(badge, holder, badge.LocalScale(), Vec3(scale),
                                               {.onComplete = [avatar, panel] {
                                                 if (!avatar) return;
                                                 avatar->ActiveAuraEffect(true);
                                                 avatar->Refresh();
                                                 if (panel) {
                                                   panel->ActiveBlockRayCastShield(false);
                                                   CollectionCardHome::Refresh();
                                                 }
                                               }});
  } else {
    // No badge to fly yet: the avatar and the run catch up at once.
    if (avatar) avatar->Refresh();
    if (panel) CollectionCardHome::Refresh();
  }
  ScreenManager::Close(*this);
  RefreshableCurrency::RefreshAll();
}

}  // namespace velmora
