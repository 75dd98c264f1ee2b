#include "puzzle/look/cafe_palette.h"

namespace velmora {

const CafePalette& PaletteOf(TypeTheme theme) {
  constexpr auto Hex = [](uint32_t rgb) { return Color::Hex(rgb); };
  // In the order of the struct. The mats stay pale, so that every tray colour stands out on them.
  static constexpr std::array<CafePalette, 4> kPalettes{{
      // The corner café.
      {Hex(0xf3d6a4), Hex(0xf9e3bb), Hex(0xc98a50), Hex(0xb47542), Hex(0x9c6238), Hex(0x8c5630), Hex(0xf2d3a3),
       Hex(0xfbe9c9), Hex(0x2bb3a3)},
      // The garden room.
      {Hex(0xc4e8c9), Hex(0xdcf4d9), Hex(0x86c3a0), Hex(0x62a888), Hex(0x4a8c71), Hex(0x3f7b63), Hex(0xdde6bd),
       Hex(0xf3f5da), Hex(0xf2765a)},
      // The cake shop.
      {Hex(0xfbd3dc), Hex(0xffeaee), Hex(0xdf9ca6), Hex(0xc67c8e), Hex(0xa85f76), Hex(0x964f67), Hex(0xf6d6cf),
       Hex(0xfeeee6), Hex(0x5c8fe0)},
      // The harbour kiosk.
      {Hex(0xbfe1f5), Hex(0xf1f9fd), Hex(0x7fb0d6), Hex(0x5d91c0), Hex(0x4574a3), Hex(0x3a6490), Hex(0xe9dfc6),
       Hex(0xf9f3e2), Hex(0xf0a030)},
  }};
  return kPalettes.at(static_cast<size_t>(theme));
}

}  // namespace velmora
