/*
 * Pages the map holder from map to map, and keeps the title, the progress bar, the arrows and the
 * sky in step with the map on show. Setup opens the panel at the player's current map; an arrow
 * then changes m_CurrentViewIndex and starts a routine that slides the holder. m_IsMoveComplete
 * drops arrow taps while such a slide runs, and m_IsClosingPanel shuts out the buttons once the
 * way back has begun. MoveBackToCurrentMap returns with a slide, CloseAtOnce without one.
 */
#include "home/maps/view_panel.h"

#include "core/localize_elements.h"
#include "core/localizes.h"
#include "core/user.h"
#include "home/home_controller.h"
#include "home/main_panel.h"
#include "home/maps/map.h"
#include "home/maps/map_holder_controller.h"
#include "home/widgets/move_ui.h"
#include "ui/kit/kit.h"
#include "ui/rewards/reward_balloon.h"

namespace velmora {
namespace {

using Direction = MoveUI::Direction;

constexpr float kArrowY = 40;
// The arrows stand clear of the screen edge: their pivot is their centre.
constexpr float kArrowInset = 72;
constexpr float kBackButtonY = 150;
constexpr float kGiftSize = 88;

}  // namespace

void ViewPanel::Build(Node& root, Handle<MapHolderController> mapHolder) {
  BuildPanelRoot(root);
  m_MapHolderController = mapHolder;

  Node& topNode = root.Child("Top");
  const kit::Box top = topNode.Pinned(Anchor::Top).Sized(0, 320).StretchedX();
  topNode.Add<MoveUI>(Direction::Up);
  kit::Plate& ribbon = top.At(Anchor::Top, 0, -95).Sized(540, 120).Ribbon(kit::Plain(""), kit::Tone::Build);
  m_Title = ribbon.Caption();
  const kit::Box progress = top.Named("Progress").At(Anchor::Top, -30, -205).Sized(440, 64).Area(64);
  m_ProgressGroup = progress.node;
  m_TotalProgressImage = progress.Sized(380, 56).Meter(kit::Tone::Go);
  m_Gift = progress.At(Anchor::Right, 20, 0)
               .Named("Gift")
               .IconButton("icons/gift_red", &ViewPanel::ShowBuildReward, kit::Tone::Build, kGiftSize)
               .node;

  Node& previous = root.Child("PreviousSide").Pinned(Anchor::Left).At(kArrowInset, kArrowY);
  previous.Add<MoveUI>(Direction::Left);
  m_PreviousButton = kit::Box(previous).Named("Previous").RoundButton("icons/back", [this] {
    if (!m_IsClosingPanel) MoveMapHolder(-1);
  });
  Node& next = root.Child("NextSide").Pinned(Anchor::Right).At(-kArrowInset, kArrowY);
  next.Add<MoveUI>(Direction::Right);
  m_NextButton = kit::Box(next).Named("Next").RoundButton("icons/next", [this] {
    if (!m_IsClosingPanel) MoveMapHolder(1);
  });

  Node& bottom = root.Child("Bottom").Pinned(Anchor::Bottom).At(0, kBackButtonY);
  bottom.Add<MoveUI>(Direction::Down);
  m_BackButton = kit::Box(bottom).Named("Back").Sized(360, 120).Button("BUTTON_BACK", [this] {
    if (m_IsClosingPanel) return;
    CameraZoomOut();
    MoveBackToCurrentMap();
  });
  // Built hidden. Setup activates it, and CloseAtOnce takes an inactive node to mean that there is
  // nothing to close.
  root.SetActive(false);
}

void ViewPanel::Setup(const TextId& backButtonText) {
  // The way back leaves this flag true, so without the reset the arrows and the back button would
  // ignore taps when the panel opens again.
  m_IsClosingPanel = false;
  // Set before the calls below, because the ribbon, the progress bar and the arrows all read it.
  m_CurrentViewIndex = User::data->current_map;
  if (const Handle<Map> map = m_MapHolderController->CurrentMap()) SetupRibbon(*map);
  m_BackButton->Caption().node.GetOrAdd<LocalizedText>()->SetId(backButtonText);
  SetupProgressBar();
  SetupArrows();
  SetTakesInput(true);
  node.SetActive(true);
  SlideIn();
}

// If the placeholder has index 5, "next" is available on pages 0 to 4 and "previous" on pages 1 to
// 5.
void ViewPanel::SetupArrows() {
  m_PreviousButton->SetAvailable(m_CurrentViewIndex > 0);
  m_NextButton->SetAvailable(m_CurrentViewIndex < MapListData::Get().Placeholder());
}

// The fallback key is chosen by m_CurrentViewIndex and not by the map passed in, so the index must
// already be that of this map. A map without data that is not the placeholder gets an empty key.
void ViewPanel::SetupRibbon(const Map& map) {
  const auto& data = map.mapData();
  const MapListData& list = MapListData::Get();
  // The map still to come has no data of its own, and is named after its entry.
  const std::string key =
      data ? data->localizeKey : (m_CurrentViewIndex >= list.Placeholder() ? list.mapDatas.back().localizeKey : "");
  Map::ShowTitle(*m_Title, key, map.MapName());
}

void ViewPanel::SetupProgressBar() {
  const Handle<Map> map = m_MapHolderController->CurrentMap();
  const MapListData& list = MapListData::Get();
  const int current = User::data->current_map;
  // Progress is shown from the current map up to the last buildable one, and there only below 100
  // percent. With current_map = 3, pages 0 to 2 hide the bar. The null test stands first because
  // the last test calls into the map.
  const bool hidden = !map || m_CurrentViewIndex < current || m_CurrentViewIndex >= list.Placeholder() ||
                      (m_CurrentViewIndex == list.LastBuildable() && map->GetProgressToPercent() >= 100);
  m_ProgressGroup->SetActive(!hidden);
  if (hidden) return;
  const int percent = map->GetProgressToPercent();
  // The fill runs from 0 to 1: 45 percent gives 0.45 and the caption "45%".
  m_TotalProgressImage->SetFill(float(percent) * 0.01f);
  m_TotalProgressImage->Caption().SetText(Format("{0}%", percent));
}

void ViewPanel::ShowSky(const Map& map) {
  m_HomeController->SetBackgroundColor(map.BackgroundRenderer().top, map.BackgroundRenderer().bottom);
}

void ViewPanel::MoveMapHolder(int incrementValue) {
  // A request that comes during a slide is dropped, not queued.
  if (!m_IsMoveComplete) return;
  m_IsMoveComplete = false;
  m_CurrentViewIndex += incrementValue;
  const int last = MapListData::Get().Placeholder();
  // Stepping out at either end lands on the placeholder: with last = 5, both -1 and 6 become 5.
  if (m_CurrentViewIndex < 0 || m_CurrentViewIndex > last) m_CurrentViewIndex = last;
  StartRoutine(CoMoveMapHolder());
}

Routine ViewPanel::CoMoveMapHolder() {
  // Comes first, because the lines below ask the holder for CurrentMap and expect the new one.
  m_MapHolderController->ShowMap(m_CurrentViewIndex);
  const Handle<Map> map = m_MapHolderController->CurrentMap();
  ShowSky(*map);
  SetupProgressBar();
  SetupRibbon(*map);
  SetupArrows();
  co_await Tweens().Move(m_MapHolderController->MapHolder(), MapHolderController::CentreOf(*map), kMoveTime);
  // The old map is kept until the slide is over, as it is still in view while the holder moves.
  // Only then may the next move begin.
  m_MapHolderController->DestroyLastMap();
  m_IsMoveComplete = true;
}

void ViewPanel::MoveBackToCurrentMap() { StartRoutine(CoMoveBackToCurrentMap()); }

Routine ViewPanel::CoMoveBackToCurrentMap() {
  SetTakesInput(false);
  m_IsClosingPanel = true;
  // An arrow's slide may still be running. Waiting for it keeps two moves from driving the holder
  // at the same time, and lets that routine destroy its own last map.
  co_await Until([this] { return m_IsMoveComplete; });
  if (m_CurrentViewIndex != User::data->current_map) {
    m_CurrentViewIndex = User::data->current_map;
    m_MapHolderController->ShowMap(m_CurrentViewIndex);
    const Handle<Map> map = m_MapHolderController->CurrentMap();
    ShowSky(*map);
    SetupRibbon(*map);
    co_await Tweens()
        .Move(m_MapHolderController->MapHolder(), MapHolderController::CentreOf(*map), kMoveTime)
        .Eased(Ease::OutCubic);
    m_MapHolderController->DestroyLastMap();
  }
  // Reached at once when the player is already on the current map. The main panel is set up again
  // in the callback, and the node is switched off last.
  SlideOut([this] {
    if (const Handle<Map> map = m_MapHolderController->CurrentMap()) SetupRibbon(*map);
    m_HomeController->GetMainPanel().Setup();
    node.SetActive(false);
  });
}

void ViewPanel::CloseAtOnce() {
  if (!node.IsActiveSelf()) return;
  StopAllRoutines();
  // A routine stopped in the middle of a slide never gets to set this, and MoveMapHolder would
  // then refuse every later move.
  m_IsMoveComplete = true;
  m_IsClosingPanel = false;
  m_CurrentViewIndex = User::data->current_map;
  m_MapHolderController->ShowMap(m_CurrentViewIndex);
  if (const Handle<Map> map = m_MapHolderController->CurrentMap()) {
    // The tween has to go before the position is set, or it could carry the holder away again.
    Tweener::KillTarget(m_MapHolderController->MapHolder());
    m_MapHolderController->MapHolder().SetPosition(MapHolderController::CentreOf(*map));
    m_MapHolderController->DestroyLastMap();
    ShowSky(*map);
    SetupRibbon(*map);
  }
  node.SetActive(false);
}

void ViewPanel::ShowBuildReward() {
  const MapListData& list = MapListData::Get();
  // The reward is that of the map on view, not of the player's current one. The clamp keeps the
  // index between the first entry and the placeholder.
  const int index = std::clamp(m_CurrentViewIndex, 0, list.Placeholder());
  ShowRewardUnder(*m_Gift, list.mapDatas[index].mapRewardData.inGameItemList);
}

}  // namespace velmora
