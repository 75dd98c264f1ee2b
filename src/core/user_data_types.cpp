/*
 * Saves and loads a map keyed by grid cells; the name that one function writes is the name that
 * the other must parse.
 */
#include "core/user_data_types.h"

#include "engine/base/json.h"

namespace velmora {

Json WriteJson(const std::map<DiggingCell, int>& cells) {
  Json json = Json::Object();
  for (const auto& [cell, item] : cells) json.Set(Format("({0},{1})", cell.x, cell.y), item);
  return json;
}

void ReadJson(const Json& json, std::map<DiggingCell, int>& cells) {
  cells.clear();
  for (const auto& [name, item] : json.Members()) {
    if (!name.starts_with('(') || !name.ends_with(')')) continue;
    const std::vector<std::string> parts = Split(name.substr(1, name.size() - 2), ',');
    // Without a comma front and back are the same part, so only the size test drops "(5)".
    const auto x = ParseNumber<int>(parts.front());
    const auto y = ParseNumber<int>(parts.back());
    if (parts.size() == 2 && x && y) cells[{*x, *y}] = item.AsInt();
  }
}

}  // namespace velmora
