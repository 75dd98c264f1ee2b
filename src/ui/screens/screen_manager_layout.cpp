#include "ui/kit/style.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

// Whatever the shield's colour, the scene stays faintly visible behind it.
constexpr float kShieldOpacity = 0.84f;

UnscaledAnimation& BuildCover(Node& root, Color color) {
  root.Stretched().Add<Image>(color);
  root.Add<PointerArea>();
  auto& animation = root.Add<UnscaledAnimation>();
  animation.AddStockClip("ShieldShow");
  animation.AddStockClip("ShieldHide");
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
  m_SceneShield = BuildCover(root.Child("Scene Shield").Hidden(), kit::kTable);
  m_SceneLoadingContainer = root.Child("Scene Loading").Stretched();
}

UnscaledAnimation& ScreenManager::BuildShield(Node& root) const {
  const Color color = m_Configuration.screenShieldColor;
  return BuildCover(root, color.WithAlpha(color.a * kShieldOpacity));
}

}  // namespace velmora
