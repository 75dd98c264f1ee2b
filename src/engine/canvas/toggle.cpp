/*
 * Switching, by a tap or by the setters, runs through Switch, which puts the group's other toggles
 * off before Apply changes this one. Apply stores the state, shows the matching mark and, if
 * asked, signals onChanged. The group lists its toggles and each toggle points back, so SetGroup
 * has to keep both sides in step.
 */
#include "engine/canvas/toggle.h"

namespace engine {

ToggleGroup& ToggleGroup::SetAllowAllOff(bool allow) {
  m_AllowAllOff = allow;
  return *this;
}

Handle<Toggle> ToggleGroup::Selected() const {
  const auto found = std::ranges::find_if(m_Toggles, [](const auto& toggle) { return toggle && toggle->IsOn(); });
  return found == m_Toggles.end() ? nullptr : *found;
}

// Calls Apply directly, because Switch would refuse to leave none on while m_AllowAllOff is false.
void ToggleGroup::SwitchAllOff() {
  if (const auto selected = Selected()) selected->Apply(false, true);
}

Toggle& Toggle::SetMarks(NodeRef whenOn, NodeRef whenOff) {
  m_OnMark = whenOn;
  m_OffMark = whenOff;
  Apply(m_On, false);
  return *this;
}

Toggle& Toggle::SetGroup(Handle<ToggleGroup> group) {
  if (m_Group) std::erase(m_Group->m_Toggles, this);
  m_Group = group;
  if (!group) return *this;
  std::erase(group->m_Toggles, nullptr);
  group->m_Toggles.emplace_back(this);
  if (m_On) SwitchOthersOff(true);
  return *this;
}

Toggle& Toggle::Switch(bool on, bool notify) {
  // Without m_AllowAllOff, a tap on the toggle that is on therefore changes nothing and signals
  // nothing.
  if (on == m_On || (!on && m_Group && !m_Group->m_AllowAllOff)) return *this;
  if (on) SwitchOthersOff(notify);
  Apply(on, notify);
  return *this;
}

void Toggle::Apply(bool on, bool notify) {
  m_On = on;
  if (m_OnMark) m_OnMark->SetActive(on);
  if (m_OffMark) m_OffMark->SetActive(!on);
  if (notify) onChanged(on);
}

void Toggle::SwitchOthersOff(bool notify) {
  if (!m_Group) return;
  // A copy: a listener may add toggles to the group.
  for (const auto& other : Handles<Toggle>(m_Group->m_Toggles)) {
    if (other && other != this && other->m_On) other->Apply(false, notify);
  }
}

}  // namespace engine
