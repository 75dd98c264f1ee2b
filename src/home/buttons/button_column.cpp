#include "home/buttons/button_column.h"

namespace velmora {
namespace {

constexpr float kSpacing = 18;
constexpr float kCrowdedSpacing = 9;
constexpr int kMostWithoutCrowding = 8;

int CountActiveChildren(const Node& parent) {
  return int(std::ranges::count_if(parent.ChildList(), [](const auto& child) { return child->IsActiveSelf(); }));
}

}  // namespace

ButtonColumn::ButtonColumn(float margins) : m_Margins(margins), m_Layout(node.Add<ColumnLayout>(kSpacing)) {
  m_Layout->FitContent(true, true);
  Enlist(*this);
}

float ButtonColumn::FittingScale() const {
  const float room = node.Parent()->Size().y - m_Margins;
  return node.Size().y > room ? room / node.Size().y : 1;
}

bool ButtonColumn::Arrange() {
  float scale = 1;
  for (const auto& sibling : node.Parent()->ChildList()) {
    if (const auto column = sibling->Get<ButtonColumn>(); column && sibling->IsActiveSelf()) {
      scale = std::min(scale, column->FittingScale());
    }
  }
  node.SetLocalScale(scale);
  const bool isCrowded = CountActiveChildren(node) > kMostWithoutCrowding;
  if (std::exchange(m_IsCrowded, isCrowded) == isCrowded) return false;
  m_Layout->SetSpacing(isCrowded ? kCrowdedSpacing : kSpacing);
  return true;
}

}  // namespace velmora
