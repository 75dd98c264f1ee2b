/*
 * Keeps the lives popup in step with User::data and runs the ways to win lives back. The clock is
 * refreshed every frame and so are the buttons until closing begins, while the slots are replayed
 * only when the heart count changes. The coin, video and notification paths all end in
 * FlyHeartAndClose. Once m_IsClosing is set, the refill button, the video button and the back key
 * do nothing.
 */
#include "economy/lives/out_of_lives_controller.h"

#include "config/const.h"
#include "config/remote/remote_manager.h"
#include "core/localizes.h"
#include "core/string_extensions.h"
#include "core/user.h"
#include "economy/lives/heart_manager.h"
#include "economy/lives/lives_status.h"
#include "economy/lives/popup_notification_controller.h"
#include "economy/store/base_banner_manager.h"
#include "economy/store/store_location.h"
#include "services/ads/ads_manager.h"
#include "ui/kit/widgets.h"
#include "ui/rewards/reward_manager.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr float kPauseAfterRefill = 0.05f;

// Unlimited lives count as none missing, which also hides the refill button. The lower bound
// covers a count above the maximum: with a maximum of 5, 3 hearts give 2 and 6 hearts give 0.
int MissingLives() {
  return User::data->heart_unlimited ? 0 : std::max(0, HeartManager::HeartMax() - User::data->heart);
}

}  // namespace

void OutOfLivesController::Open(bool goHomeOnOK) {
  ScreenManager::Add<OutOfLivesController>({}, [goHomeOnOK](OutOfLivesController& popup) {
    popup.goHomeOnOK = goHomeOnOK;
    popup.Init();
  });
}

void OutOfLivesController::Init() {
  RefreshBanners();
  RefreshClock();
  RedrawSlots();
  RefreshButtons();
}

void OutOfLivesController::OnUpdate() {
  RefreshClock();
  if (User::data->heart != m_UserDataHeartCheck) RedrawSlots();
  // A button that left now would make the popup jump while it says goodbye.
  if (!m_IsClosing) RefreshButtons();
}

void OutOfLivesController::RefreshBanners() {
  auto& pack = m_OutOfLivesBannerManager->NewBanner<OutOfLivesPack>(Const::LIVE_PACK);
  pack.onStorePackThankYouPopupDisabled = Bind(&OutOfLivesController::RefreshBanners);
  Handles<Node> banners{pack.node};
  m_OutOfLivesBannerManager->AddEventOffers(banners, Bind(&OutOfLivesController::RefreshBanners));
  m_OutOfLivesBannerManager->RefreshBanners(banners);
}

void OutOfLivesController::RefreshClock() {
  const UserData& record = *User::data;
  const int missing = MissingLives();
  // Under unlimited lives the clock stays on and counts down that period instead. It is hidden
  // only when the row is full without it.
  m_RecoverClockAndTime->node.SetActive(record.heart_unlimited || missing > 0);
  m_RecoverClockAndTime->SetSeconds(record.heart_unlimited ? record.heart_unlimited_remain_time
                                                           : record.heart_remain_time);
  // It hangs from the slot that fills next, or from the middle one.
  const Node& slot = m_LivesStatusList.at(missing > 0 ? record.heart : HeartManager::HEART_MAX / 2)->node;
  // The offset follows the slot's own height: 62 units for a slot 100 high, about 50 for one 80
  // high. With 3 hearts and some missing, the slot is index 3, the fourth in the row.
  m_RecoverClockAndTime->node.SetPosition(slot.ToWorld({0, -0.62f * slot.Size().y, 0}));
}

void OutOfLivesController::RefreshButtons() {
  const int missing = MissingLives();
  const bool isOut = !HeartManager::HasLife();
  // Kept in a member so that a tap charges the figure on the button. Three missing lives cost 300.
  m_RefillCoinAmount = m_CoinAmoutPerLife * missing;
  m_RefillHeartAmountText->SetText(fmt::format("+{}", missing));
  m_RefillButtonText->SetText(Format(REFILL_FORMAT, Localizes::Get(LocalizedKey::BUTTON_REFILL),
                                     StringExtensions::FormatCoin(m_RefillCoinAmount)));
  m_RefillButton->node.SetActive(missing > 0);
  m_FreeLifeButton->node.SetActive(isOut && RemoteManager::GetRVFreeLife());
  m_Title->SetText(Localizes::Get(isOut ? LocalizedKey::TITLE_OUT_OF_LIVES : LocalizedKey::TITLE_LIVES));
  m_Message->SetText(Localizes::Get(User::data->heart_unlimited ? "ITEM_DESCRIPTION_INFINITY_LIVES"
                                    : missing > 0               ? "LIVES_REFILL_MESSAGE"
                                                                : "LIVES_FULL_MESSAGE"));
}

void OutOfLivesController::RedrawSlots() {
  // Noted before the pass starts, or OnUpdate would see a difference in every frame and keep
  // restarting it. The old pass is stopped first, so that two passes never drive the same slots.
  m_UserDataHeartCheck = User::data->heart;
  m_SlotPass.Stop();
  // A task, so that it outlasts a visit to the store.
  m_SlotPass = StartTask(CoDrawSlots(m_UserDataHeartCheck));
}

Routine OutOfLivesController::CoDrawSlots(int lives) {
  using enum LivesStatusState;
  // Each change is awaited, so the row fills slot by slot. With 3 lives, a maximum of 5 and 7
  // slots, indices 0 to 2 become Active, 3 and 4 InActive, 5 and 6 Locked. A count above the
  // maximum fills locked slots too.
  for (int index = 0; index < std::ssize(m_LivesStatusList); ++index) {
    const LivesStatusState empty = index < HeartManager::HeartMax() ? InActive : Locked;
    co_await m_LivesStatusList[index]->CoSetState(index < lives ? Active : empty);
  }
}

void OutOfLivesController::OnClickRefillLifeButton() {
  if (m_IsClosing || MissingLives() == 0) return;
  // m_IsClosing is still false on this way out, so the popup can be used again after the store.
  if (User::data->money < m_RefillCoinAmount) return StoreLocation::ShowStore("OutOfLives");
  // Set before the purchase, so that a second tap during the animation returns early instead of
  // paying again.
  m_IsClosing = true;
  HeartManager::BuyHearts(MissingLives(), m_RefillCoinAmount, "OutOfLives");
  StartTask(CoShowRefill());
}

Routine OutOfLivesController::CoShowRefill() {
  RedrawSlots();
  // Waits on a copy of the handle, because a later RedrawSlots may put another pass into the
  // member.
  co_await RoutineHandle(m_SlotPass);
  co_await Seconds(kPauseAfterRefill);
  FlyHeartAndClose();
}

void OutOfLivesController::OnClickFreeLifeButton() {
  if (m_IsClosing) return;
  // The popup may be gone when the video ends, hence the handle. The life is added before the
  // handle is tested, so an earned one is credited either way.
  AdsManager::ShowRewardAds("From OutOfLivesController", [self = Handle(this)](bool earned) {
    if (!earned) return;
    HeartManager::AddHeart("Free Life Button Click");
    if (self) self->FlyHeartAndClose();
  });
}

void OutOfLivesController::NotiRefill() {
  HeartManager::RefillForNotifications();
  FlyHeartAndClose();
}

void OutOfLivesController::FlyHeartAndClose() {
  // The video and notification paths arrive here with the flag still unset.
  m_IsClosing = true;
  RewardManager::instance->ClaimLive(node);
  ScreenManager::Close(*this);
}

void OutOfLivesController::OnKeyBack() {
  if (m_IsClosing) return;
  if (!HeartManager::HasLife() && !User::data->hasReceivedTurnOnNotiRefill) {
    // The back key can come again before the question is up, and the gift is given once.
    if (ScreenManager::TakesInput()) PopupNotificationController::Open(Bind(&OutOfLivesController::NotiRefill));
  } else if (goHomeOnOK && !User::data->heart_unlimited) {
    // The lose screen opens the popup with goHomeOnOK. With unlimited lives there is no need to go
    // home, and the popup just closes.
    ScreenManager::Load("Home");
  } else {
    ScreenManager::Close(*this);
  }
}

}  // namespace velmora
