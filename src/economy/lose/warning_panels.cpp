#include "economy/lose/warning_panels.h"

#include "boosters/hud/token_status.h"
#include "core/user.h"
#include "liveops/event_manager.h"
#include "liveops/strawberry_juice/strawberry_juice_progress_bar.h"
#include "liveops/win_streak/win_streak_rules.h"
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
  m_Description->SetEnabled(false);
  return m_Description->node;
}

void WarningDetail::Setup(std::string str, Picture icon) {
  m_Text->SetText(std::move(str));
  m_TokenIcon->SetPicture(icon);
}

void WarningPanels::Build(Node& root) { root.Hidden().Add<Mask>(); }

void WarningPanels::Init(TokenEvent tokenEvent, std::string_view tokenFormat) {
  if (tokenEvent.collectToken > 0 && Scenes::Find<TokenStatus>()) {
    Append(Format(tokenFormat, tokenEvent.collectToken), "icons/token");
  }
  if (const int streak = WinStreakAtRisk(); streak > 0) Append(fmt::format("x{}", streak), "win_streak/drone");
  if (tokenEvent.strawberryToken > 0 && User::data->in_strawberry_juice_time &&
      EventManager::instance->GetRemainTime(InGameEventType::StrawberryJuice) > 0) {
    WarningDetail& panel = Append(fmt::format("x{}", tokenEvent.strawberryToken), "events/strawberry");
    ShowStrawberryJuiceAtStake(panel.TakeDescription(), tokenEvent.strawberryToken);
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
    Tweener::KillTarget(m_CurrentWarning->node);
    Tweens().MoveLocal(m_CurrentWarning, Axis::X, kGoneX, kLeaveTime).Eased(Ease::OutSine);
  }
  m_CurrentWarning = m_listWarning[m_IndexWarning++];
  if (isImmediately) {
    m_CurrentWarning->node.SetLocalPosition(kZero);
  } else {
    Tweens().MoveLocal(m_CurrentWarning, Axis::X, 0, kArriveTime).Eased(Ease::InOutBack);
  }
  return true;
}

}  // namespace velmora
