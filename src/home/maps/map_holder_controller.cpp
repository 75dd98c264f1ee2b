#include "home/maps/map_holder_controller.h"

#include "core/user.h"
#include "home/maps/build_rules.h"
#include "home/maps/map.h"
#include "home/maps/map_list_data.h"

namespace velmora {

void MapHolderController::Build(Node& root) { m_MapHolder = root.Child("Maps"); }

Handle<Map> MapHolderController::GetMap(int i) {
  const MapListData& list = MapListData::Get();
  i = std::clamp(i, 0, list.Placeholder());
  const std::string name = "Maps/" + list.mapDatas[i].name;
  // A map that a table brought and that has no looks of its own yet is shown as the one still to come.
  Node& map =
      Templates::Make(Templates::Has(name) ? name : "Maps/" + list.mapDatas[list.Placeholder()].name, m_MapHolder);
  const Handle<Map> shown = map.Get<Map>();
  shown->InstantiateMap(i);
  map.At(Vec3(-kMapSpacing * float(i), 0, -kMapSpacing * float(i))).Scaled(kMapScale);
  return shown;
}

void MapHolderController::Setup() {
  m_CurrentMap = GetMap(User::data->current_map);
  m_MapHolder->SetPosition(CentreOf(*m_CurrentMap));
  if (User::data->current_map == MapListData::Get().LastBuildable() || !m_CurrentMap->IsMapComplete()) return;

  // The parts left have no bricks at all: on to the next map, in the middle of the view.
  m_CurrentMap->node.Destroy();
  MoveOnToNextMap();
  m_CurrentMap = GetMap(User::data->current_map);
  m_MapHolder->SetPosition(CentreOf(*m_CurrentMap));
}

void MapHolderController::CompleteBuildMap() {
  if (User::data->current_map < MapListData::Get().Placeholder()) ShowMap(User::data->current_map);
}

void MapHolderController::ShowMap(int i) {
  m_LastMap = m_CurrentMap;
  m_CurrentMap = GetMap(i);
}

void MapHolderController::DestroyLastMap() {
  if (m_LastMap && m_LastMap != m_CurrentMap) m_LastMap->node.Destroy();
  m_LastMap = {};
}

Vec3 MapHolderController::CentreOf(const Map& map) { return -map.node.LocalPosition(); }

int MapHolderController::CurrentMapIndex() const { return User::data->current_map; }

bool MapHolderController::IsMax() const {
  return User::data->current_map == MapListData::Get().LastBuildable() && m_CurrentMap && m_CurrentMap->IsMapComplete();
}

}  // namespace velmora
