#pragma once

#include "core/prelude.h"

namespace engine {
class WorldLabel;
}

namespace velmora {

class KeyBox;

enum class TypeTheme { Theme1, Theme2, Theme3, Theme4 };

/// The café around the board.
class Theme final : public Component {
 public:
  TypeTheme m_TypeTheme = TypeTheme::Theme1;
  /// Shows the number of cups left.
  Handle<WorldLabel> m_TextCountCup;
  Handle<KeyBox> m_ItemContainer;
};

}  // namespace velmora
