#pragma once

#include "core/prelude.h"

namespace velmora {

void RegisterCardsTemplates();

/// The home screen's COLLECTION page, the card album. It fills `root`, a whole screen, and keeps clear of the
/// navigation bar.
void BuildCollectionPage(Node& root, float bottomInset);

}  // namespace velmora
