#include "devtools/debug/fps.h"

#include <cmath>

#include "ui/kit/style.h"

namespace velmora {
namespace {

// Above every screen and the loading shield.
constexpr int kSortingOrder = 1000;
// In screen pixels from the top left.
constexpr Vec2 kLabelCorner{5, 40};
constexpr Vec2 kLabelSize{100, 25};

}  // namespace

void Fps::OnAwake() {
  node.Add<Canvas>(kSortingOrder);
  Node& label = node.Child("FpsLabel").Pinned(Anchor::TopLeft);
  m_Label = label.Add<Label>("", kit::Outlined(20));
  m_Label->SetAlign(TextAlign::Left);
  node.Add<Group>().SetCatchesPointer(false);
}

void Fps::OnStart() { node.SetActive(false); }

void Fps::Show() {
  node.SetActive(true);
  PlaceLabel();
}

// The count takes one frame more than it timed, and the label rounds halves to even.
void Fps::OnUpdate() {
  if (m_Time <= TIME) {
    ++m_FrameCount;
    m_Time += Time::RealDelta();
  } else {
    m_Fps = static_cast<float>(m_FrameCount + 1) / m_Time;
    m_FrameCount = 0;
    m_Time = 0;
  }
  PlaceLabel();
  m_Label->SetText("FPS: " + std::to_string(std::lrint(m_Fps)));
}

void Fps::PlaceLabel() {
  const float unitsPerPixel = 1 / Canvas::PixelsPerUnit();
  Node& label = m_Label->node;
  label.SetAnchoredPosition(Vec2(kLabelCorner.x, -kLabelCorner.y) * unitsPerPixel);
  label.SetSizeDelta(kLabelSize * unitsPerPixel);
  m_Label->SetFontSize(kLabelSize.y * 0.8f * unitsPerPixel);
}

}  // namespace velmora
