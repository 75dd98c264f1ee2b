#pragma once

#include "ui/kit/style.h"

namespace velmora::kit {

// The pictures and the outline of one tone. A tone that lacks a picture borrows the nearest.
struct Skin {
  std::string_view button, disc, ribbon, meter, badge, row;
  Color outline;

  static const Skin& Of(Tone tone);
  // White letters in the tone's own dark outline, or ink on cream.
  static TextStyle Lettering(Tone tone, float size);
};

}  // namespace velmora::kit
