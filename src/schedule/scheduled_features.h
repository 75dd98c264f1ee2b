#pragma once

namespace velmora {

/// Registers the kinds that the remote schedule knows though they are no live events: the offers, the lucky wheel,
/// the league and the other features whose unlock level it moves or that it switches off.
void RegisterScheduledFeatures();

}  // namespace velmora
