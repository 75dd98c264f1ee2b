// The stack: opening, closing, animations and shields.

#include "ui/screens/screen_manager.h"

#include <deque>

namespace velmora {
namespace {

// Lets a new screen's start hooks and layouts settle before it is seen.
constexpr int kShowDelayFrames = 4;

// Stops at zero because DestroyAll resets the counters: a load callback that calls it returns to
// Deliver, which then lowers a counter that is already 0.
void Lower(int& counter) { counter = std::max(counter - 1, 0); }

// Searches level by level, so the match nearest to the parent wins. An empty or unknown name gives
// the parent itself.
Node& FindChildBFS(Node& parent, std::string_view name) {
  for (std::deque<Node*> open{&parent}; !name.empty() && !open.empty(); open.pop_front()) {
    for (const auto& child : open.front()->ChildList()) {
      if (child->Name() == name) return *child;
      open.push_back(child.get());
    }
  }
  return parent;
}

Handle<Node> Sibling(const Node& node, int step) {
  const int index = node.SiblingIndex() + step;
  return index >= 0 && index < node.Parent()->ChildCount() ? Handle<Node>(node.Parent()->ChildAt(index)) : nullptr;
}

Handle<ScreenController> ControllerOf(Handle<Node> node) { return node ? node->Get<ScreenController>() : nullptr; }

// The root of the screen that a component lies on.
Node& RootOf(const Component& screen) {
  const auto controller = screen.node.FindInParents<ScreenController>();
  return controller ? controller->node : screen.node;
}

}  // namespace

ScreenManager& ScreenManager::Instance() {
  static ScreenManager& instance = *Templates::Make(TemplateOf<ScreenManager>(), "ScreenManager").Get<ScreenManager>();
  return instance;
}

void ScreenManager::Set(ScreenConfiguration configuration) {
  ScreenConfiguration& current = Instance().m_Configuration;
  // CoPlayAnimation divides by this speed, so it has to stay above 0.
  if (configuration.screenAnimationSpeed <= 0) configuration.screenAnimationSpeed = current.screenAnimationSpeed;
  current = std::move(configuration);
}

Node& ScreenManager::Top() { return *Instance().m_TopContainer; }
Node& ScreenManager::CanvasNode() { return Instance().node; }
Signal<const std::string&, const std::string&, bool>& ScreenManager::OnScreenAdded() {
  return Instance().m_OnScreenAdded;
}
Signal<int>& ScreenManager::OnScreenChanged() { return Instance().m_OnScreenChanged; }
Handles<Component> ScreenManager::Screens() { return Instance().m_ScreenList; }
int ScreenManager::PendingScreensCount() { return Instance().m_PendingToLoadScreens; }

bool ScreenManager::IsNoMoreScreen() {
  const ScreenManager& self = Instance();
  return self.m_ScreenList.empty() && self.m_LoadingScreens == 0 && self.m_AnimationPlayingScreens == 0;
}

bool ScreenManager::TakesInput() {
  const ScreenManager& self = Instance();
  return self.m_LoadingScreens == 0 && self.m_AnimationPlayingScreens == 0 && !IsChangingScene() &&
         !(self.m_Loading && self.m_Loading->IsActive());
}

void ScreenManager::AddToCanvas(Node& screen) {
  screen.SetParent(Instance().m_ScreenContainer, Keep::LocalPose);
  screen.Stretched().Scaled(1);
}

void ScreenManager::OnUpdate() {
  if (!Input::BackPressed() || (m_Loading && m_Loading->IsActive()) || m_ScreenList.empty()) return;
  if (const auto handler = m_ScreenList.back()->node.Get<IKeyBack>()) {
    handler->OnKeyBack();
  } else {
    Close();
  }
}

// ---- Opening

void ScreenManager::Enqueue(Request request) {
  // Counted before the routine starts, so PendingScreensCount includes a request from the moment
  // it is made.
  ++m_PendingToLoadScreens;
  std::string screenName = request.screenName;
  const RoutineHandle routine = StartRoutine(CoOpen(std::move(request)));
  // Finished routines are dropped here, which keeps the list from growing with every request.
  std::erase_if(m_ScreenRoutines, [](const ScreenRoutine& earlier) { return !earlier.routine.IsRunning(); });
  if (routine.IsRunning()) m_ScreenRoutines.push_back({routine, std::move(screenName)});
}

// The request is taken by value because the routine outlives the caller; `options` refers to that
// copy across the waits.
Routine ScreenManager::CoOpen(Request request) {
  const ScreenOptions& options = request.options;
  if (options.addCondition) co_await Until(options.addCondition);
  co_await Until([this] { return m_LoadingScreens == 0 && m_AnimationPlayingScreens == 0; });
  // m_LoadingScreens is tested again because another request may have begun to open during this
  // wait.
  if (options.waitUntilNoScreen) co_await Until([this] { return m_LoadingScreens == 0 && m_ScreenList.empty(); });

  // Raised with no wait after the last test, so two requests cannot pass together: the first makes
  // it 1, and the second goes on waiting.
  ++m_LoadingScreens;
  std::string fromScreen = Scenes::Current();
  const auto existing = std::ranges::find_if(m_ScreenList, [&](const Handle<Component>& screen) {
    return options.useExistingScreen && screen->node.IsActive() && request.findScreen(screen->node);
  });
  if (existing != m_ScreenList.end()) {
    Reuse(**existing, request);
  } else {
    Handle<UnscaledAnimation> shield;
    Handle<Node> hidden;
    const Handle<Node> top = m_ScreenList.empty() ? nullptr : &RootOf(*m_ScreenList.back());
    if (top && options.hideTopScreen && !options.destroyTopScreen) {
      hidden = top;
      top->SetActive(false);
    }
    // The new screen takes over the shield of the one it hides, if that has one, or the one that the screens on their
    // way out still lie over: one shield at a time, so that the scene stays faintly visible through a hand-over.
    if (options.hasShield && !(hidden && ControllerOf(hidden)->hasShield)) {
      if (!top) shield = LeavingShield();
      if (shield) {
        KeepShield(*shield);
      } else {
        shield = ShowNewShield();
      }
    }
    if (top && options.destroyTopScreen) top->Destroy();
    if (top) fromScreen = top->Name();
    StartRoutine(CoCreateScreen(request, shield, hidden), m_ScreenWork.Token());
  }
  // Sent when the request is taken up, which for a new screen may be before its template has
  // loaded. OnScreenChanged follows once the screen is listed.
  m_OnScreenAdded(request.screenName, fromScreen, options.manually);
}

void ScreenManager::Reuse(Component& screen, const Request& request) {
  Node& root = RootOf(screen);
  // Nothing has to load, so the next request is held back by the show animation alone.
  Lower(m_LoadingScreens);
  if (root.Parent() != m_ScreenContainer) {
    Log::Error("the screen {} has left the stack and cannot be shown again", request.screenName);
    return Lower(m_PendingToLoadScreens);
  }

  // A neighbour without a controller is taken for the shield. With shieldA, A, shieldB, B, reusing
  // A moves shieldA and then A to the end: shieldB, B, shieldA, A. If another screen lies directly
  // above, it shares the shield, so it is switched off and the shield stays where it is.
  if (const Handle<Node> below = Sibling(root, -1); below && !ControllerOf(below)) {
    if (const Handle<Node> above = Sibling(root, 1); ControllerOf(above)) {
      above->SetActive(false);
    } else {
      below->MoveToLast();
    }
  }
  root.MoveToLast();
  PlayAnimation(root, ControllerOf(root)->showAnimation, kShowDelayFrames);
  std::iter_swap(std::ranges::find(m_ScreenList, Handle(screen)), m_ScreenList.end() - 1);
  // The callback casts to the type asked for, so it gets what findScreen returns and not the
  // listed component, which may have been opened as another type.
  Deliver(*request.findScreen(screen.node), request);
}

Routine ScreenManager::CoCreateScreen(Request request, Handle<UnscaledAnimation> shield, Handle<Node> hidden) {
  const Handle<Node> root = (co_await CoMakeOverlay(request.screenName, m_ScreenContainer)).value();
  // The claim only has to last through the load: from here on the shield either lies under the new
  // screen or is removed below.
  std::erase(m_ClaimedShields, shield);
  const Handle<Component> screen = root ? request.findScreen(*root) : nullptr;
  if (!screen) {
    if (root) {
      Log::Error("the screen {} lacks its controller", request.screenName);
      root->Destroy();
    }
    // A failed load undoes what CoOpen did: both counters fall, the shield fades out and the
    // hidden screen returns.
    Lower(m_LoadingScreens);
    Lower(m_PendingToLoadScreens);
    if (shield) RemoveShield(shield);
    if (hidden) Reveal(*hidden);
    co_return;
  }

  auto& controller = *root->GetOrAdd<ScreenController>();
  // OnDestroy reports nothing while this handle is empty, so it has to be set before the screen
  // can be closed.
  controller.screen = screen;
  controller.showAnimation = request.options.showAnimation;
  controller.hideAnimation = request.options.hideAnimation;
  controller.animationObjectName = request.options.animationObjectName;
  controller.hasShield = request.options.hasShield;
  // Raises m_AnimationPlayingScreens before m_LoadingScreens falls, so the stack does not look
  // idle in between.
  PlayAnimation(*root, controller.showAnimation, kShowDelayFrames);

  m_ScreenList.push_back(screen);
  Lower(m_LoadingScreens);
  m_OnScreenChanged(int(m_ScreenList.size()));
  Deliver(*screen, request);
}

void ScreenManager::Deliver(Component& screen, const Request& request) {
  Guarded(request.screenName, [&] { request.onScreenLoad(screen); });
  // Lowered after the callback, so the request still counts as pending while the callback runs.
  Lower(m_PendingToLoadScreens);
}

// ---- Closing

void ScreenManager::Close(Callback onScreenClosed, std::optional<AnimationName> hideAnimation) {
  ScreenManager& self = Instance();
  if (self.m_ScreenList.empty()) return;
  Close(*self.m_ScreenList.back(), std::move(onScreenClosed), std::move(hideAnimation));
  // With this setting OnScreenDestroyed does not reveal the screen below, so it is switched on
  // here, as the hide animation begins.
  if (self.m_Configuration.showAnimationOneTime && !self.m_ScreenList.empty()) {
    RootOf(*self.m_ScreenList.back()).SetActive(true);
  }
}

void ScreenManager::Close(Component& screen, Callback onScreenClosed, std::optional<AnimationName> hideAnimation) {
  ScreenManager& self = Instance();
  if (self.m_ScreenList.empty()) return;
  Node& root = RootOf(screen);
  const auto controller = ControllerOf(root);
  // Leaves the list at once, although the node lives on until its hide clip ends; the screen below
  // already counts as the top.
  self.Unlist(controller ? *controller->screen : screen);
  self.PlayAnimation(root, hideAnimation.value_or(controller ? controller->hideAnimation : ""), 0, true,
                     std::move(onScreenClosed));
}

void ScreenManager::Destroy() {
  if (!Instance().m_ScreenList.empty()) Destroy(Instance().m_ScreenList.back());
}

void ScreenManager::Destroy(Handle<Component> screen) {
  if (screen) RootOf(*screen).Destroy();
}

void ScreenManager::DestroyAll() {
  ScreenManager& self = Instance();
  // The list is emptied first, so the screens find nothing to unlist as they go, and
  // OnScreenChanged is not sent for them.
  for (const Handle<Component>& screen : std::exchange(self.m_ScreenList, {})) Destroy(screen);
  self.m_AnimationPlayingScreens = self.m_PendingToLoadScreens = self.m_LoadingScreens = 0;
  // The cancelled animations do not reach the line that would switch this off.
  self.m_ScreenShieldTop->SetActive(false);
  self.m_ClaimedShields.clear();
  // A fresh source is in place before the old one is cancelled, so screens or animations started
  // by a closing callback during the cancel are not cancelled with it.
  std::exchange(self.m_ScreenWork, {}).Cancel();
}

void ScreenManager::Unlist(const Component& screen) {
  // Signals only on a real removal: a screen unlisted by Close is not announced again when its
  // node is destroyed.
  if (std::erase(m_ScreenList, &screen) > 0) m_OnScreenChanged(int(m_ScreenList.size()));
}

// Takes away the shields that only the leaving screen needed, and brings back the screen that it hid.
void ScreenManager::OnScreenDestroyed(const ScreenController& controller) {
  Unlist(*controller.screen);
  if (controller.node.Parent() != m_ScreenContainer) return;
  // The screen above may share this one's shield. With shield, A, B, where B opened over A,
  // destroying A must leave the shield for B.
  if (const auto above = ControllerOf(Sibling(controller.node, 1)); above && above->hasShield) return;

  // Walks down to the nearest screen. With A, shieldB, B, destroying B fades out shieldB and then
  // reveals A. A claimed shield, or a node that is no shield, ends the walk.
  for (Handle<Node> below = Sibling(controller.node, -1); below; below = Sibling(*below, -1)) {
    if (ControllerOf(below)) {
      if (!m_Configuration.showAnimationOneTime) Reveal(*below);
      return;
    }
    const auto shield = below->Get<UnscaledAnimation>();
    if (!shield || std::ranges::count(m_ClaimedShields, shield) > 0) return;
    RemoveShield(shield);
  }
}

void ScreenManager::Reveal(Node& screen) {
  const auto controller = ControllerOf(screen);
  const bool isOpen = std::ranges::find(m_ScreenList, controller->screen) != m_ScreenList.end() && !screen.IsDoomed();
  // A screen that was not hidden is left alone, so its show animation does not restart.
  if (!isOpen || screen.IsActiveSelf()) return;
  screen.SetActive(true);
  PlayAnimation(screen, controller->showAnimation);
}

// ---- Animations

UnscaledAnimation& ScreenManager::AddAnimation(Node& screen, const std::string& name) {
  const auto controller = ControllerOf(screen);
  auto& animation =
      *FindChildBFS(screen, controller ? controller->animationObjectName : "").GetOrAdd<UnscaledAnimation>();
  // An unknown name is only logged; the caller has to check Has before playing. An empty name
  // passes silently.
  if (!name.empty() && !animation.Has(name) && !animation.AddStockClip(name)) {
    Log::Warning("Animation Clip not found: Animations/{}", name);
  }
  return animation;
}

void ScreenManager::PlayAnimation(Node& screen, std::string name, int delayFrames, bool destroyAtEnd, Callback onEnd) {
  // Counted before the routine starts, so waiting requests see the animation at once.
  ++m_AnimationPlayingScreens;
  StartRoutine(CoPlayAnimation(screen, std::move(name), delayFrames, destroyAtEnd, std::move(onEnd)),
               m_ScreenWork.Token());
}

Routine ScreenManager::CoPlayAnimation(Handle<Node> screen, std::string name, int delayFrames, bool destroyAtEnd,
                                       Callback onEnd) {
  // Taken at the start because DestroyAll replaces m_ScreenWork; a later Token() would belong to
  // the new source.
  const CancelToken cleared = m_ScreenWork.Token();
  // A close that is cut short by a clearing still completes: its callback may owe the player something.
  const Finally finish([&] {
    if (destroyAtEnd && screen) screen->Destroy();
    if (onEnd) Guarded("closing a screen", onEnd);
    if (!cleared.IsCancelled()) Lower(m_AnimationPlayingScreens);
  });

  const Handle<UnscaledAnimation> animation = AddAnimation(*screen, name);
  if (!animation->Has(name)) co_return;
  const float duration = animation->Length(name) / m_Configuration.screenAnimationSpeed;
  m_ScreenShieldTop->SetActive(true);
  // Holds the first frame through the delay, so the screen does not flash up in its final pose.
  animation->PauseAtBeginning(name);
  co_await Frames(delayFrames);
  // A screen that was closed during the delay is playing its hide clip by now.
  if (animation && !animation->IsPlaying()) animation->Play(name, {}, m_Configuration.screenAnimationSpeed);
  // Waits by the clock, not for the clip to finish, so it also ends when the screen is gone or
  // another clip has replaced this one. A 0.3 s clip at speed 2 takes 0.15 s.
  co_await RealSeconds(duration);
  m_ScreenShieldTop->SetActive(false);
}

// ---- Shields

Handle<UnscaledAnimation> ScreenManager::ShowNewShield() {
  // Becomes the last child of the container, so the screen created after it lies above it.
  UnscaledAnimation& shield = BuildShield(m_ScreenContainer->Child("Screen Shield"));
  if (m_Configuration.closeOnTappingShield) shield.node.Get<PointerArea>()->onClick.Add(this, [] { Close(); });
  // Handles of destroyed shields read as null and are cleared out here.
  std::erase(m_ShieldList, nullptr);
  m_ShieldList.push_back(shield);
  shield.Play("ShieldShow", {}, m_Configuration.screenAnimationSpeed);
  return shield;
}

// The shield that only screens on their way out lie over, while it is shown or fading.
Handle<UnscaledAnimation> ScreenManager::LeavingShield() const {
  for (int index = m_ScreenContainer->ChildCount() - 1; index >= 0; --index) {
    Node& child = m_ScreenContainer->ChildAt(index);
    if (const auto controller = ControllerOf(&child)) {
      // An open screen found before any shield means that the shields below are still in use.
      if (std::ranges::count(m_ScreenList, controller->screen) > 0) return nullptr;
      continue;
    }
    const auto shield = child.Get<UnscaledAnimation>();
    return shield && child.IsActive() && !child.IsDoomed() ? shield : nullptr;
  }
  return nullptr;
}

// Keeps a shield for the screen on its way in. One that is fading out turns back from the opacity that it has reached,
// so that the view neither darkens twice nor flashes.
void ScreenManager::KeepShield(UnscaledAnimation& shield) {
  // The claim stops OnScreenDestroyed from removing the shield when the old screen goes.
  m_ClaimedShields.push_back(shield);
  if (!shield.IsPlaying("ShieldHide")) return;
  const Handle<Group> group = shield.node.Get<Group>();
  // Read before the search, because Sample overwrites the alpha.
  const float reached = group->Alpha();
  float from = 0;
  // The show clip rises: the time at which it has that opacity, by halves.
  for (float step = shield.Length("ShieldShow") / 2; step > 1e-4f; step /= 2) {
    shield.Sample("ShieldShow", from + step);
    if (group->Alpha() < reached) from += step;
  }
  // RemoveShield takes a shield off the list but HideShield does not, so this avoids a second
  // entry.
  if (std::ranges::count(m_ShieldList, Handle(shield)) == 0) m_ShieldList.push_back(shield);
  // Play also replaces RemoveShield's callback, which would have destroyed the node at the end of
  // the fade.
  shield.Play("ShieldShow", {}, m_Configuration.screenAnimationSpeed, from);
}

void ScreenManager::RemoveShield(Handle<UnscaledAnimation> shield) {
  if (!shield->node.IsActive()) return;
  std::erase(m_ShieldList, shield);
  // The node goes when the fade ends, unless another Play replaces this callback first.
  shield->Play("ShieldHide", [shield] { shield->node.Destroy(); }, m_Configuration.screenAnimationSpeed);
}

void ScreenManager::ShowShield() {
  for (const auto& shield : Instance().m_ShieldList) {
    if (!shield) continue;
    shield->node.SetActive(true);
    shield->Play("ShieldShow", {}, Instance().m_Configuration.screenAnimationSpeed);
  }
}

void ScreenManager::HideShield() {
  for (const auto& shield : Instance().m_ShieldList) {
    // Without a callback the nodes stay on the list, so ShowShield can bring them back.
    if (shield) shield->Play("ShieldHide", {}, Instance().m_Configuration.screenAnimationSpeed);
  }
}

void ScreenManager::DestroyShield() {
  for (const auto& shield : std::exchange(Instance().m_ShieldList, {})) {
    if (shield) shield->node.Destroy();
  }
}

}  // namespace velmora
