#pragma once

#include "core/prelude.h"

namespace velmora {

// The overlay that covers a wait: a cup in a spinner, over a word whose dots count up.
class LoadingController : public Component {
 public:
  static constexpr std::string_view NAME = "Loading";

  void Build(Node& root);

 private:
  void OnEnable() override;
  void OnUpdate() override;

  Handle<Label> m_LoadingText;
  float m_Time = 0;
  std::string m_LoadingString;
};

}  // namespace velmora
