#pragma once

#include "home/profile/profile_customize_data.h"
#include "ui/kit/widgets.h"

namespace velmora {

class LocalizedKeyText;

/// One avatar, frame or badge of the edit page, which the player switches on to wear it. A locked one says what it
/// takes: a level, a price, a video or an event.
class ProfileCustomizeToggleItem : public Component {
 public:
  using CustomizeSelectCallback = std::function<void(const ProfileCustomizeData& item, bool isOn)>;

  static constexpr Vec2 kSize{208, 250};
  /// Of the grids that hold the items; a tooltip leans away from the edges.
  static constexpr int kColumns = 3;

  void Build(Node& root);
  /// The item joins the toggle group of its parent.
  void Setup(const ProfileCustomizeData& item, CustomizeSelectCallback onSelect);
  void Refresh();

  Toggle& Choice() const { return *m_Toggle; }
  const ProfileCustomizeData& Data() const { return m_Data; }

  void OnToggleValueChanged(bool value);
  void BuyButtonTap();
  /// Shows the item unlocked, and picks it.
  void ShowUnlocked();
  void OnTooltipButtonTap();

 private:
  Handle<Toggle> m_Toggle;
  Handle<Node> m_Picture;
  Handle<Image> m_Icon;
  Handle<Node> m_RequireLevel;
  Handle<LocalizedKeyText> m_RequireLevelText;
  Handle<Node> m_NewLabel;
  Handle<kit::PushButton> m_BuyButton;
  Handle<kit::PushButton> m_VideoButton;
  Handle<Node> m_Locked;
  Handle<Node> m_TooltipButton;
  Handle<Node> m_BalloonRoot;

  ProfileCustomizeData m_Data;
  CustomizeSelectCallback m_OnSelect;
};

}  // namespace velmora
