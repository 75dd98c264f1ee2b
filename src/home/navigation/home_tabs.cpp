#include "home/navigation/home_tabs.h"

namespace velmora {
namespace {

std::vector<HomeTab>& Tabs() {
  static std::vector<HomeTab> tabs;
  return tabs;
}

}  // namespace

void HomeTabs::Register(HomeTab tab) {
  auto& tabs = Tabs();
  const auto same = std::ranges::find(tabs, tab.view, &HomeTab::view);
  if (same == tabs.end()) {
    tabs.push_back(std::move(tab));
  } else {
    *same = std::move(tab);
  }
}

const HomeTab* HomeTabs::Find(TopView view) {
  const auto found = std::ranges::find(Tabs(), view, &HomeTab::view);
  return found == Tabs().end() ? nullptr : &*found;
}

}  // namespace velmora
