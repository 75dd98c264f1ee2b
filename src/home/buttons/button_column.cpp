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

bool ButtonColumn::Arrange() {
  const float room = node.Parent()->Size().y - m_Margins;
  node.SetLocalScale(node.Size().y > room ? room / node.Size().y : 1);
  const bool isCrowded = CountActiveChildren(node) > kMostWithoutCrowding;
  if (std::exchange(m_IsCrowded, isCrowded) == isCrowded) return false;
  m_Layout->SetSpacing(isCrowded ? kCrowdedSpacing : kSpacing);
  return true;
}

}  // namespace velmora
