#pragma once

#include <string>
#include <vector>

#include "config/registry/live_events.h"
#include "engine/base/fields.h"

namespace velmora {

// The countdown sits on the picture, or hangs under the popup.
enum class TimerPos { Top, Bottom };

struct TittleData {
  std::string localizeKey;
  std::string tittleColor;

  STORED_FIELDS(localizeKey, tittleColor)
};

// How one kind of event introduces itself. Colours are "#rrggbb".
struct IntroData {
  IntroType type = IntroType::Racing;
  TimerPos timerPos = TimerPos::Top;
  // The panel behind the picture: one colour, or two from top to bottom.
  bool useGradientColor = false;
  std::string baseColor;
  std::vector<std::string> gradientColor;
  std::string contentKey;
  std::string waitingContentKey;
  std::string finishContentKey;
  std::string buttonKey;
  TittleData tittleData;
  std::string picture;
  // Optional: replaces the picture after the end.
  std::string finishedPicture;

  STORED_FIELDS(type, timerPos, useGradientColor, baseColor, gradientColor, contentKey, waitingContentKey,
                finishContentKey, buttonKey, tittleData, picture, finishedPicture)
};

// data/ui/popup_intro.json.
class PopupIntroData {
 public:
  PopupIntroData();

  // Null when there is none.
  const IntroData* GetIntroData(IntroType type) const;

  std::vector<IntroData> introDataList;
};

}  // namespace velmora
