#include "ui/kit/style.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

// Whatever the shield's colour, the scene stays faintly visible behind it.
constexpr float kShieldOpacity = 0.84f;
// A scene change's cover comes in quickly, since the player has asked for the change and waits for it, and goes a
// little slower, so that the new scene is seen to arrive.
constexpr float kCoverShowTime = 0.1f;
constexpr float kCoverHideTime = 0.15f;

UnscaledAnimation& BuildCover(Node& root, Color color) {
  root.Stretched().Add<Image>(color);
  root.Add<PointerArea>();
  auto& animation = root.Add<UnscaledAnimation>();
  animation.AddStockClip("ShieldShow");
  animation.AddStockClip("ShieldHide");
  return animation;
}

UnscaledAnimation& BuildSceneCover(Node& root) {
  root.Stretched().Add<Image>(kit::kTable);
  root.Add<PointerArea>();
  auto& animation = root.Add<UnscaledAnimation>();
  const Handle<Group> group = root.GetOrAdd<Group>();
  animation.Add("ShieldShow", kCoverShowTime).Alpha(group, {{0, 0.f}, {kCoverShowTime, 1.f, Ease::OutCubic}});
  animation.Add("ShieldHide", kCoverHideTime).Alpha(group, {{0, 1.f}, {kCoverHideTime, 0.f, Ease::InQuad}});
  return animation;
}

}  // namespace

void ScreenManager::Build(Node& root) {
  root.KeepAcrossScenes();
  root.Add<Canvas>(kSortingOrder);
  m_ScreenContainer = root.Child("Screens").Stretched();
  m_TopContainer = root.Child("Top").Stretched();
  m_ScreenShieldTop = root.Child("Transparent Shield").Stretched().Hidden().Add<PointerArea>().node;
  m_ScreenLoadingContainer = root.Child("Loading Container").Stretched();
  m_SceneShield = BuildSceneCover(root.Child("Scene Shield").Hidden());
  m_SceneLoadingContainer = root.Child("Scene Loading").Stretched();
}

UnscaledAnimation& ScreenManager::BuildShield(Node& root) const {
  const Color color = m_Configuration.screenShieldColor;
  return BuildCover(root, color.WithAlpha(color.a * kShieldOpacity));
}

}  // namespace velmora
