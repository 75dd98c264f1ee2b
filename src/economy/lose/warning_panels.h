#pragma once

#include "core/prelude.h"
#include "economy/lose/lose_warning_data.h"

namespace velmora {

/// One thing that giving up a level would cost.
class WarningDetail : public Component {
 public:
  void Build(Node& root);
  void Setup(std::string str, Picture icon);
  /// The place of the panel's explanation, for an event that shows its own progress there instead.
  Node& TakeDescription();

 private:
  Handle<Label> m_Text;
  Handle<Label> m_Description;
  Handle<Image> m_TokenIcon;
};

/// The strip on which a popup shows, one after another, the event progress that giving up would cost. It stays hidden
/// while there is none.
class WarningPanels : public Component {
 public:
  static constexpr float kHeight = 124;

  void Build(Node& root);
  /// `tokenFormat` spells the count of event tokens.
  void Init(TokenEvent tokenEvent, std::string_view tokenFormat);

  /// Brings on the next panel. False when none is left.
  bool isShowWarning(bool isImmediately = false);
  int ShownCount() const { return m_IndexWarning; }

 private:
  WarningDetail& Append(std::string text, Picture icon);

  Handles<WarningDetail> m_listWarning;
  Handle<WarningDetail> m_CurrentWarning;
  int m_IndexWarning = 0;
};

}  // namespace velmora
