/*
 * Reads the event introductions from their JSON file on construction and finds one by type.
 */
#include "ui/popups/popup_intro_data.h"

#include <algorithm>

#include "config/registry/data_files.h"

namespace velmora {

PopupIntroData::PopupIntroData() : introDataList(ReadDataFile<std::vector<IntroData>>("ui/popup_intro.json")) {}

const IntroData* PopupIntroData::GetIntroData(IntroType type) const {
  const auto found = std::ranges::find(introDataList, type, &IntroData::type);
  // Points into introDataList, so it holds only while the list is unchanged; the first match wins.
  return found == introDataList.end() ? nullptr : &*found;
}

}  // namespace velmora
