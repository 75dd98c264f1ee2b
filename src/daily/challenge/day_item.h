#pragma once

#include "daily/challenge/daily_challenge_rules.h"
#include "ui/kit/widgets.h"

namespace velmora {

/// One cell of the calendar: a day of the month, or a blank before the 1st.
class DayItem : public Component {
 public:
  void Build(Node& root);

  /// Shows day `day` of the month, from 1, as its status has it.
  void Setup(int day);
  void SetupUI();
  /// A blank before the 1st.
  void SetupNotAvailableStateUI();
  DailyChallengeStatus dailyChallengeStatus() const { return DayStatus(m_Index); }
  bool IsDayInMonth() const { return m_IsDayInMonth; }
  int Index() const { return m_Index; }
  void ChangeToCompleteState();
  void ChangeToFailState();
  void OnDayItemTap();

 private:
  int m_Index = 0;
  bool m_IsDayInMonth = false;
  Handle<kit::PushButton> m_Button;
  Handle<Image> m_Background;
  Handle<Label> m_DateText;
  Handle<Node> m_CheckmarkIcon, m_XIcon, m_ReadyGlow;
  Handle<Group> m_CanvasGroup;
  Handle<ClipPlayer> m_DayItemAnimator;
};

}  // namespace velmora
