/*
 * Runs the cup screen, from the opening shuffle through watching videos and claiming prizes to
 * starting a new set. The slots and the number of openings live in User::data, and SetupButtonUI
 * turns them into what the screen offers; it runs again after the shuffle, a rewarded video and a
 * claim. A refresh does not reset this screen but closes it and opens another, whose Setup reads
 * the new set.
 */
#include "collection/cinema/coffee_cinema_controller.h"

#include "collection/cinema/coffee_cinema_rules.h"
#include "config/const.h"
#include "core/audio_manager.h"
#include "core/localizes.h"
#include "core/refreshable_currency.h"
#include "core/user.h"
#include "engine/base/random.h"
#include "services/ads/ads_manager.h"
#include "ui/kit/widgets.h"
#include "ui/popups/information_controller.h"
#include "ui/rewards/reward_manager_v2.h"

namespace velmora {
namespace {

constexpr char kPlacement[] = "From Coffee Cinema";
constexpr float kSwapTime = 0.7f;

}  // namespace

void CoffeeCinemaController::Open(ScreenOptions options) {
  ScreenManager::Add<CoffeeCinemaController>(std::move(options), &CoffeeCinemaController::Setup);
}

void CoffeeCinemaController::Setup() {
  // Comes first, because everything below reads the saved slots.
  RepairCoffeeCinemaSet();
  const UserData& user = *User::data;
  const bool isAllClosed = CheckAvailableOpenedCup(user, false);
  for (int i = 0; i < int(m_RewardItem.size()); ++i) m_RewardItem[i]->Setup(i, *this);
  // The intro is marked as shown only when every cup is closed, since the second test is not
  // reached otherwise. CoOpening calls SetupButtonUI itself at its end, hence the early return.
  if (isAllClosed && MarkCinemaIntroShown()) {
    StartRoutine(CoOpening());
    return;
  }
  SetupButtonUI();
}

// Picks one of three states, in this order: all cups open offers the refresh, no opening left
// offers a video or a waiting text, and otherwise the player is asked to open a cup.
void CoffeeCinemaController::SetupButtonUI() {
  const UserData& user = *User::data;
  // Ends the earlier pulse and restores full alpha, or the next text could be stuck half faded.
  StopTipPulse();
  const bool isAllOpen = CheckAvailableOpenedCup(user, true);
  m_RefreshPopup->node.SetActive(isAllOpen);
  if (isAllOpen) {
    m_WatchAdsButton->node.SetActive(false);
    m_TipText->node.SetActive(false);
    m_RefreshPopup->SetAlpha(0);
    // The references make the loop work on the nodes themselves and not on copies.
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
    const bool canWatch = IsCinemaVideoWorthIt();
    m_WatchAdsButton->node.SetActive(canWatch);
    m_TipText->node.SetActive(!canWatch);
    m_TipText->SetText(Localizes::Get(LocalizedKey::MESSAGE_WAITING_ADS));
    return closedCups(false);
  }
  // Hides the close and tutorial buttons as well while an opening is waiting. It also hides the
  // tip, so the tip has to be turned on after it.
  SetActiveButton(false);
  m_TipText->node.SetActive(true);
  m_TipText->SetText(Localizes::Get(LocalizedKey::MESSAGE_OPEN_CUP));
  closedCups(true);
  // Fades down to 0.3 and back, half a second each way, until StopTipPulse kills it through this
  // handle.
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
    // A video without a reward changes nothing. Otherwise the grant comes before the redraw, which
    // reads the number of openings.
    if (!isRewarded) return;
    GrantCinemaOpening();
    if (screen) screen->SetupButtonUI();
  });
}

void CoffeeCinemaController::OpenClaimPopup(const CoffeeCinemaRewardData& prize, int slot) {
  m_RewardIndex = slot;
  RewardManagerV2::instance->ClaimMultiReward(prize, {.onClaimComplete =
                                                          [screen = Handle(*this), slot] {
                                                            // Runs even if the screen has gone, because the
                                                            // claim changes more than this screen shows.
                                                            RefreshableCurrency::RefreshAll();
                                                            if (!screen) return;
                                                            screen->Slots().at(slot)->SetupUI();
                                                            // Brings back the close and tutorial buttons.
                                                            // SetupButtonUI must follow, since this call also
                                                            // shows the video button and the tip whatever the
                                                            // state is.
                                                            screen->SetActiveButton(true);
                                                            screen->SetupButtonUI();
                                                          },
                                                      .destroyTopScreen = false,
                                                      .hideTopScreen = false,
                                                      .sourceTitle = Localizes::GetString("TITLE_COFFEE_CINEMA")});
}

void CoffeeCinemaController::OnStartAnimationRandomCup() { AudioManager::PlaySfx("SpawnCup"); }

// Shows the prizes, covers them and shuffles the cups, with fixed waits between the stages. The
// slots stay locked until the last line, so no cup can be opened on the way.
Routine CoffeeCinemaController::CoOpening() {
  SetActiveButton(false);
  m_RefreshPopup->node.SetActive(false);
  const int count = int(m_RewardItem.size());
  const int prizes = int(CoffeeCinemaData::Get().rewardList.size());
  for (int i = 0; i < count; ++i) {
    CoffeeCinemaReward& slot = *m_RewardItem[i];
    slot.SetButtonEnabled(false);
    // Slots beyond the end of the prize list get no prize: with six prizes, slot 6 gets null.
    slot.CoffeeCup().SetupReward(slot.node, i < prizes ? CoffeeCinemaData::Get().PrizeAt(i) : nullptr);
    slot.CoffeeCup().SetupIntroStateUI();
  }
  // The cups come down with their prizes in sight.
  co_await Seconds(0.3f);
  for (int i = 0; i < count; ++i) {
    Node& model = m_RewardItem[i]->CoffeeCup().ModelTransform();
    model.SetActive(true);
    Tweens().Fade(*model.Get<Group>(), 1, 0.2f);
    Tweens().MoveAnchored(model, Axis::Y, CinemaCupItem::kRestY, 0.4f).Eased(Ease::OutBack).Delayed(0.2f);
    // Played once for the whole row, as the third cup starts down.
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
  // A Fisher-Yates shuffle, in which a cup may also stay where it is. With three cups and picks 2,
  // 1, 2 the order becomes 2, 1, 0, so the outer two change places. The range must leave out
  // count, which would be past the end.
  for (int p = 0; p < count; ++p) std::swap(order[p], order[Random::Range(p, count)]);
  for (int p = 0; p < count; ++p) {
    CinemaCupItem& cup = m_RewardItem[p]->CoffeeCup();
    Node& target = m_RewardItem[order[p]]->node;
    // Read before the change of parent, so that the cup lands at the same offset in its new slot.
    const Vec3 local = cup.node.LocalPosition();
    cup.node.SetParent(target);
    Tweens().JumpLocal(cup.node, local, 120, kSwapTime);
  }
  // Outlasts the jumps by 0.3 seconds, so PlayStart begins with the cups at rest.
  co_await Seconds(kSwapTime + 0.3f);
  for (const auto& slot : m_RewardItem) slot->CoffeeCup().PlayStart();
  AudioManager::PlaySfx("RandomCupDone");
  co_await Seconds(1);

  m_CloseButton->node.SetActive(true);
  m_TutorialButton->node.SetActive(true);
  const bool canWatch = IsCinemaVideoWorthIt();
  m_Shield->node.SetActive(canWatch);
  if (canWatch) {
    m_Shield->SetAlpha(0);
    co_await Tweens().Fade(*m_Shield, 1, 0.3f);
    // Reached only when a video can be offered, so without one the tutorial is not marked as
    // shown.
    if (MarkCinemaTutorialShown()) OnTutorialTap();
  }
  SetupButtonUI();
  for (const auto& slot : m_RewardItem) slot->SetButtonEnabled(true);
}

void CoffeeCinemaController::OnRefreshButtonTap() {
  // Done before the animation, so that the screen opened at the end of CoClosing finds the new
  // set.
  StartNewCinemaSet();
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
    // Sends the cups off in a snake by turning every second row of four around. With eight slots
    // the order is 4, 5, 6, 7, 3, 2, 1, 0.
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
  // The cinema is left for good only when videos pay too little and no opening is held; in other
  // cases the screen just closes. The home button is hidden at once, and the search includes
  // inactive objects because the home screen may be switched off.
  if (!AdsManager::IsHighECPM(eCPMEvent::SweetCinema) && User::data->coffee_cinema_open_quantity <= 0) {
    LeaveCoffeeCinema();
    if (const auto button = Scenes::Find<CoffeeCinemaButton>(Inactive::Include)) button->node.SetActive(false);
  }
  ScreenManager::HideTooltip();
  ScreenManager::Close(*this);
}

// The pulse loops without end, so it has to be stopped when the screen goes.
void CoffeeCinemaController::OnDisable() { StopTipPulse(); }

}  // namespace velmora
