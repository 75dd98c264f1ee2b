/*
 * Turns an element colour into paint: one swatch table feeds both materials, the lit one as it is
 * and the dark one shaded and less glossy, so a changed swatch reaches both.
 */
#include "puzzle/look/materials.h"

namespace velmora {
namespace {

// Indexed by the enum's value, so the order must follow ElementColor. A value past the last entry
// makes `at` in Swatch throw.
constexpr std::array kSwatches = {Color::Hex(0x3fb950), Color::Hex(0xffc929), Color::Hex(0x9a5b36),
                                  Color::Hex(0xff8fc4), Color::Hex(0x9a5cf0), Color::Hex(0x35d3e0),
                                  Color::Hex(0xf04343), Color::Hex(0x2f74f0), kWhite};
constexpr float kCoveredBrightness = 0.54f;

Picture PatternOf(ElementColor color) { return color == ElementColor::ED ? Picture("puzzle/stripes") : Picture(); }

}  // namespace

Color Swatch(ElementColor color) { return kSwatches.at(static_cast<size_t>(color)); }

Material LitMaterial(ElementColor color) {
  return {.name = Format("Colors/{0}", ColorName(color)),
          .color = Swatch(color),
          .gloss = 0.55f,
          .picture = PatternOf(color)};
}

Material DarkMaterial(ElementColor color) {
  return {.name = Format("Colors_Dark/{0}", ColorName(color)),
          .color = Swatch(color).Shaded(kCoveredBrightness),
          .gloss = 0.1f,
          .picture = PatternOf(color)};
}

}  // namespace velmora
