#pragma once

#include "core/prelude.h"
#include "engine/render/picture.h"

namespace velmora {

/// A short text with a picture that rises over something on the board and fades.
class FloatingEffect final : public Component {
 public:
  void Build(Node& root);
  /// Either may be empty.
  void Setup(const std::string& text, Picture sprite);
  void ShowFloatingEffect(const Node& trans, bool immediately);

 private:
  Handle<Group> m_CanvasGroup;
  Handle<Label> m_Text;
  Handle<Image> m_Image;
};

/// The level's pool of floating texts: `ui.Child("FloatingEffects").Build<FloatingEffectController>()`.
class FloatingEffectController final : public Component {
 public:
  static inline Handle<FloatingEffectController> instance;

  void Build(Node& root);
  void ShowFloatingEffect(const Node& trans, const std::string& text, Picture sprite, bool immediately);

 private:
  FloatingEffect& AddEffect();

  Handles<FloatingEffect> m_ListFloatingEffect;
};

}  // namespace velmora
