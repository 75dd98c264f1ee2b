/*
 * Lays out the navigation bar and its tabs. The bar's Build makes the background, the indicator
 * and a row of tabs that share one toggle group, and hands each tab its page. The tab's Build adds
 * the toggle, icon, label and a hidden lock button. Widths stay 0 here, and are set when the bar
 * is fitted.
 */
#include "core/audio_manager.h"
#include "home/navigation/home_item_transition.h"
#include "home/navigation/home_navigation_bar.h"
#include "home/navigation/navigation_toggle_item.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kBarHeight = 132;
constexpr float kIndicatorHeight = 158;

struct TabLook {
  const char* name;
  const char* icon;
  const char* text;
};

// Indexed by TopView, so the rows must keep the order of that enum.
constexpr std::array<TabLook, kTabCount> kTabs{{
    {"ShopTab", "home/tab_shop", "TAB_SHOP"},
    {"ChallengeTab", "home/tab_challenge", "TAB_CHALLENGE"},
    {"HomeTab", "home/tab_home", "TAB_HOME"},
    {"CollectionTab", "home/tab_collection", "TAB_COLLECTION"},
    {"LeagueTab", "icons/trophy", "TAB_LEAGUE"},
}};

}  // namespace

void HomeNavigationBar::Build(Node& root, const Pages& pages) {
  root.Pinned(Anchor::Bottom).Sized(0, kBarHeight).StretchedX().Add<PointerArea>();
  // The wood goes on below, for when the bar stands on a banner that is not showing.
  kit::Box(root).Stretched(0, -12, 0, -kBarHeight).Sprite("home/bar");
  // Anchored at the left, because ActiveCenter measures from the bar's left edge.
  m_Indicator = root.Child("Indicator").Anchored(Anchor::BottomLeft).Pivoted(Anchor::Bottom).Sized(0, kIndicatorHeight);
  m_Indicator->Add<Image>("home/bar_tab");

  Node& row = root.Child("Tabs").Stretched();
  row.Add<RowLayout>();
  auto& group = row.Add<ToggleGroup>();
  for (int i = 0; i < kTabCount; ++i) {
    const auto page = pages.find(TopView(i));
    // A view without an entry in pages gets a null page, which makes Setup lock the tab.
    m_NavigationToggles[i] =
        row.Child(kTabs[i].name)
            .Build<NavigationToggleItem>(TopView(i), group, page != pages.end() ? page->second : nullptr);
  }
}

void NavigationToggleItem::Build(Node& root, TopView view, ToggleGroup& group, Handle<HomeItemTransition> page) {
  m_Index = int(view);
  m_TargetPage = page;
  const TabLook& look = kTabs.at(m_Index);
  const kit::Box tab = root.Sized(0, kBarHeight);
  // HOME starts switched on. OnToggleValueChanged ignores events until Setup has supplied the bar.
  m_Toggle = root.Add<Toggle>(view == TopView::HOME).SetGroup(group);
  m_Toggle->onChanged.Add(this, &NavigationToggleItem::OnToggleValueChanged);
  root.Add<ToggleAudio>();

  // The line stands on a tab's right edge, so the last tab needs none.
  if (m_Index < kTabCount - 1) tab.Named("Line").At(Anchor::Right, 0, -4).Sprite("home/bar_line");
  m_Icon = tab.Icon(look.icon, 128);
  m_Notify = kit::Box(m_Icon->node).Named("Notify").Hidden().Badge().node;
  m_Text = tab.At(0, -32).Sized(204, 52).Label(look.text, kit::Outlined(36));

  m_LockButton = tab.Named(root.Name() + "Lock").Hidden().TapArea(&NavigationToggleItem::OnLockToggle).node;
  m_LockButton->Add<ButtonAudio>();
  kit::Box(*m_LockButton).At(26, -22).Icon("icons/lock", 50);
}

}  // namespace velmora
