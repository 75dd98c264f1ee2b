#pragma once

#include "core/prelude.h"
#include "ui/screens/screen_animation.h"
#include "ui/screens/screen_controller.h"

namespace velmora {

class TooltipBaseController;

// How a screen opens. Designated initialisers must keep this order.
struct ScreenOptions {
  AnimationName showAnimation = "ScaleShow";
  AnimationName hideAnimation = "ScaleHide";
  std::string animationObjectName;
  // Brings an open, active screen of the same class to the top instead of making another.
  bool useExistingScreen = false;
  bool hasShield = true;
  // Only passed on to OnScreenAdded.
  bool manually = true;
  // The request waits while this answers false. It outlives its caller: capture values and handles.
  std::function<bool()> addCondition;
  bool waitUntilNoScreen = false;
  bool destroyTopScreen = false;
  bool hideTopScreen = true;
};

struct ScreenConfiguration {
  Color screenShieldColor = kBlack.WithAlpha(0.8f);
  // The keys of templates; empty for none.
  std::string sceneLoadingName;
  std::string loadingName;
  float screenAnimationSpeed = 1;
  std::string tooltipName;
  // A screen that comes back to the top does not play its show animation again.
  bool showAnimationOneTime = false;
  bool closeOnTappingShield = false;
};

// The stack of screens and popups, and with it scene loads, the loading overlay, the shared tooltip and the back key.
// Requests queue, and screens open one at a time:
//   ScreenManager::Add<StoreController>({.showAnimation = "FadeShow", .hideAnimation = "FadeHide"});
//   ScreenManager::Add<PopupController>({.hideTopScreen = false}, [text](PopupController& popup) { popup.Init(text);
//   });
class ScreenManager final : public Component {
 public:
  // The canvas's place in the drawing order; a scene's own canvases lie below.
  static constexpr int kSortingOrder = 100;

  template <class T>
  using OnScreenLoad = std::type_identity_t<std::function<void(T&)>>;

  // Made on first use, and kept across scenes.
  static ScreenManager& Instance();
  // A speed of 0 or less keeps the one before.
  static void Set(ScreenConfiguration configuration);

  // Opens the template of that name, which carries a T. `onScreenLoad` runs after its wake hooks and before its starts.
  template <class T>
  static void Add(std::string_view screenName, ScreenOptions options = {}, OnScreenLoad<T> onScreenLoad = {});
  // The same for the screen named T::NAME.
  template <class T>
  static void Add(ScreenOptions options = {}, OnScreenLoad<T> onScreenLoad = {}) {
    Add<T>(std::string_view(T::NAME), std::move(options), std::move(onScreenLoad));
  }

  // Closes the top screen, with its own hide animation unless another is given. With no screen open it never calls
  // back.
  static void Close(Callback onScreenClosed = {}, std::optional<AnimationName> hideAnimation = {});
  // Closes this screen, wherever it lies.
  static void Close(Component& screen, Callback onScreenClosed = {}, std::optional<AnimationName> hideAnimation = {});
  // These three play no animation.
  static void Destroy();
  static void Destroy(Handle<Component> screen);
  static void DestroyAll();

  // Covers the view, drops every screen and waiting request, and changes the scene.
  static void Load(std::string sceneName, Callback onSceneLoaded = {});
  // Calls back with the scene's first active T, which is empty when it has none.
  template <class T>
  static void Load(std::string sceneName, std::type_identity_t<std::function<void(Handle<T>)>> onSceneLoaded) {
    Load(std::move(sceneName), [onSceneLoaded = std::move(onSceneLoaded)] { onSceneLoaded(Scenes::Find<T>()); });
  }
  // From Load until the view is uncovered again.
  static bool IsChangingScene();
  // A scene that is not fit to be seen in its first frames calls this as it is built: the cover of the scene change
  // then stays until `shown` answers true, or a few seconds have gone by.
  static void KeepCovered(std::function<bool()> shown);

  // With a timeout above 0 the overlay hides itself after that many real seconds.
  static void Loading(bool isShow, float timeout = 0);
  // The tooltip rises `targetY` units from a point on the screen.
  static void ShowTooltip(std::string text, Vec3 worldPosition, float targetY = 100);
  static void HideTooltip();
  static void ShowShield();
  static void HideShield();
  static void DestroyShield();

  // Puts a node among the screens without listing it.
  static void AddToCanvas(Node& screen);
  // The layer above all screens.
  static Node& Top();
  static Node& CanvasNode();

  // With the names of the screen asked for and of the screen or scene it comes from, and `manually`.
  static Signal<const std::string&, const std::string&, bool>& OnScreenAdded();
  // With the number of open screens.
  static Signal<int>& OnScreenChanged();

  // Bottom first.
  static Handles<Component> Screens();
  // Requests whose screen is not in place yet.
  static int PendingScreensCount();
  // No screen is open, arriving or animating. Requests that still wait do not count.
  static bool IsNoMoreScreen();
  // Nothing is arriving or animating, and no overlay covers the top screen.
  static bool TakesInput();

  void Build(Node& root);

 private:
  friend class ScreenController;

  struct Request {
    std::string screenName;
    ScreenOptions options;
    Handle<Component> (*findScreen)(const Node&);
    std::function<void(Component&)> onScreenLoad;
  };

  struct ScreenRoutine {
    RoutineHandle routine;
    std::string screenName;
  };

  void OnUpdate() override;

  // screen_manager.cpp
  void Enqueue(Request request);
  Routine CoOpen(Request request);
  void Reuse(Component& screen, const Request& request);
  Routine CoCreateScreen(Request request, Handle<UnscaledAnimation> shield, Handle<Node> hidden);
  void Deliver(Component& screen, const Request& request);
  void Unlist(const Component& screen);
  void OnScreenDestroyed(const ScreenController& controller);
  void Reveal(Node& screen);
  UnscaledAnimation& AddAnimation(Node& screen, const std::string& name);
  void PlayAnimation(Node& screen, std::string name, int delayFrames = 0, bool destroyAtEnd = false,
                     Callback onEnd = {});
  Routine CoPlayAnimation(Handle<Node> screen, std::string name, int delayFrames, bool destroyAtEnd, Callback onEnd);
  Handle<UnscaledAnimation> ShowNewShield();
  Handle<UnscaledAnimation> LeavingShield() const;
  void KeepShield(UnscaledAnimation& shield);
  void RemoveShield(Handle<UnscaledAnimation> shield);

  // screen_manager_overlays.cpp
  Routine CoLoadScene(std::string sceneName, Callback onSceneLoaded);
  Routine CoUntilShown();
  Async<Handle<Node>> CoMakeOverlay(std::string name, Handle<Node> container);
  Routine CoShowLoading(float timeout);
  Routine CoShowTooltip(std::string text, Vec3 worldPosition, float targetY);

  // screen_manager_layout.cpp
  UnscaledAnimation& BuildShield(Node& root) const;

  ScreenConfiguration m_Configuration;

  Handle<UnscaledAnimation> m_SceneShield;
  Handle<Node> m_ScreenContainer;
  Handle<Node> m_TopContainer;
  Handle<Node> m_ScreenLoadingContainer;
  Handle<Node> m_SceneLoadingContainer;
  // Blocks the pointer while a screen animates.
  Handle<Node> m_ScreenShieldTop;

  Handles<Component> m_ScreenList;
  Handles<UnscaledAnimation> m_ShieldList;
  // Shields that a screen on its way in has taken over from those on their way out; they stay while it comes.
  Handles<UnscaledAnimation> m_ClaimedShields;
  std::vector<ScreenRoutine> m_ScreenRoutines;
  // Ends the template loads and animations of screens that have been cleared away.
  CancelSource m_ScreenWork;
  int m_PendingToLoadScreens = 0;
  int m_LoadingScreens = 0;
  int m_AnimationPlayingScreens = 0;
  int m_SceneLoads = 0;
  std::function<bool()> m_KeepCovered;

  Handle<Node> m_SceneLoading;
  Handle<Node> m_Loading;
  Handle<TooltipBaseController> m_Tooltip;
  RoutineHandle m_LoadingRoutine;
  RoutineHandle m_TooltipRoutine;

  Signal<const std::string&, const std::string&, bool> m_OnScreenAdded;
  Signal<int> m_OnScreenChanged;
};

template <class T>
void ScreenManager::Add(std::string_view screenName, ScreenOptions options, OnScreenLoad<T> onScreenLoad) {
  Instance().Enqueue({std::string(screenName), std::move(options),
                      [](const Node& root) -> Handle<Component> { return root.FindInChildren<T>(); },
                      [onScreenLoad = std::move(onScreenLoad)](Component& screen) {
                        if (onScreenLoad) onScreenLoad(static_cast<T&>(screen));
                      }});
}

}  // namespace velmora
