/*
 * Runs a cup from the tap to its result and sets its closed, won and empty looks. A tap changes
 * the player record first: the opening is spent and the prize drawn before the lid moves. An empty
 * cup then turns the controls back on, while a prize rises and goes through its place to the
 * controller's claim popup. Motions begin with ActiveAnimator(false), so the endless rocking does
 * not pull against them.
 */
#include "collection/cinema/coffee_cinema_cup.h"

#include "collection/cinema/coffee_cinema_controller.h"
#include "core/audio_manager.h"
#include "core/localizes.h"
#include "core/user.h"
#include "ui/kit/widgets.h"
#include "ui/rewards/pack_in_game_item.h"

namespace velmora {
namespace {

constexpr Color kIntroTint = Color::Hex(0x9a9a9a);
constexpr float kIntroRise = 70;
constexpr float kPrizeRise = 30;
constexpr float kLidDrop = 90;

}  // namespace

// ---- A cup

void CinemaCupItem::SetupOpenableUI() {
  m_Nap->node.SetActive(true);
  m_Empty->SetActive(false);
  ActiveAnimator(false);
  if (m_Item) m_Item->node.SetActive(true);
  m_QuestionIcon->SetActive(true);
  m_CheckMark->SetActive(false);
}

// Needs SetupReward first, which creates m_Item. The item goes back to (0, 0) in case CoPresent
// had raised it.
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

// Leaves the model inactive and transparent at -50 + 70 = 20. RefreshTransformParent restores the
// tints and the lid, but not the model's height, alpha or active state, so whoever runs the intro
// must bring those back.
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

// Keeps an item that is already there, so a repeated call does not stack a second one. The tint is
// read as it stands, so this must not run while the intro's grey is on, or RefreshTransformParent
// would restore that grey.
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
  // The rise starts after 0.15 s and lasts 0.5 s, so this wait ends just as the prize comes to
  // rest.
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

// Undoes the SetActiveButton(false) of OnCupTap once an empty cup is open. Does nothing before
// SetupReward has recorded the slot.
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
  // A killed tween leaves the model at the tilt it had reached, so the model is set upright here.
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
  // Reset while hidden, because the next opening or PlayCloseNap reads this position as the rest
  // and would otherwise start 90 too high.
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

// With 3 prizes, an open cup whose indexReward is 1 shows the second prize, while 5 or -1 finds no
// prize and gives the empty look.
void CoffeeCinemaReward::SetupUI() {
  const CoffeeCinemaSlot& slot = User::data->coffee_cinema_slots.at(m_Index);
  const CoffeeCinemaRewardData* prize = slot.isOpen ? CoffeeCinemaData::Get().PrizeAt(slot.indexReward) : nullptr;
  m_CoffeeCinemaReward = prize ? std::optional(*prize) : std::nullopt;
  m_CoffeeCup->SetupReward(node, prize);
  if (prize) return m_CoffeeCup->SetupRewardUI();
  slot.isOpen ? m_CoffeeCup->SetupEmptyUI() : m_CoffeeCup->SetupOpenableUI();
}

void CoffeeCinemaReward::SetButtonEnabled(bool enabled) { m_Button->SetInteractable(enabled); }

void CoffeeCinemaReward::OnCupTap() {
  const UserData& user = *User::data;
  const CoffeeCinemaSlot& slot = user.coffee_cinema_slots.at(m_Index);
  if (slot.isOpen) return;
  if (user.coffee_cinema_open_quantity <= 0) {
    if (m_CoffeeCup->IsAnimatorActive()) return;
    m_CoffeeCup->PlayShake();
    ScreenManager::ShowTooltip(Localizes::Get(LocalizedKey::MESSAGE_NEED_WATCH_ADS), node.Position(), 50);
    return;
  }
  // Marks the cup open before anything moves, so a second tap during the motion stops at the
  // isOpen check.
  TakeCinemaOpening(m_Index);
  m_CoffeeCinemaController->SetActiveButton(false);
  for (const auto& other : m_CoffeeCinemaController->Slots()) other->CoffeeCup().ActiveAnimator(false);
  CollectReward();
  if (const auto button = Scenes::Find<CoffeeCinemaButton>(Inactive::Include)) button->CheckAvailableAds();
}

// The result is fixed before the motion starts. A draw of -1 finds no prize and plays as an empty
// cup.
void CoffeeCinemaReward::CollectReward() {
  const int drawn = DrawCoffeeCinemaReward(*User::data, m_Index);
  const CoffeeCinemaRewardData* prize = CoffeeCinemaData::Get().PrizeAt(drawn);
  m_CoffeeCinemaReward = prize ? std::optional(*prize) : std::nullopt;
  m_CoffeeCup->SetupReward(node, prize);
  prize ? m_CoffeeCup->PlaySuccess() : m_CoffeeCup->PlayFail();
}

void CoffeeCinemaReward::PresentPrize() {
  if (m_CoffeeCinemaReward) m_CoffeeCinemaController->OpenClaimPopup(*m_CoffeeCinemaReward, m_Index);
}
}  // namespace velmora
