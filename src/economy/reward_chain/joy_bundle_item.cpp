/*
 * Shows one step of the reward chain and carries out its claim. SetupItem stores the step and its
 * chain, then sets the type and the state, which redraw the lock, the button and the reward. A tap
 * on a claimable step leads to a purchase, a video or a free claim; the record changes first, and
 * only then does ClaimRewardAnim switch the look and start CoClaim, which ends by calling
 * OnJoyBundleFinishClaim. Purchases arrive by way of the overrides of IAPItemBase at the end.
 */
#include "economy/reward_chain/joy_bundle_item.h"

#include "core/audio_manager.h"
#include "core/localizes.h"
#include "core/refreshable_currency.h"
#include "core/user.h"
#include "economy/reward_chain/joy_bundle_rules.h"
#include "platform/billing.h"
#include "services/ads/ads_manager.h"
#include "ui/kit/kit.h"
#include "ui/rewards/chest.h"
#include "ui/rewards/reward_balloon.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr float kChestSize = 190;
constexpr float kCellSize = 120;
constexpr float kCellInterval = 0.1f;
constexpr float kAfterCells = 0.5f;
constexpr float kCellShift = 40;
constexpr float kCellRise = 110;
constexpr float kCellTime = 0.9f;
constexpr float kCheckPunch = 1.4f;
constexpr float kCheckPunchTime = 0.5f;
constexpr float kLockOpenTime = 0.45f;
constexpr Vec2 kBalloonLift{0, 80};
constexpr Color kGreyedIcon{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void JoyBundleRewardItem::ChangeState(bool active) { ItemIcon().SetTint(active ? kWhite : kGreyedIcon); }

// The cell swells for 0.2 seconds, then rises and fades together for 0.9, so it is gone after
// about 1.1 seconds. It owns its end: the last callback destroys the node, and no one else has to
// clean up.
void JoyBundleRewardItem::PlayClaimed(float shift) {
  node.At(shift, 0);
  const Handle<Group> group = node.GetOrAdd<Group>();
  Tweens()
      .Chain()
      .Append(Tweens().Scale(node, 1.15f, 0.2f).Eased(Ease::OutBack))
      .Append(Tweens().MoveAnchored(node, Axis::Y, kCellRise, kCellTime).Eased(Ease::OutCubic))
      .Join(Tweens().Fade(group, 0, kCellTime).Eased(Ease::InQuad))
      .OnComplete(Bind(&JoyBundleRewardItem::OnBlurAnimationEnds));
}

void JoyBundleRewardItem::OnBlurAnimationEnds() { node.Destroy(); }

void JoyBundleItem::SetupItem(const JoyBundleItemData& step, std::shared_ptr<const JoyBundleData> chain) {
  m_JoyBundleItemData = step;
  m_Chain = std::move(chain);
  node.SetActive(true);
  // The type goes before the state, because SetItemState chooses the button's text and tone by
  // m_JoyBundleItemType.
  SetItemType(step.joyBundleItemType);
  SetItemState(step.joyBundleItemState());
}

void JoyBundleItem::SetItemType(JoyBundleItemType type) {
  m_JoyBundleItemType = type;
  m_CostText->SetText(Localizes::Get(LocalizedKey::BUTTON_FREE));
  if (type == JoyBundleItemType::IAP) {
    Setup(m_JoyBundleItemData.iapId);
    // The widget stays where it is, and plays the claim itself.
    m_IsOverrideOnPurchaseSuccess = true;
  }
  if (type == JoyBundleItemType::Ads) ShowCost(LocalizedKey::BUTTON_FREE);
}

void JoyBundleItem::ShowCost(LocalizedKey key) {
  const std::string text = Localizes::Get(key);
  m_CostText->SetText(m_JoyBundleItemType == JoyBundleItemType::Ads ? Format(TEXT_WITH_ADS_FORMAT, text) : text);
}

void JoyBundleItem::SetItemState(JoyBundleItemState state) {
  // The former state decides whether the lock opens with an animation or is just hidden. A new
  // widget starts as NotClaimable, so a first setup as Claimable plays the opening too.
  const JoyBundleItemState previous = std::exchange(m_JoyBundleItemState, state);
  m_PingPongScale->SetEnabled(false);
  node.SetLocalScale(1);
  // The widget can be set up again while its lock is still opening. The tweens are stopped before
  // scale and alpha are reset, or they could go on to change the fresh values.
  Tweener::KillTarget(*m_LockObject);
  Tweener::KillTarget(*m_LockOnObject);
  m_LockObject->SetActive(true);
  m_LockObject->SetLocalScale(1);
  m_LockObject->Get<Group>()->SetAlpha(1);
  m_LockOnObject->SetActive(false);
  for (const auto& background : m_BackgroundObjArray) background->SetActive(false);
  if (m_Chest) m_Chest->SetOpenedState();

  switch (state) {
    case JoyBundleItemState::Claimable:
      if (m_Chest) m_Chest->SetReadyState();
      // A purchase step keeps its price on the button, where the others say that they can be
      // claimed.
      if (m_JoyBundleItemType != JoyBundleItemType::IAP) ShowCost(LocalizedKey::BUTTON_CLAIM);
      SetActiveLook(true);
      m_PingPongScale->SetEnabled(true);
      previous == JoyBundleItemState::NotClaimable ? PlayLockOpen() : m_LockObject->SetActive(false);
      break;
    case JoyBundleItemState::NotClaimable:
      if (m_Chest) {
        m_Chest->SetClosedState();
        m_Chest->SetReadyState();
      }
      SetActiveLook(false);
      m_LockOnObject->SetActive(true);
      m_LockOffObject->SetActive(false);
      m_LockOnObject->SetLocalScale(1);
      break;
    case JoyBundleItemState::Claimed:
      if (m_Chest) m_Chest->SetOpenedState();
      SetActiveLook(false);
      // This goes for each type, so a bought step loses its price here.
      ShowCost(LocalizedKey::BUTTON_CLAIMED);
      m_LockObject->SetActive(false);
      break;
  }
  m_ClaimedShield->SetActive(state == JoyBundleItemState::Claimed);
  m_ClaimCheckmark->SetActive(state == JoyBundleItemState::Claimed);
  // Comes last, because it draws the reward by the m_JoyBundleItemState and the step that are now
  // in place.
  SetupDisplay();
}

void JoyBundleItem::SetActiveLook(bool active) {
  // SetItemState has hidden both backgrounds before this, so just the chosen one shows.
  m_BackgroundObjArray[active ? 1 : 0]->SetActive(true);
  const kit::Tone tone = m_JoyBundleItemType == JoyBundleItemType::Ads ? kit::Tone::Video : kit::Tone::Go;
  m_ClaimButton->SetTone(active ? tone : kit::Tone::Neutral);
}

// The lock shakes for 0.45 * 0.6 = 0.27 seconds, then shrinks and fades for 0.45, about 0.72 in
// all. It ends hidden, small and clear, and SetItemState restores its scale and alpha the next
// time.
void JoyBundleItem::PlayLockOpen() {
  m_LockOnObject->SetActive(false);
  m_LockOffObject->SetActive(true);
  Group& lock = *m_LockObject->Get<Group>();
  Tweens()
      .Chain()
      .Append(Tweens().PunchScale(m_LockObject, Vec3(0.35f), kLockOpenTime * 0.6f))
      .Append(Tweens().Scale(m_LockObject, 0.4f, kLockOpenTime).Eased(Ease::InBack))
      .Join(Tweens().Fade(lock, 0, kLockOpenTime))
      .OnComplete([lock = m_LockObject] { lock->SetActive(false); });
}

void JoyBundleItem::SetupDisplay() {
  m_JoyBundleRewardItem->node.SetActive(false);
  // The old chest goes before a new one is built, and m_Chest is cleared with it, so that
  // OnItemTap finds no chest on a step with a single item.
  m_RewardChessParentTransform->DestroyChildren();
  m_Chest = {};
  const int value = m_JoyBundleItemData.MeasureRewardValue();
  const auto items = m_JoyBundleItemData.InGameItemListFillterPackCard();
  if (value == 0) {
    // The value counts the whole item list, while the cell shows the filtered one, which can be
    // empty even so. The step then shows no reward picture.
    if (items.empty()) return;
    m_JoyBundleRewardItem->node.SetActive(true);
    m_JoyBundleRewardItem->Setup(items.front());
    m_JoyBundleRewardItem->ChangeState(m_JoyBundleItemState != JoyBundleItemState::Claimed);
    return;
  }
  const auto& chests = m_Chain->chestObjectList;
  // The list must have an entry for each value in use: a step of five items has the value 3 and
  // takes chests[2]. With a shorter list the step stays without a chest.
  if (value > int(chests.size())) return Log::Error("Reward chain: a chain has no chest {}", value);
  m_Chest = kit::Box(*m_RewardChessParentTransform).Chest(chests[value - 1], kChestSize);
  m_Chest->onChestTap = Bind([this](Chest&) { OnItemTap(); });
  if (m_JoyBundleItemState == JoyBundleItemState::Claimed) return m_Chest->SetOpenedState();
  m_Chest->SetReadyState();
}

void JoyBundleItem::TryClaimItem() {
  // A tap on a locked or a claimed step ends here, before any video or purchase starts.
  if (m_JoyBundleItemState != JoyBundleItemState::Claimable) return;
  switch (m_JoyBundleItemType) {
    case JoyBundleItemType::IAP: return PurchaseItem();
    case JoyBundleItemType::Ads: return OnAdsClickButton();
    case JoyBundleItemType::Free: return ClaimReward();
  }
}

void JoyBundleItem::OnAdsClickButton() {
  // A video that has been watched pays, whatever has become of the screen meanwhile.
  const auto onResult = [step = m_JoyBundleItemData, stepCount = m_Chain->StepCount(),
                         eventId = User::data->joy_bundle_event_id, widget = Handle(this)](bool rewarded) {
    // The event id was taken when the video started, so a reward from one window cannot claim a
    // step in the next. The claim itself comes last and can still refuse, and then nothing is
    // shown.
    if (!rewarded || User::data->joy_bundle_event_id != eventId || !ClaimJoyBundleStep(step, stepCount)) return;
    RefreshableCurrency::RefreshAll();
    // The widget may be gone or may show another step by now. The step is claimed all the same,
    // just without the animation.
    if (widget && widget->m_JoyBundleItemData.milestoneIndex == step.milestoneIndex) widget->ClaimRewardAnim();
  };
  AdsManager::ShowRewardAds("From JoyBundle", onResult);
}

void JoyBundleItem::ClaimReward() {
  // A refused claim leaves the widget as it was, so the look follows the record.
  if (!ClaimJoyBundleStep(m_JoyBundleItemData, m_Chain->StepCount())) return;
  RefreshableCurrency::RefreshAll();
  ClaimRewardAnim();
}

void JoyBundleItem::ClaimRewardAnim() {
  SetItemState(JoyBundleItemState::Claimed);
  kit::Burst(*m_ClaimParticle, 300);
  Tweens().PunchScale(m_ClaimCheckmark, Vec3(kCheckPunch), kCheckPunchTime, {.vibrato = 10, .elasticity = 1});
  // It runs on a hidden screen too, so that the chain moves on once the screen is back.
  StartTask(CoClaim());
}

// Sends the items up one after another and then reports the end. With three items the wait is 3 *
// 0.1 + 0.5 = 0.8 seconds, so the report comes while the last cells are still rising; with none it
// comes after 0.5.
Routine JoyBundleItem::CoClaim() {
  const auto items = m_JoyBundleItemData.InGameItemListFillterPackCard();
  for (size_t i = 0; i < items.size(); ++i) {
    auto& cell = kit::Box(*m_RewardParent).Child("Claimed", Vec2(kCellSize)).Build<JoyBundleRewardItem>(kCellSize);
    cell.Setup(items[i]);
    // A single item rises in the middle. Several take turns, starting at the left: items 0, 1 and
    // 2 get the shifts -40, 40 and -40.
    const float shift = items.size() < 2 ? 0 : (i % 2 == 1 ? kCellShift : -kCellShift);
    cell.PlayClaimed(shift);
    co_await Seconds(kCellInterval);
  }
  co_await Seconds(kAfterCells);
  if (OnJoyBundleFinishClaim) OnJoyBundleFinishClaim();
}

void JoyBundleItem::OnItemTap() {
  AudioManager::PlayButtonTapSfx();
  if (!m_Chest) return;
  // The spot is placed relative to the chest first and then moved under the top screen, so the
  // balloon does not stay a part of the chest's node.
  Node& spot = m_Chest->node.Child("Preview").At(kBalloonLift);
  auto& balloon = spot.Build<RewardBalloon>();
  balloon.Init(m_JoyBundleItemData.InGameItemListFillterPackCard());
  spot.SetParent(ScreenManager::Top());
}

// A step that is not next counts as sold out, which keeps it from being sold before its turn or a
// second time.
bool JoyBundleItem::IsSoldOut() const { return IAPItemBase::IsSoldOut() || !m_JoyBundleItemData.claimable(); }

// The change takes copies of the step, the length and the event id as they are when it is asked
// for. It does not touch the widget, so it can run after the widget is gone.
Callback JoyBundleItem::GetRecordChange() const {
  return [step = m_JoyBundleItemData, stepCount = m_Chain->StepCount(), eventId = User::data->joy_bundle_event_id] {
    ClaimBoughtJoyBundleStep(step, stepCount, eventId);
  };
}

void JoyBundleItem::OnPurchaseSuccess() {
  // The grant comes first, so that the counters show what it brought.
  IAPItemBase::OnPurchaseSuccess();
  RefreshableCurrency::RefreshAll();
  // The record change has run before the completion, so the record tells whether the step was
  // really claimed. If it was not, the widget keeps its look and the chain does not move on from
  // here.
  if (m_JoyBundleItemData.claimed()) ClaimRewardAnim();
}

void JoyBundleItem::TrackingIAPSucess() {
  ReportSale({.shopId = "RewardChain", .shopName = "reward_chain", .sourceButton = "reward_chain_chest"});
}

}  // namespace velmora
