/*
 * Builds, places and animates a speech bubble whose pivot is the marked point, so that it grows
 * out of the edge where its arrow sits. Init() hides it, fits it to the text and lets it appear.
 * Each frame then slides the body back between the screen's sides, until a press makes it fade,
 * shrink and go.
 */
#include "ui/widgets/balloon.h"

#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kScaleTime = 0.1f;
constexpr float kShrinkDelay = 0.25f;
constexpr float kDestroyDelay = 2;
constexpr float kScreenMargin = 10;
// How far the arrow's picture reaches into the body, to cover its rim.
constexpr float kArrowOverlap = 20;
constexpr float kArrowOverlapAtTop = 14;
constexpr Padding kTextPadding{28, 20, 28, 32};

}  // namespace

void Balloon::BuildBody() {
  // At scale 0 nothing shows until Appear() scales it to 1.
  node.Pivoted(Anchor::Bottom).Scaled(0);
  node.Add<Group>();
  BallonImage = node.Add<Image>("kit/bubble");
  ArrowImage = node.Child("Arrow").Anchored(Anchor::Bottom).Pivoted(Anchor::Top).Add<Image>("kit/bubble_arrow");
  ArrowImage->node.At(0, kArrowOverlap).Add<LayoutItem>().SetIgnored();
  // It may be made inside a row or a column, and takes no room there.
  node.GetOrAdd<LayoutItem>()->SetIgnored();
}

void Balloon::PointUp() {
  Node& arrow = ArrowImage->node;
  // Changes only the vertical half of the pivot and the arrow's anchor, as PlaceArrow() changes
  // only the horizontal one, so the two can be called in either order.
  node.Pivoted({node.Pivot().x, 1});
  arrow.Anchored({arrow.AnchorMin().x, 1}).At(arrow.AnchoredPosition().x, -kArrowOverlapAtTop).Turned(0, 0, 180);
}

void Balloon::PlaceArrow(float fraction) {
  Node& arrow = ArrowImage->node;
  // Pivot and arrow take the same fraction, which keeps the arrow on the node's position: at 0.15
  // a body 400 wide has 60 units to its left and 340 to its right.
  node.Pivoted({fraction, node.Pivot().y}).At(0, 0);
  arrow.Anchored({fraction, arrow.AnchorMin().y}).At(0, arrow.AnchoredPosition().y);
}

void Balloon::SetupCustomPosition(float offsetX, float offsetY, bool isSetupArrow) {
  node.At(node.AnchoredPosition() + Vec2(offsetX, offsetY));
  if (isSetupArrow) ArrowImage->node.At(ArrowImage->node.AnchoredPosition() - Vec2(offsetX, 0));
}

void Balloon::Appear() {
  m_Scaling.Kill();
  m_Scaling = Tweens().Scale(node, 1, kScaleTime);
  Show();
}

void Balloon::Hide(bool immediately) {
  CanvasGroupTransition::Hide(immediately);
  // An immediate hide must not destroy the node, since Init() begins with one and then shows the
  // same bubble.
  if (!immediately) node.Destroy(kDestroyDelay);
}

void Balloon::OnUpdate() {
  // m_Leaving keeps a second press from starting the farewell again.
  if (!m_HiddenOnTap || m_Leaving || !Input::PointerDown()) return;
  m_Leaving = true;
  m_Scaling = Tweens().Scale(node, 0, kScaleTime).Delayed(kShrinkDelay);
  Hide();
}

// Slides the body back onto the screen, as far as its arrow can still reach the point.
void Balloon::OnLateUpdate() {
  constexpr float kArrowMargin = 52;
  const float scale = node.Parent()->WorldScale().x;
  if (!m_HiddenOnTap || scale <= 0) return;
  const Rect body = node.LocalRect();
  // How far the body must move right to clear the left margin, in the parent's units. At a scale
  // of 2, a node at pixel 100 whose body begins 200 units to its left needs 10 - 50 + 200 = 160.
  const float left = kScreenMargin - node.Position().x / scale - body.min.x;
  const float right = (Display::Size().x - node.Position().x) / scale - kScreenMargin - body.max.x;
  const float arrow = ArrowImage->node.LocalPosition().x;
  // The arrow has to stay 52 units inside the body's end. In the case above, with the arrow at 0,
  // the body moves 200 - 52 = 148 and not 160. Overhangs of half a unit or less are left alone.
  if (left > 0.5f) SetupCustomPosition(std::max(0.f, std::min(left, arrow - body.min.x - kArrowMargin)));
  // The left side goes first, so a body too wide for the screen is not pushed to and fro between
  // the two.
  if (left <= 0 && right < -0.5f)
    SetupCustomPosition(std::min(0.f, std::max(right, arrow - body.max.x + kArrowMargin)));
}

void MessageBallon::Build(Node& root) {
  BuildBody();
  m_MessageText = kit::Box(root)
                      .Stretched(kTextPadding.left, kTextPadding.top, kTextPadding.right, kTextPadding.bottom)
                      .Label({}, kit::Wrapped(kit::Inked(28)));
}

void MessageBallon::Init(const std::string& messageText) {
  Hide(true);
  m_MessageText->SetText(messageText);
  FitText();
  Appear();
}

void MessageBallon::Init(const std::string& messageText, BalloonMode mode) {
  PlaceArrow(mode == BalloonMode::Left ? 0.15f : mode == BalloonMode::Right ? 0.85f : 0.5f);
  Init(messageText);
}

void MessageBallon::LimitBalloonWidth(float maxWidthValue) {
  m_MaxWidth = maxWidthValue;
  FitText();
}

void MessageBallon::FitText() {
  const Vec2 padding(kTextPadding.left + kTextPadding.right, kTextPadding.top + kTextPadding.bottom);
  // The limit is for the whole bubble, so the text wraps at what the padding leaves of it.
  // Rounding up below keeps a text 100.3 wide from wrapping in a box of 100.
  const Vec2 text = MeasureText(m_MessageText->Text(), m_MessageText->Style(), m_MaxWidth - padding.x);
  node.Sized(glm::ceil(text) + padding);
}

}  // namespace velmora
