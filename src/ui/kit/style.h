#pragma once

// The palette and the text styles of every screen.

#include "core/prelude.h"

namespace velmora::kit {

inline constexpr Color kInk = Color::Hex(0x4a2616);
inline constexpr Color kSoftInk = Color::Hex(0x8c5630);
inline constexpr Color kPaper = Color::Hex(0xfff6e6);
inline constexpr Color kWell = Color::Hex(0xf8e3bf);
inline constexpr Color kTable = Color::Hex(0xf6dcb2);
inline constexpr Color kWood = Color::Hex(0xb47542);
inline constexpr Color kGo = Color::Hex(0x58c437);
inline constexpr Color kVideo = Color::Hex(0x3f9cf5);
inline constexpr Color kBuild = Color::Hex(0xffa726);
inline constexpr Color kAlert = Color::Hex(0xf04343);
inline constexpr Color kGold = Color::Hex(0xffc929);

// A colour as a table spells it: "#rrggbb". Anything else gives `fallback`.
Color ParseColor(std::string_view text, Color fallback);

// The colour of a button, ribbon, meter, badge or row: green, blue, orange, red, and so on. Neutral is cream.
enum class Tone { Go, Video, Build, Alert, Gold, Purple, Pink, Teal, Neutral };

// The least size of type, in the canvas's units: a text drawn smaller with its column is set larger to stay at it.
inline constexpr float kTypeFloor = 24;

// The narrowest screen, less its margins.
inline constexpr float kContentWidth = 672;

// White with a dark outline, for colour and for the dimmed scene.
constexpr TextStyle Outlined(float size, Color color = kWhite, Color outline = kInk) {
  return {.size = size,
          .minSize = size * 0.45f,
          .color = color,
          .outline = 1.5f + size * 0.07f,
          .outlineColor = outline,
          .shadow = size * 0.07f,
          .shadowColor = outline};
}

// Plain letters, for paper.
constexpr TextStyle Inked(float size, Color color = kInk) {
  return {.size = size, .minSize = size * 0.45f, .color = color};
}

constexpr TextStyle Wrapped(TextStyle style) {
  style.wrap = true;
  return style;
}

constexpr TextStyle Aligned(TextStyle style, TextAlign align) {
  style.align = align;
  return style;
}

// On paper.
inline constexpr TextStyle kHeading = Inked(40);
inline constexpr TextStyle kBody = Wrapped(Inked(32));
inline constexpr TextStyle kNote = Wrapped(Inked(26, kSoftInk));
// On anything else.
inline constexpr TextStyle kHeadline = Outlined(72, kGold);
inline constexpr TextStyle kTitle = Outlined(48);
inline constexpr TextStyle kCaption = Outlined(32);
inline constexpr TextStyle kLightBody = Wrapped(Outlined(34));

}  // namespace velmora::kit
