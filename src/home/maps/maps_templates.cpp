/*
 * Fills the template registry from the scenery list: one template for the whole map, and two for
 * each part of it.
 */
#include "home/maps/maps_templates.h"

#include "config/registry/live_events.h"
#include "home/maps/currency_model.h"
#include "home/maps/map.h"
#include "home/maps/map_item.h"
#include "home/maps/map_list_data.h"
#include "home/maps/map_scenery.h"

namespace velmora {

void RegisterMapsTemplates() {
  LiveEvents::RegisterTable(GameTable(TableRank::kRewardChain + 1, "meta_build_data", &SOManager::m_MapListData));
  for (const MapScenery& scenery : AllScenery()) {
    const std::string prefix = "Maps/" + std::string(scenery.name);
    // The lambdas keep this pointer after the loop has ended, so the sceneries must outlive the
    // templates.
    const MapScenery* look = &scenery;
    Templates::Register(prefix, [look](Node& root) { root.Build<Map>(look); });
    for (int i = 0; i < kPartsPerMap; ++i) {
      // Names count from 1 and indices from 0: i = 0 registers "Part1" and "Complete1".
      Templates::Register(Format("{0}/Part{1}", prefix, i + 1),
                          [look, i](Node& root) { root.Build<MapItem>(*look, i); });
      Templates::Register(Format("{0}/Complete{1}", prefix, i + 1), [look, i](Node& root) { look->parts[i](root); });
    }
  }
  // Map gets a null scenery here, so its Build has to accept one.
  Templates::Register("Maps/" + std::string(ComingSoonScenery().name),
                      [](Node& root) { root.Build<Map>(static_cast<const MapScenery*>(nullptr)); });
  Templates::Register<CurrencyModel>();
}

}  // namespace velmora
