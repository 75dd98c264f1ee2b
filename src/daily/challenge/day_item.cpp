/*
 * Draws one calendar cell from the record. Build makes the marks once and hides them; Setup gives
 * the cell its day, and SetupUI shows the status that DayStatus works out for it. The cell stores
 * no status of its own, so the record has to change before the cell is drawn again. The two Change
 * methods add a clip on top of that look.
 */
#include "daily/challenge/day_item.h"

#include "daily/challenge/daily_challenge_controller.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kCellSize = 84;
constexpr float kUnreadyAlpha = 0.4f;
constexpr float kBlankAlpha = 0.3f;
constexpr float kMarkTime = 0.45f;

}  // namespace

void DayItem::Build(Node& root) {
  const kit::Box cell(root);
  m_CanvasGroup = root.Add<Group>();
  m_Button = cell.Named("Day").BareButton(Vec2(kCellSize), &DayItem::OnDayItemTap);
  const kit::Box face(m_Button->Face());
  m_ReadyGlow = face.Hidden().Glow(kCellSize * 1.5f, kit::kGold.WithAlpha(0.7f)).node;
  m_Background = face.Stretched().Sprite("kit/button_neutral");
  m_DateText = face.Stretched().Label({}, kit::Aligned(kit::Inked(36), TextAlign::Center));
  m_CheckmarkIcon = face.Hidden().Icon("icons/check", kCellSize * 0.8f).node;
  m_XIcon = face.Hidden().Icon("icons/cross", kCellSize * 0.7f).node;

  m_DayItemAnimator = root.Add<ClipPlayer>();
  m_DayItemAnimator->Add("Claimed", kMarkTime)
      .Scale(m_CheckmarkIcon, {{0, 2.2f}, {kMarkTime, 1, Ease::OutBack}})
      .Alpha(m_CheckmarkIcon->GetOrAdd<Group>(), {{0, 0}, {kMarkTime / 2, 1}});
  // The cross grows to 1.2 at 0.45 s, settles at 1 and has faded out at 0.9 s. Its node stays
  // active until the next SetupUI hides it.
  m_DayItemAnimator->Add("Failed", kMarkTime * 2)
      .Scale(m_XIcon, {{0, 0}, {kMarkTime, 1.2f, Ease::OutBack}, {kMarkTime * 2, 1}})
      .Alpha(m_XIcon->GetOrAdd<Group>(), {{0, 0}, {kMarkTime / 2, 1}, {kMarkTime * 1.5f, 1}, {kMarkTime * 2, 0}});
}

void DayItem::Setup(int day) {
  m_IsDayInMonth = true;
  // Days count from 1 and indexes from 0, so the 1st is index 0. The index must be set before
  // SetupUI, which looks the status up by it.
  m_Index = day - 1;
  m_DateText->SetText(std::to_string(day));
  m_Button->node.SetName(fmt::format("Day{}", day));
  SetupUI();
}

// Resets the look first and then applies the status, so that a cell which was Complete before
// keeps neither its check nor its locked button.
void DayItem::SetupUI() {
  node.SetActive(true);
  m_DateText->node.SetActive(true);
  m_DateText->SetColor(kit::kInk);
  m_Button->SetInteractable(true);
  m_CanvasGroup->SetAlpha(1);
  m_CheckmarkIcon->SetActive(false);
  m_XIcon->SetActive(false);
  m_ReadyGlow->SetActive(false);
  m_Background->SetPicture("kit/button_neutral");
  switch (dailyChallengeStatus()) {
    case DailyChallengeStatus::Unready: m_CanvasGroup->SetAlpha(kUnreadyAlpha); break;
    case DailyChallengeStatus::Ready:
      m_ReadyGlow->SetActive(true);
      m_Background->SetPicture("kit/button_gold");
      break;
    case DailyChallengeStatus::Incomplete: break;
    case DailyChallengeStatus::Complete:
      m_DateText->node.SetActive(false);
      m_Background->SetPicture("kit/button_go");
      m_CheckmarkIcon->SetActive(true);
      m_Button->SetInteractable(false);
      break;
  }
}

void DayItem::SetupNotAvailableStateUI() {
  m_IsDayInMonth = false;
  // This draws the status of whatever index the cell holds, which means nothing for a blank. The
  // lines below override it and so have to follow.
  SetupUI();
  m_IsDayInMonth = false;
  m_Button->SetInteractable(false);
  m_CanvasGroup->SetAlpha(kBlankAlpha);
  m_DateText->node.SetActive(false);
  m_CheckmarkIcon->SetActive(false);
  m_ReadyGlow->SetActive(false);
}

// Expects the day to be complete on the record already, since SetupUI picks the background and
// locks the button from there.
void DayItem::ChangeToCompleteState() {
  SetupUI();
  m_CheckmarkIcon->SetActive(true);
  m_DayItemAnimator->Play("Claimed");
}

void DayItem::ChangeToFailState() {
  m_XIcon->SetActive(true);
  m_DayItemAnimator->Play("Failed");
}

void DayItem::OnDayItemTap() {
  // Unready and Incomplete days still pass, and the calendar decides what their tap does. Outside
  // a calendar a tap does nothing.
  if (!m_IsDayInMonth || dailyChallengeStatus() == DailyChallengeStatus::Complete) return;
  if (const auto calendar = node.FindInParents<DailyChallengeController>()) calendar->OnDayItemTap(*this);
}

}  // namespace velmora
