/*
 * Maps a tone to its pictures and outline colour through one constant table, and builds the text
 * style that goes on them. Of casts the tone to an index, so the rows stand in the order of the
 * Tone enum and a new tone needs its row at the same position. Lettering goes through Of for the
 * outline of a coloured tone and skips it for Neutral.
 */
#include "ui/kit/skin.h"

#include <array>

namespace velmora::kit {

// Tone::Teal is 7 and picks the eighth row, with its own ribbon but the video button and meter. A
// value past the last row makes at() throw. The reference points into static storage, so callers
// may keep it.
const Skin& Skin::Of(Tone tone) {
  // clang-format off
  static constexpr std::array<Skin, 9> kSkins{{
      {"kit/button_go",      "kit/disc_go",      "kit/ribbon_go",     "kit/meter_go",     "kit/badge_go",    "kit/row_go",    Color::Hex(0x1f5c14)},
      {"kit/button_video",   "kit/disc_video",   "kit/ribbon_video",  "kit/meter_video",  "kit/badge_video", "kit/row_video", Color::Hex(0x17458c)},
      {"kit/button_build",   "kit/disc_build",   "kit/ribbon_build",  "kit/meter_gold",   "kit/badge_alert", "kit/row_gold",  Color::Hex(0x83410a)},
      {"kit/button_alert",   "kit/disc_alert",   "kit/ribbon_alert",  "kit/meter_alert",  "kit/badge_alert", "kit/row_gold",  Color::Hex(0x74201a)},
      {"kit/button_gold",    "kit/disc_build",   "kit/ribbon_gold",   "kit/meter_gold",   "kit/badge_alert", "kit/row_gold",  Color::Hex(0x83500a)},
      {"kit/button_purple",  "kit/disc_video",   "kit/ribbon_purple", "kit/meter_purple", "kit/badge_video", "kit/row_video", Color::Hex(0x45208a)},
      {"kit/button_alert",   "kit/disc_alert",   "kit/ribbon_pink",   "kit/meter_pink",   "kit/badge_alert", "kit/row_gold",  Color::Hex(0x8c2458)},
      {"kit/button_video",   "kit/disc_video",   "kit/ribbon_teal",   "kit/meter_video",  "kit/badge_video", "kit/row_video", Color::Hex(0x0f5f63)},
      {"kit/button_neutral", "kit/disc_neutral", "kit/ribbon_white",  "kit/meter_gold",   "kit/badge_video", "kit/row",       kInk},
  }};
  // clang-format on
  return kSkins.at(std::size_t(tone));
}

TextStyle Skin::Lettering(Tone tone, float size) {
  return tone == Tone::Neutral ? Inked(size) : Outlined(size, kWhite, Of(tone).outline);
}

}  // namespace velmora::kit
