/*
 * Reads the whole event configuration from events.json on construction.
 */
#include "schedule/event_list_data.h"

#include "config/registry/data_files.h"

namespace velmora {

EventListData::EventListData() { FromJson(ReadDataFile<Json>("events.json"), *this); }

}  // namespace velmora
