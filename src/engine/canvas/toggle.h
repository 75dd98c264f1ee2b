#pragma once

#include "engine/canvas/pointer.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on. The old one hears that it is off before the new one hears that it is on.
class ToggleGroup : public Component {
 public:
  // Whether the one that is on may be switched off, leaving none.
  explicit ToggleGroup(bool allowAllOff = false) : m_AllowAllOff(allowAllOff) {}

  ToggleGroup& SetAllowAllOff(bool allow);
  // The one that is on, if any.
  Handle<Toggle> Selected() const;
  void SwitchAllOff();

 private:
  friend class Toggle;

  Handles<Toggle> m_Toggles;
  bool m_AllowAllOff;
};

// A control that a tap switches on or off.
class Toggle : public Control<Toggle> {
 public:
  explicit Toggle(bool on = false) : m_On(on) {}

  // Only for a real change, by a tap or by SetOn.
  Signal<bool> onChanged;

  bool IsOn() const { return m_On; }
  Toggle& SetOn(bool on) { return Switch(on, true); }
  Toggle& SetOnSilently(bool on) { return Switch(on, false); }
  // Nodes that are active only while it is on, and only while it is off.
  Toggle& SetMarks(NodeRef whenOn, NodeRef whenOff = {});
  Toggle& SetGroup(Handle<ToggleGroup> group);

 private:
  friend class ToggleGroup;

  void OnClick() override { SetOn(!m_On); }
  Toggle& Switch(bool on, bool notify);
  void Apply(bool on, bool notify);
  void SwitchOthersOff(bool notify);

  bool m_On;
  Handle<Node> m_OnMark;
  Handle<Node> m_OffMark;
  Handle<ToggleGroup> m_Group;
};

}  // namespace engine
