/*
 * Builds the node tree of the home scene: camera and sky, the map holder, then a canvas raised
 * above the banner, with the tabs' pages and the navigation bar. The pages are gathered in a local
 * map keyed by view, which goes to the bar once it is complete. Handles filled early are passed to
 * what is built later, so the order of the steps matters.
 */
#include "economy/store/store_controller.h"
#include "home/home_controller.h"
#include "home/main_panel.h"
#include "home/maps/build_panel.h"
#include "home/maps/map_holder_controller.h"
#include "home/maps/view_panel.h"
#include "home/navigation/home_item_transition.h"
#include "home/navigation/home_tabs.h"
#include "home/navigation/navigation_toggle_item.h"
#include "home/scenery/sky.h"
#include "services/ads/banner_manager.h"

namespace velmora {
namespace {

// The map stands at the origin, a little below the point that the camera looks at.
constexpr Vec3 kCameraFocus{0, -0.4f, 0};
constexpr Color kSkyTop = Color::Hex(0x5fc0f5);
constexpr Color kSkyBottom = Color::Hex(0xd6f2ff);

Camera& BuildCamera(Node& root) {
  root.At(ContainMapPanel::m_CameraZoomOutOffset).LookAt(kCameraFocus);
  auto& camera = root.Add<Camera>();
  camera.SetFieldOfView(ContainMapPanel::m_FiewOfViewZoomOut);
  camera.SetBackground(kSkyTop, kSkyBottom);
  return camera;
}

}  // namespace

void HomeController::Build(Node& root) {
  root.Add<BannerManager>();
  m_Camera = BuildCamera(root.Child("Camera"));
  BuildSky(root.Child("Sky"), m_Camera->node);
  // Comes before the canvas, because the build and view panels take this handle as an argument.
  m_MapHolderController = root.Child("MapHolder").Build<MapHolderController>();

  // Everything stands on the banner, which would otherwise cover the tabs.
  m_HomeCanvas =
      root.Child("Canvas").Add<Canvas>().node.Child("AboveBanner").Stretched(0, 0, 0, BannerManager::Clearance());
  HomeNavigationBar::Pages pages;
  m_HomePage = AddPage(pages, TopView::HOME, "HomePage");
  m_MainPanel = m_HomePage->Child("MainPanel").Build<MainPanel>();
  m_BuildPanel = m_HomePage->Child("BuildPanel").Build<BuildPanel>(m_MapHolderController);
  m_ViewPanel = m_HomePage->Child("ViewPanel").Build<ViewPanel>(m_MapHolderController);
  AddPage(pages, TopView::SHOP, "ShopPage")
      .Child("Store")
      .Build<StoreController>(HomeNavigationBar::kClearance)
      .Init(false);
  // A view without a registered builder gets no page, so the bar can receive fewer pages than
  // there are views.
  for (const TopView view : {TopView::LEADERBOARD, TopView::CHALLENGE, TopView::COLLECTION}) AddTabPage(pages, view);

  m_HomeNavigationBar = m_HomeCanvas->Child("NavigationBar").Build<HomeNavigationBar>(pages);
  // The dots belong to the bar's tabs, so they can be fetched only once the bar exists.
  m_LeaderboardNotify = m_HomeNavigationBar->Tab(TopView::LEADERBOARD).Notify();
  m_DailyChallengeNotify = m_HomeNavigationBar->Tab(TopView::CHALLENGE).Notify();
}

void HomeController::AddTabPage(HomeNavigationBar::Pages& pages, TopView view) {
  const HomeTab* tab = HomeTabs::Find(view);
  if (!tab || !tab->build) return;
  Node& page = AddPage(pages, view, tab->pageName);
  m_TabPages[view] = page;
  tab->build(page);
}

Node& HomeController::AddPage(HomeNavigationBar::Pages& pages, TopView view, std::string name) {
  Node& page = m_HomeCanvas->Child(std::move(name)).Stretched();
  pages[view] = page.Add<HomeItemTransition>();
  // The other pages are hidden as soon as they are made, before anything is built into them.
  if (view != TopView::HOME) pages[view]->Hide(true);
  return page;
}

}  // namespace velmora
