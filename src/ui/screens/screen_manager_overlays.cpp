// What lies over the stack: scene changes, the loading overlay and the tooltip.

#include "ui/screens/screen_manager.h"
#include "ui/screens/tooltip_controller.h"

namespace velmora {
namespace {

// Real seconds that a scene may keep the cover up, so that one that never says it is shown is seen all the same.
constexpr double kCoverPatience = 5;
// A frame that takes longer than this is a slow one, in real seconds; the cover waits out one of them.
constexpr float kSteadyFrame = 1.f / 30;
constexpr int kSlowFramesCovered = 1;

}  // namespace

// Fills the container with the template of that key, a frame later. Empty, and logged, when that fails.
Async<Handle<Node>> ScreenManager::CoMakeOverlay(std::string name, Handle<Node> container) {
  Completion<Template> arrival;
  Templates::Request(name, arrival);
  const Template build = co_await arrival;
  Handle<Node> root;
  Guarded(name, [&] {
    if (!build) return Log::Error("there is no template {}", name);
    root = Templates::Make([build](Node& node) { build(node.Stretched()); }, name, container);
  });
  co_return root;
}

void ScreenManager::Load(std::string sceneName, Callback onSceneLoaded) {
  Log::Info("Going to the scene {}", sceneName);
  Log::Flush();
  ScreenManager& self = Instance();
  // Most requests have long been met; only one still under way is cut short.
  for (const ScreenRoutine& request : std::exchange(self.m_ScreenRoutines, {})) {
    if (!request.routine.IsRunning()) continue;
    request.routine.Stop();
    Log::Warning("VL: stopped the opening of {}", request.screenName);
  }
  self.StartRoutine(self.CoLoadScene(std::move(sceneName), std::move(onSceneLoaded)));
}

bool ScreenManager::IsChangingScene() { return Instance().m_SceneShield->node.IsActive(); }

void ScreenManager::KeepCovered(std::function<bool()> shown) { Instance().m_KeepCovered = std::move(shown); }

Routine ScreenManager::CoLoadScene(std::string sceneName, Callback onSceneLoaded) {
  const float speed = m_Configuration.screenAnimationSpeed;
  // One load on the heels of another keeps the view covered.
  const bool covered = IsChangingScene() && m_SceneShield->node.Get<Group>()->Alpha() > 0.5f;
  ++m_SceneLoads;
  const Finally uncover([this, speed] {
    if (--m_SceneLoads == 0) m_SceneShield->Play("ShieldHide", [this] { m_SceneShield->node.SetActive(false); }, speed);
  });
  m_SceneShield->node.SetActive(true);
  m_SceneShield->Play("ShieldShow", {}, speed);
  // A view that is covered already need not wait for the cover to come in.
  if (covered) {
    m_SceneShield->PauseAtBeginning("ShieldHide");
    co_await NextFrame();
  } else {
    co_await RealSeconds(m_SceneShield->Length("ShieldShow") / speed);
  }

  DestroyShield();
  DestroyAll();
  if (!m_SceneLoading && !m_Configuration.sceneLoadingName.empty()) {
    m_SceneLoading = (co_await CoMakeOverlay(m_Configuration.sceneLoadingName, m_SceneLoadingContainer)).value();
  }
  if (m_SceneLoading) m_SceneLoading->SetActive(true);

  m_KeepCovered = {};
  Completion<> loaded;
  Scenes::Load(sceneName, [loaded, onSceneLoaded] {
    loaded();
    if (onSceneLoaded) onSceneLoaded();
  });
  co_await loaded;
  co_await CoUntilShown();
  if (m_SceneLoading) m_SceneLoading->SetActive(false);
}

// The new scene's first frames build its pictures and take long: the cover stays until the scene is fit to be seen
// and one of its frames has been drawn beneath the cover, and then through one more slow frame, so that its
// fade is seen whole and not in a jump or two.
Routine ScreenManager::CoUntilShown() {
  const double since = Time::RealNow();
  const auto patient = [since] { return Time::RealNow() - since < kCoverPatience; };
  while (m_KeepCovered && !m_KeepCovered() && patient()) co_await NextFrame();
  m_KeepCovered = {};
  co_await NextFrame();
  for (int frame = 0; frame < kSlowFramesCovered && Time::RealDelta() > kSteadyFrame && patient(); ++frame) {
    co_await NextFrame();
  }
}

void ScreenManager::Loading(bool isShow, float timeout) {
  ScreenManager& self = Instance();
  self.m_LoadingRoutine.Stop();
  if (!isShow) {
    if (self.m_Loading) self.m_Loading->SetActive(false);
  } else if (!self.m_Configuration.loadingName.empty()) {
    self.m_LoadingRoutine = self.StartRoutine(self.CoShowLoading(timeout));
  }
}

Routine ScreenManager::CoShowLoading(float timeout) {
  if (!m_Loading) m_Loading = (co_await CoMakeOverlay(m_Configuration.loadingName, m_ScreenLoadingContainer)).value();
  if (!m_Loading) co_return;
  m_Loading->SetActive(true);
  if (timeout <= 0) co_return;
  co_await RealSeconds(timeout);
  m_Loading->SetActive(false);
}

void ScreenManager::ShowTooltip(std::string text, Vec3 worldPosition, float targetY) {
  ScreenManager& self = Instance();
  if (self.m_Configuration.tooltipName.empty()) return;
  self.m_TooltipRoutine.Stop();
  self.m_TooltipRoutine = self.StartRoutine(self.CoShowTooltip(std::move(text), worldPosition, targetY));
}

Routine ScreenManager::CoShowTooltip(std::string text, Vec3 worldPosition, float targetY) {
  if (!m_Tooltip) {
    const Handle<Node> root = (co_await CoMakeOverlay(m_Configuration.tooltipName, m_TopContainer)).value();
    if (root) m_Tooltip = root->Get<TooltipBaseController>();
  }
  if (!m_Tooltip) co_return;
  m_Tooltip->node.MoveToLast();
  m_Tooltip->ShowTooltip(text, worldPosition, targetY);
}

void ScreenManager::HideTooltip() {
  ScreenManager& self = Instance();
  self.m_TooltipRoutine.Stop();
  if (self.m_Tooltip) self.m_Tooltip->HideToolTip();
}

}  // namespace velmora
