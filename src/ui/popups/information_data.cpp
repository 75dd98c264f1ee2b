/*
 * Reads the explanations from their JSON file on construction and finds one by type with a linear
 * search.
 */
#include "ui/popups/information_data.h"

#include <algorithm>

#include "config/registry/data_files.h"

namespace velmora {

InformationDataList::InformationDataList()
    : informationDatas(ReadDataFile<std::vector<InformationData>>("ui/information.json")) {}

const InformationData* InformationDataList::GetInformationData(InformationType type) const {
  const auto found = std::ranges::find(informationDatas, type, &InformationData::informationType);
  // The pointer leads into the vector, so it holds only while that is unchanged. Of duplicates the
  // first wins.
  return found == informationDatas.end() ? nullptr : &*found;
}

}  // namespace velmora
