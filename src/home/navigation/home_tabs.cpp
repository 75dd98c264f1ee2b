/*
 * Keeps the registered tabs in a function-local static, which exists from the first call on.
 */
#include "home/navigation/home_tabs.h"

#include "core/registry_list.h"

namespace velmora {
namespace {

std::vector<HomeTab>& Tabs() {
  static std::vector<HomeTab> tabs;
  return tabs;
}

}  // namespace

void HomeTabs::Register(HomeTab tab) { Enlist(Tabs(), std::move(tab), &HomeTab::view); }

// The pointer leads into the vector, so a later Register can invalidate it.
const HomeTab* HomeTabs::Find(TopView view) {
  const auto found = std::ranges::find(Tabs(), view, &HomeTab::view);
  return found == Tabs().end() ? nullptr : &*found;
}

}  // namespace velmora
