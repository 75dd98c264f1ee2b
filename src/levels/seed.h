#pragma once

#include <vector>

#include "core/element_color.h"
#include "engine/base/fields.h"

namespace velmora {

/// A position of the cup order that must show one colour.
struct Preset {
  int id = 0;
  ElementColor color = ElementColor::Green;
  STORED_FIELDS(id, color)
};

/// Colours that come together at a fixed rhythm.
struct SequenceColor {
  int frequency = 0;
  std::vector<ElementColor> colors;
  STORED_FIELDS(frequency, colors)
};

/// Positions that share one colour, drawn afresh on every play.
struct Cluster {
  std::vector<int> clusterId;
  STORED_FIELDS(clusterId)
};

/// The structure of a fixed-order level's cup order. The first sequence leads: its frequency is the period.
struct Seed {
  std::vector<Preset> preset;
  std::vector<SequenceColor> sequence;
  std::vector<Cluster> cluster;
  STORED_FIELDS(preset, sequence, cluster)
};

/// The seed of a white list that the game plays. The list must not be empty.
const Seed& PickSeed(const std::vector<Seed>& whiteList);

/// Arranges the colours of a level's tray places as the seed asks. Whatever it asks, the result holds exactly those
/// colours; what cannot be honoured is logged as a warning.
std::vector<ElementColor> ArrangeColors(const std::vector<ElementColor>& gathered, const Seed& seed);

}  // namespace velmora
