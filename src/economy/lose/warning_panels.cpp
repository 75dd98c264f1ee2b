/*
 * Shows, one card at a time, what the player would lose. Init makes a waiting card for each event
 * with something at stake, and each isShowWarning call swaps in the next. Its false result tells
 * the caller that no warning is left and the exit may go on.
 */
#include "economy/lose/warning_panels.h"

#include "config/registry/live_events.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kWaitingX = -550;
constexpr float kGoneX = 700;
constexpr float kLeaveTime = 0.2f;
constexpr float kArriveTime = 0.35f;

}  // namespace

void WarningDetail::Build(Node& root) {
  const kit::Box card = kit::Box(root).ListRow(root.Size().y, kit::Tone::Gold);
  m_TokenIcon = card.Icon({}, 84);
  m_Text = card.Label({}, kit::Outlined(40));
  m_Description = card.Flexible().Sized(0, 90).Label("WARNING_LOSE_ITEMS", kit::Wrapped(kit::Inked(28)));
}

Node& WarningDetail::TakeDescription() {
  // Only the label is switched off. Its node stays, so a stake can put its own description in the
  // same place.
  m_Description->SetEnabled(false);
  return m_Description->node;
}

void WarningDetail::Setup(std::string str, Picture icon) {
  m_Text->SetText(std::move(str));
  m_TokenIcon->SetPicture(icon);
}

// Hidden until Append adds a card, so no empty strip shows. The mask cuts off cards outside the
// strip, where they wait and where they go.
void WarningPanels::Build(Node& root) { root.Hidden().Add<Mask>(); }

void WarningPanels::Init(TokenEvent tokenEvent, std::string_view tokenFormat) {
  const LevelStakes level{tokenEvent.collectToken, tokenEvent.strawberryToken, tokenFormat};
  for (const EventStake* stake : LiveEvents::Stakes()) {
    std::optional<LoseStake> shown = stake->read(level);
    if (!shown) continue;
    WarningDetail& panel = Append(std::move(shown->text), shown->icon);
    if (shown->describe) shown->describe(panel.TakeDescription());
  }
}

WarningDetail& WarningPanels::Append(std::string text, Picture icon) {
  node.SetActive(true);
  auto& panel = node.Child("Warning").At(kWaitingX, 0).Sized(node.Size()).Build<WarningDetail>();
  panel.Setup(std::move(text), icon);
  m_listWarning.emplace_back(panel);
  return panel;
}

bool WarningPanels::isShowWarning(bool isImmediately) {
  if (m_IndexWarning >= std::ssize(m_listWarning)) return false;
  if (m_CurrentWarning) {
    // Stops an arrival still under way, which would pull the card back to 0 against the exit.
    Tweener::KillTarget(m_CurrentWarning->node);
    Tweens().MoveLocal(m_CurrentWarning, Axis::X, kGoneX, kLeaveTime).Eased(Ease::OutSine);
  }
  // The index moves on as a card is shown, so two cards give true, true and then false.
  m_CurrentWarning = m_listWarning[m_IndexWarning++];
  if (isImmediately) {
    m_CurrentWarning->node.SetLocalPosition(kZero);
  } else {
    Tweens().MoveLocal(m_CurrentWarning, Axis::X, 0, kArriveTime).Eased(Ease::InOutBack);
  }
  return true;
}

}  // namespace velmora
