#pragma once

#include "core/event_data.h"

namespace velmora {

/// How the home screen is decorated for one season.
struct ThemeData {
  EventName eventName;
  /// It lies over the map and under the buttons.
  Template homeBackgound;
};

/// The decorations of the calendar's ThemeChanging events.
class ThemeListData {
 public:
  ThemeListData();

  /// That of the running event; null when none runs or it has none.
  const ThemeData* Current() const;

  std::vector<ThemeData> themeData;
};

}  // namespace velmora
