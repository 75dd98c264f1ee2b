/*
 * Switches the game between the remote values and one of the shipped groups, and lists the
 * resulting values. The choice lives in one field of the user's record, a_b_group: unset or empty
 * means remote, anything else is a group's name. The toggle and the group buttons both write that
 * field and then call UpdateData.
 */
#include "devtools/debug/debug_remote_controller.h"

#include "config/registry/so_manager.h"
#include "config/remote/remote_manager.h"
#include "core/user.h"
#include "services/publisher/publisher.h"
#include "ui/kit/widgets.h"
#include "ui/screens/screen_manager.h"
#include "ui/widgets/switch_toggle_velmora.h"

namespace velmora {

void DebugRemoteController::OnStart() {
  m_Switch->Setup(User::data->a_b_group.value_or("").empty());
  if (RemoteManager::instance) {
    const auto& groups = RemoteManager::instance->androidLocalConfigs;
    for (std::size_t i = 0; i < groups.size(); ++i) AddGroupButton(i, groups[i].name);
  }
  Refresh();
  // Set last, so that toggle events raised during the setup above change nothing.
  m_Inited = true;
}

void DebugRemoteController::OnKeyBack() { ScreenManager::Close(); }

void DebugRemoteController::Refresh() {
  if (!RemoteManager::instance) return;
  const bool useRemote = User::data->a_b_group.value_or("").empty();
  std::string lines;
  for (const auto& [key, groupValue] : RemoteManager::instance->paramDictionary) {
    const std::string value = useRemote ? PRPAnalytics::GetStringValue(key) : RemoteManager::GetString(key, "");
    if (value.empty()) continue;
    // Keys and values come from outside, so they are never read as tags.
    lines += fmt::format("{0}: <b>{1}</b>\n", EscapeMarkup(key), EscapeMarkup(Shorten(value)));
  }
  m_AllValuesText->SetText(std::move(lines));
}

std::string DebugRemoteController::Shorten(std::string_view text) {
  if (text.size() <= kLongestValue) return std::string(text);
  // A value of 31 characters keeps its first 27 and gains three dots, 30 in all.
  return std::string(text.substr(0, kLongestValue - 3)) + "...";
}

void DebugRemoteController::OnToggleValueChanged(bool isOn) {
  // Turning the toggle off has no effect by itself; a group must be tapped.
  if (!m_Inited || !isOn) return;
  User::data->a_b_group.reset();
  UpdateData();
}

void DebugRemoteController::OnGroupButtonTap(const Node& button) {
  if (!RemoteManager::instance) return;
  const auto& groups = RemoteManager::instance->androidLocalConfigs;
  const auto index = ParseNumber<std::size_t>(button.Name());
  if (!index || *index >= groups.size()) return;
  m_Switch->Setup(false);
  User::data->a_b_group = groups[*index].name;
  UpdateData();
}

void DebugRemoteController::UpdateData() {
  // The group is set up first, so that the steps after it work with the new choice.
  RemoteManager::instance->SetupCurrentGroup();
  SOManager::instance->Refresh();
  User::Save();
  Refresh();
}

}  // namespace velmora
