#pragma once

#include "core/prelude.h"
#include "engine/base/json.h"

/// analytics.jsonl in the data folder: one JSON object a line. A full file replaces the older one beside it.
namespace velmora::AnalyticsFile {

void Append(const Json& entry);
/// For tools that watch the game.
inline Signal<const Json&> onAppended;

}  // namespace velmora::AnalyticsFile
