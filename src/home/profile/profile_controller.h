#pragma once

#include "home/profile/profile_achievement_data.h"
#include "ui/screens/screen_controller.h"

namespace velmora {

class LocalizedKeyText;
class LocalizedText;
class PiggyFigure;

/// One entry of the achievements: an icon, what it counts and the player's figure.
class AchievementItem : public Component {
 public:
  static constexpr Vec2 kSize{328, 130};

  void Build(Node& root);
  void Setup(const AchievementData& entry);

 private:
  Handle<Image> m_Icon;
  Handle<LocalizedText> m_Title;
  Handle<Label> m_Value;
  Handle<LocalizedKeyText> m_ValueText;
  Handle<PiggyFigure> m_Piggy;
};

/// A titled section of the achievements.
class AchievementContainer : public Component {
 public:
  void Build(Node& root);
  void Setup(const ProfileAchievementData::Section& section);

 private:
  Handle<Node> m_ItemContainer;
  Handle<LocalizedText> m_Title;
};

/// The player's profile: the avatar, the name and the achievements. The edit page opens from its avatar.
class ProfileController : public Component, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "Profile";
  static constexpr std::string_view PROFILE_SCREEN_NAME = NAME;

  void Build(Node& root);
  /// `onClose` runs whenever the page goes out of sight.
  void Init(Callback onClose);
  void SetupAchievement();
  void OnKeyBack() override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Handle<Node> m_Notify;
  Handle<Node> m_Content;
  Callback m_OnClose;
};

}  // namespace velmora
