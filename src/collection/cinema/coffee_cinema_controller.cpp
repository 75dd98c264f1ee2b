#include "collection/cinema/coffee_cinema_controller.h"

#include "config/const.h"
#include "core/audio_manager.h"
#include "core/localizes.h"
#include "core/refreshable_currency.h"
#include "core/user.h"
#include "engine/base/random.h"
#include "services/ads/ads_manager.h"
#include "services/publisher/publisher.h"
#include "ui/kit/widgets.h"
#include "ui/popups/information_controller.h"
#include "ui/rewards/pack_in_game_item.h"
#include "ui/rewards/reward_manager_v2.h"

namespace velmora {
namespace {

constexpr char kPlacement[] = "From Coffee Cinema";
constexpr Color kIntroTint = Color::Hex(0x9a9a9a);
constexpr float kIntroRise = 70;
constexpr float kRestY = -50;
constexpr float kPrizeRise = 30;
constexpr float kLidDrop = 90;
constexpr float kSwapTime = 0.7f;

bool IsVideoWorthIt() { return PRPRewardedAds::IsReady() && AdsManager::IsHighECPM(eCPMEvent::SweetCinema); }

const CoffeeCinemaRewardData* PrizeAt(int position) {
  const auto& prizes = CoffeeCinemaData::Get().rewardList;
  return position >= 0 && position < int(prizes.size()) ? &prizes[position] : nullptr;
}

}  // namespace

// ---- The home button

void CoffeeCinemaButton::Redraw() {
  node.SetActive(AdsManager::IsHighECPM(eCPMEvent::SweetCinema) || User::data->in_coffee_cinema_time);
}

void CoffeeCinemaButton::CheckAvailableAds() {
  if (IsVideoWorthIt() || User::data->coffee_cinema_open_quantity > 0) SetNotify(true);
}

void CoffeeCinemaButton::OnCoffeeCinemaButtonTap() { CoffeeCinemaController::Open(); }

// ---- A cup

void CinemaCupItem::SetupOpenableUI() {
  m_Nap->node.SetActive(true);
  m_Empty->SetActive(false);
  ActiveAnimator(false);
  if (m_Item) m_Item->node.SetActive(true);
  m_QuestionIcon->SetActive(true);
  m_CheckMark->SetActive(false);
}

void CinemaCupItem::SetupRewardUI() {
  m_RewardContainerCanvasGroup->SetAlpha(0.5f);
  if (m_Item) m_Item->node.At(0, 0).SetActive(true);
  m_CheckMark->SetActive(true);
  m_Nap->node.SetActive(false);
  m_Empty->SetActive(false);
  ActiveAnimator(false);
  m_QuestionIcon->SetActive(false);
}

void CinemaCupItem::SetupEmptyUI() {
  m_Nap->node.SetActive(false);
  m_Empty->SetActive(true);
  ActiveAnimator(false);
  m_QuestionIcon->SetActive(false);
  m_CheckMark->SetActive(false);
}

void CinemaCupItem::SetupIntroStateUI() {
  m_Nap->node.SetActive(false);
  m_Empty->SetActive(false);
  ActiveAnimator(false);
  m_QuestionIcon->SetActive(false);
  m_ModelGroup->SetAlpha(0);
  m_ModelTransform->At(0, kRestY + kIntroRise).SetActive(false);
  m_CupColorImage->SetTint(kIntroTint);
  m_Nap->SetTint(kIntroTint);
}

void CinemaCupItem::SetupReward(Handle<Node> slot, const CoffeeCinemaRewardData* prize) {
  m_ParentTransform = slot;
  if (prize && !m_Item && !prize->inGameItemList.empty()) {
    m_Item = kit::Box(*m_RewardContainer).RewardCell(110);
    m_Item->Setup(prize->inGameItemList.front());
  }
  m_OriginalColor = m_CupColorImage->Tint();
}

void CinemaCupItem::EnterChangeRewardState() { StartTask(CoPresent()); }

Routine CinemaCupItem::CoPresent() {
  if (m_Item) Tweens().MoveAnchored(m_Item->node, Axis::Y, kPrizeRise, 0.5f).Delayed(0.15f);
  co_await Seconds(0.65f);
  if (const auto slot =
          m_ParentTransform ? m_ParentTransform->Get<CoffeeCinemaReward>() : Handle<CoffeeCinemaReward>()) {
    slot->PresentPrize();
  }
}

void CinemaCupItem::RefreshTransformParent() {
  m_CupColorImage->SetTint(m_OriginalColor);
  m_Nap->SetTint(kWhite);
  if (m_ParentTransform && node.Parent() != &*m_ParentTransform) {
    node.SetParent(m_ParentTransform, Keep::LocalPose);
  }
  m_Nap->node.SetActive(true);
  m_Empty->SetActive(false);
  m_QuestionIcon->SetActive(true);
  if (m_Item) {
    m_Item->node.Destroy();
    m_Item = {};
  }
}

void CinemaCupItem::EnableButton() {
  if (!m_ParentTransform) return;
  if (const auto slot = m_ParentTransform->Get<CoffeeCinemaReward>()) {
    slot->Controller().SetActiveButton(true);
    slot->Controller().SetupButtonUI();
  }
}

void CinemaCupItem::OnStartTapRewardCup() { AudioManager::PlaySfx("OpenRewardCup"); }
void CinemaCupItem::OnStartTapEmptyCup() { AudioManager::PlaySfx("OpenEmptyCup"); }

void CinemaCupItem::StopAnim() {
  node.SetLocalScale(1);
  ActiveAnimator(false);
}

// A closed cup that may be opened rocks gently.
void CinemaCupItem::ActiveAnimator(bool active) {
  m_IsAnimatorActive = active;
  m_Wiggle.Kill();
  m_ModelTransform->Turned(0, 0, 0);
  if (active) m_Wiggle = Tweens().RotateLocal(m_ModelTransform, {0, 0, 4}, 0.35f).Looped(-1, LoopMode::Yoyo);
}

void CinemaCupItem::PlayStart() {
  ActiveAnimator(false);
  Tweens().PunchScale(m_ModelTransform, Vec3(0.12f), 0.4f).OnComplete([this] { RefreshTransformParent(); });
}

void CinemaCupItem::PlayEnd() {
  ActiveAnimator(false);
  Tweens().Scale(node, 0, 0.25f).Eased(Ease::InBack);
}

Routine CinemaCupItem::PlayCloseNap() {
  ActiveAnimator(false);
  Node& lid = m_Nap->node;
  const Vec2 rest = lid.AnchoredPosition();
  lid.At(rest.x, rest.y + kLidDrop).SetActive(true);
  Tweens().Fade(*m_RewardContainerCanvasGroup, 0, 0.2f).Delayed(0.15f);
  co_await Tweens().MoveAnchored(lid, rest, 0.25f).Eased(Ease::OutBounce);
}

void CinemaCupItem::PlayShake() {
  ActiveAnimator(false);
  Tweens().PunchRotation(m_ModelTransform, {0, 0, 12}, 0.5f);
}

void CinemaCupItem::PlaySuccess() { StartTask(CoOpen(true)); }
void CinemaCupItem::PlayFail() { StartTask(CoOpen(false)); }

Routine CinemaCupItem::CoOpen(bool isSuccess) {
  ActiveAnimator(false);
  isSuccess ? OnStartTapRewardCup() : OnStartTapEmptyCup();
  m_QuestionIcon->SetActive(false);
  Node& lid = m_Nap->node;
  const Vec2 rest = lid.AnchoredPosition();
  co_await Tweens().MoveAnchored(lid, rest + Vec2(0, kLidDrop), 0.3f).Eased(Ease::OutBack);
  lid.SetActive(false);
  lid.SetAnchoredPosition(rest);
  if (isSuccess) {
    m_RewardContainerCanvasGroup->SetAlpha(1);
    EnterChangeRewardState();
  } else {
    SetupEmptyUI();
    EnableButton();
  }
}

// ---- A place

void CoffeeCinemaReward::Setup(int index, Handle<CoffeeCinemaController> controller) {
  m_Index = index;
  m_CoffeeCinemaController = controller;
  SetupUI();
}

void CoffeeCinemaReward::SetupUI() {
  const CoffeeCinemaSlot& slot = User::data->coffee_cinema_slots.at(m_Index);
  const CoffeeCinemaRewardData* prize = slot.isOpen ? PrizeAt(slot.indexReward) : nullptr;
  m_CoffeeCinemaReward = prize ? std::optional(*prize) : std::nullopt;
  m_CoffeeCup->SetupReward(node, prize);
  if (prize) return m_CoffeeCup->SetupRewardUI();
  slot.isOpen ? m_CoffeeCup->SetupEmptyUI() : m_CoffeeCup->SetupOpenableUI();
}

void CoffeeCinemaReward::SetButtonEnabled(bool enabled) { m_Button->SetInteractable(enabled); }

void CoffeeCinemaReward::OnCupTap() {
  UserData& user = *User::data;
  CoffeeCinemaSlot& slot = user.coffee_cinema_slots.at(m_Index);
  if (slot.isOpen) return;
  if (user.coffee_cinema_open_quantity <= 0) {
    if (m_CoffeeCup->IsAnimatorActive()) return;
    m_CoffeeCup->PlayShake();
    ScreenManager::ShowTooltip(Localizes::Get(LocalizedKey::MESSAGE_NEED_WATCH_ADS), node.Position(), 50);
    return;
  }
  --user.coffee_cinema_open_quantity;
  slot.isOpen = true;
  m_CoffeeCinemaController->SetActiveButton(false);
  for (const auto& other : m_CoffeeCinemaController->Slots()) other->CoffeeCup().ActiveAnimator(false);
  CollectReward();
  if (const auto button = Scenes::Find<CoffeeCinemaButton>(Inactive::Include)) button->CheckAvailableAds();
}

void CoffeeCinemaReward::CollectReward() {
  const int drawn = DrawCoffeeCinemaReward(*User::data, m_Index);
  const CoffeeCinemaRewardData* prize = PrizeAt(drawn);
  m_CoffeeCinemaReward = prize ? std::optional(*prize) : std::nullopt;
  m_CoffeeCup->SetupReward(node, prize);
  prize ? m_CoffeeCup->PlaySuccess() : m_CoffeeCup->PlayFail();
}

void CoffeeCinemaReward::PresentPrize() {
  if (m_CoffeeCinemaReward) m_CoffeeCinemaController->OpenClaimPopup(*m_CoffeeCinemaReward, m_Index);
}

// ---- The screen

void CoffeeCinemaController::Open(ScreenOptions options) {
  ScreenManager::Add<CoffeeCinemaController>(std::move(options), &CoffeeCinemaController::Setup);
}

void CoffeeCinemaController::Setup() {
  UserData& user = *User::data;
  RepairCoffeeCinema(user);
  const bool isAllClosed = CheckAvailableOpenedCup(user, false);
  for (int i = 0; i < int(m_RewardItem.size()); ++i) m_RewardItem[i]->Setup(i, *this);
  if (isAllClosed && !user.coffee_cinema_intro_first_appear) {
    user.coffee_cinema_intro_first_appear = true;
    User::Save();
    StartRoutine(CoOpening());
    return;
  }
  SetupButtonUI();
}

void CoffeeCinemaController::SetupButtonUI() {
  const UserData& user = *User::data;
  StopTipPulse();
  const bool isAllOpen = CheckAvailableOpenedCup(user, true);
  m_RefreshPopup->node.SetActive(isAllOpen);
  if (isAllOpen) {
    m_WatchAdsButton->node.SetActive(false);
    m_TipText->node.SetActive(false);
    m_RefreshPopup->SetAlpha(0);
    for (Node& part : {std::ref(m_LabelRefreshText->node), std::ref(m_RefreshButton->node)}) {
      part.SetLocalScale(0);
      Tweens().Scale(part, 1, 0.3f).Eased(Ease::OutBack);
    }
    Tweens().Fade(*m_RefreshPopup, 1, 0.3f);
    return;
  }
  const auto closedCups = [this](bool wiggle) {
    for (int i = 0; i < int(m_RewardItem.size()); ++i) {
      if (!User::data->coffee_cinema_slots.at(i).isOpen) m_RewardItem[i]->CoffeeCup().ActiveAnimator(wiggle);
    }
  };
  if (user.coffee_cinema_open_quantity <= 0) {
    const bool canWatch = IsVideoWorthIt();
    m_WatchAdsButton->node.SetActive(canWatch);
    m_TipText->node.SetActive(!canWatch);
    m_TipText->SetText(Localizes::Get(LocalizedKey::MESSAGE_WAITING_ADS));
    return closedCups(false);
  }
  SetActiveButton(false);
  m_TipText->node.SetActive(true);
  m_TipText->SetText(Localizes::Get(LocalizedKey::MESSAGE_OPEN_CUP));
  closedCups(true);
  m_TipPulse = Tweens().Fade(*m_TipText, 0.3f, 0.5f).Eased(Ease::Linear).Looped(-1, LoopMode::Yoyo);
}

void CoffeeCinemaController::StopTipPulse() {
  m_TipPulse.Kill();
  m_TipText->SetAlpha(1);
}

void CoffeeCinemaController::SetActiveButton(bool active) {
  m_WatchAdsButton->node.SetActive(active);
  if (active) {
    m_WatchAdsGroup->SetAlpha(0);
    Tweens().Fade(*m_WatchAdsGroup, 1, 0.3f);
  }
  m_CloseButton->node.SetActive(active);
  m_TutorialButton->node.SetActive(active);
  m_TipText->node.SetActive(active);
}

void CoffeeCinemaController::SetWatchAdsButton(bool active) { m_WatchAdsButton->node.SetActive(active); }

void CoffeeCinemaController::OnWatchAdsButtonTap() {
  m_Shield->node.SetActive(false);
  ScreenManager::HideTooltip();
  // The opening is the player's even if the screen has closed by the time the video pays.
  AdsManager::ShowRewardAds(kPlacement, [screen = Handle(*this)](bool isRewarded) {
    if (!isRewarded) return;
    ++User::data->coffee_cinema_open_quantity;
    User::Save();
    if (screen) screen->SetupButtonUI();
  });
}

void CoffeeCinemaController::OpenClaimPopup(const CoffeeCinemaRewardData& prize, int slot) {
  m_RewardIndex = slot;
  RewardManagerV2::instance->ClaimMultiReward(prize, {.onClaimComplete =
                                                          [screen = Handle(*this), slot] {
                                                            RefreshableCurrency::RefreshAll();
                                                            if (!screen) return;
                                                            screen->Slots().at(slot)->SetupUI();
                                                            screen->SetActiveButton(true);
                                                            screen->SetupButtonUI();
                                                          },
                                                      .destroyTopScreen = false,
                                                      .hideTopScreen = false,
                                                      .sourceTitle = Const::COFFEE_CINEMA_NAME});
}

void CoffeeCinemaController::OnStartAnimationRandomCup() { AudioManager::PlaySfx("SpawnCup"); }

Routine CoffeeCinemaController::CoOpening() {
  SetActiveButton(false);
  m_RefreshPopup->node.SetActive(false);
  const int count = int(m_RewardItem.size());
  const int prizes = int(CoffeeCinemaData::Get().rewardList.size());
  for (int i = 0; i < count; ++i) {
    CoffeeCinemaReward& slot = *m_RewardItem[i];
    slot.SetButtonEnabled(false);
    slot.CoffeeCup().SetupReward(slot.node, i < prizes ? PrizeAt(i) : nullptr);
    slot.CoffeeCup().SetupIntroStateUI();
  }
  // The cups come down with their prizes in sight.
  co_await Seconds(0.3f);
  for (int i = 0; i < count; ++i) {
    Node& model = m_RewardItem[i]->CoffeeCup().ModelTransform();
    model.SetActive(true);
    Tweens().Fade(*model.Get<Group>(), 1, 0.2f);
    Tweens().MoveAnchored(model, Axis::Y, kRestY, 0.4f).Eased(Ease::OutBack).Delayed(0.2f);
    if (i == 2) OnStartAnimationRandomCup();
    co_await Seconds(0.1f);
  }
  co_await Seconds(1.4f);
  // The lids close over them, one by one.
  for (int i = 0; i < count; ++i) {
    m_RewardItem[i]->CoffeeCup().StartTask(m_RewardItem[i]->CoffeeCup().PlayCloseNap());
    co_await Seconds(0.1f);
  }
  co_await Seconds(0.8f);
  // And the cups change places where the player can follow them.
  std::vector<int> order(count);
  std::iota(order.begin(), order.end(), 0);
  for (int p = 0; p < count; ++p) std::swap(order[p], order[Random::Range(p, count)]);
  for (int p = 0; p < count; ++p) {
    CinemaCupItem& cup = m_RewardItem[p]->CoffeeCup();
    Node& target = m_RewardItem[order[p]]->node;
    const Vec3 local = cup.node.LocalPosition();
    cup.node.SetParent(target);
    Tweens().JumpLocal(cup.node, local, 120, kSwapTime);
  }
  co_await Seconds(kSwapTime + 0.3f);
  for (const auto& slot : m_RewardItem) slot->CoffeeCup().PlayStart();
  AudioManager::PlaySfx("RandomCupDone");
  co_await Seconds(1);

  m_CloseButton->node.SetActive(true);
  m_TutorialButton->node.SetActive(true);
  const bool canWatch = IsVideoWorthIt();
  m_Shield->node.SetActive(canWatch);
  if (canWatch) {
    m_Shield->SetAlpha(0);
    co_await Tweens().Fade(*m_Shield, 1, 0.3f);
    if (!std::exchange(User::data->coffee_cinema_tutorial_completed, true)) {
      User::Save();
      OnTutorialTap();
    }
  }
  SetupButtonUI();
  for (const auto& slot : m_RewardItem) slot->SetButtonEnabled(true);
}

void CoffeeCinemaController::OnRefreshButtonTap() {
  RefreshDataCoffeeCinema(*User::data);
  User::Save();
  StartTask(CoClosing());
}

Routine CoffeeCinemaController::CoClosing() {
  m_RefreshPopup->node.SetActive(false);
  m_WatchAdsButton->node.SetActive(false);
  m_CloseButton->node.SetActive(false);
  m_TutorialButton->node.SetActive(false);
  for (const auto& slot : m_RewardItem) slot->SetButtonEnabled(false);
  constexpr int kRow = 4;
  for (int i = int(m_RewardItem.size()) - 1; i >= 0; --i) {
    const int position = (i / kRow) % 2 == 0 ? i : i ^ 3;
    if (position < int(m_RewardItem.size())) m_RewardItem[position]->CoffeeCup().PlayEnd();
    co_await Seconds(0.05f);
  }
  co_await Seconds(0.15f);
  ScreenManager::HideTooltip();
  ScreenManager::Close(*this);
  Open({.showAnimation = "", .hideAnimation = "FadeHide"});
}

void CoffeeCinemaController::OnTutorialTap() {
  ScreenManager::HideTooltip();
  ScreenManager::Add<InformationController>(
      {.showAnimation = "FadeShow", .hideAnimation = "FadeHide", .hideTopScreen = false},
      [](InformationController& popup) { popup.Init(InformationType::CoffeeCinemaTutorial); });
}

void CoffeeCinemaController::OnKeyBack() {
  if (!AdsManager::IsHighECPM(eCPMEvent::SweetCinema) && User::data->coffee_cinema_open_quantity <= 0) {
    User::data->in_coffee_cinema_time = false;
    if (const auto button = Scenes::Find<CoffeeCinemaButton>(Inactive::Include)) button->node.SetActive(false);
  }
  ScreenManager::HideTooltip();
  ScreenManager::Close(*this);
}

void CoffeeCinemaController::OnDisable() { StopTipPulse(); }

}  // namespace velmora
