#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace velmora {

/// The colour of a cup, a tray or a tray's place. Level files store the number. `ED` is the express delivery.
enum class ElementColor { Green, Yellow, Liver, Pink, Purple, Cyan, Red, Blue, ED };

/// The colours that ordinary cups come in: all but `ED`.
inline constexpr std::array kCupColors = {ElementColor::Green, ElementColor::Yellow, ElementColor::Liver,
                                          ElementColor::Pink,  ElementColor::Purple, ElementColor::Cyan,
                                          ElementColor::Red,   ElementColor::Blue};

inline constexpr std::array<std::string_view, 9> kElementColorNames = {"Green", "Yellow", "Liver", "Pink", "Purple",
                                                                       "Cyan",  "Red",    "Blue",  "ED"};

constexpr std::string_view ColorName(ElementColor color) { return kElementColorNames.at(static_cast<size_t>(color)); }

constexpr std::optional<ElementColor> ColorFromName(std::string_view name) {
  for (size_t i = 0; i < kElementColorNames.size(); ++i) {
    if (kElementColorNames[i] == name) return static_cast<ElementColor>(i);
  }
  return std::nullopt;
}

}  // namespace velmora
