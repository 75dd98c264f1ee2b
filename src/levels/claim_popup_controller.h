#pragma once

#include "levels/game_element_data.h"
#include "ui/screens/screen_controller.h"

namespace velmora {

/// Names and explains a kind of board element that the player meets for the first time.
class ClaimPopupController final : public Component, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "ClaimPopup";

  /// Shows it once every other screen has closed.
  static void Open(const GameElementData& element);

  void Build(Node& root);
  void Init(const GameElementData& element);
  void OnKeyBack() override;

 private:
  Handle<Node> TextCongratulation;
  /// Holds the element's moving picture.
  Handle<Node> m_ItemImage;
  Handle<Node> m_ItemRibbon;
  Handle<Label> m_ItemText;
  Handle<Node> m_TapToPlayText;
  Handle<Node> m_UnlockedText;
  Handle<Label> m_TutorialText;
};

}  // namespace velmora
