/*
 * Lays out pages in a row, each as wide as the view, and glides to one of them when a drag ends.
 * The page index is the lasting state: the offset is derived from it again whenever the width or
 * the number of pages changes. GoToPage and Arrange call each other, and the stored sizes stop the
 * loop.
 */
#include "engine/canvas/snap_pages.h"

#include "engine/canvas/image.h"

namespace engine {
namespace {

// A swipe turns the page when it is this fast, in units a second, or has covered this share of it.
constexpr float kFlickSpeed = 350;
constexpr float kTurnShare = 0.3f;
constexpr float kDotGapShare = 0.8f;

}  // namespace

SnapPages::SnapPages() : ScrollView(Axis::X) { Enlist(*this); }

std::vector<Node*> SnapPages::Pages() const {
  std::vector<Node*> pages;
  for (const auto& child : Content().ChildList()) {
    // Pages about to be destroyed don't count, unless the whole view is going too.
    if (child->IsActiveSelf() && (!child->IsDoomed() || node.IsDoomed())) pages.push_back(child.get());
  }
  return pages;
}

Node& SnapPages::AddPage(std::string name) {
  Node& page = Content().Child(std::move(name));
  Arrange();
  return page;
}

void SnapPages::ClearPages() {
  // Hiding takes the page out of Pages() at once. The loop runs over a copy of the list.
  for (Node* page : Pages()) page->Hidden().Destroy();
  GoToPage(0, true);
}

void SnapPages::GoToPage(int page, bool immediately) {
  Arrange();
  // The inner max keeps the bounds in order when there are no pages.
  page = std::clamp(page, 0, std::max(0, PageCount() - 1));
  if (immediately || !IsRunning()) {
    StopMovement();
    SetOffset(float(page) * m_PageWidth);
  } else {
    GlideTo(float(page) * m_PageWidth);
  }
  if (std::exchange(m_Page, page) != page) onPageChanged(page);
}

bool SnapPages::Arrange() {
  const auto pages = Pages();
  const float width = ViewLength();
  bool changed = false;
  float left = 0;
  for (Node* page : pages) {
    const Vec2 before = page->Size();
    // With a width of 300 and a pivot of 0.5, the second page sits at 300 + 150 = 450.
    page->Anchored(Anchor::BottomLeft, Anchor::TopLeft).Sized(width, 0).At(left + width * page->Pivot().x, 0);
    changed |= page->Size() != before;
    left += width;
  }
  if (width == m_PageWidth && left == Content().SizeDelta().x) return changed;

  // Both sizes are stored before GoToPage, whose own call to Arrange then stops at the test above.
  m_PageWidth = width;
  Content().Sized(left, 0);
  GoToPage(m_Page, true);
  return true;
}

void SnapPages::OnDragEnd(const Drag& drag) {
  ScrollView::OnDragEnd(drag);
  const float moved = m_PageWidth > 0 ? Offset() / m_PageWidth - float(m_Page) : 0;
  const int direction = moved > 0 ? 1 : -1;
  const float onward = Velocity() * float(direction);
  // Turns at most one page. At 0.35 of a page it turns, unless the finger is flicking back; at 0.1
  // it takes a flick onward.
  const bool turns = onward > kFlickSpeed || (std::abs(moved) > kTurnShare && onward > -kFlickSpeed);
  GoToPage(m_Page + (turns ? direction : 0));
}

bool SnapPages::OnWheel(Vec2 notches) {
  // The upright wheel belongs to the list that the pages sit in.
  if (notches.x == 0) return false;
  GoToPage(m_Page + (notches.x > 0 ? 1 : -1));
  return true;
}

PageDots::PageDots(SnapPages& pages, Color lit, Color dim, float dotSize)
    : m_Pages(pages), m_Lit(lit), m_Dim(dim), m_DotSize(dotSize) {
  node.Add<RowLayout>(dotSize * kDotGapShare);
}

void PageDots::OnLateUpdate() {
  // With the view gone the count is 0, so every dot is hidden and m_Pages is not touched below.
  const int count = m_Pages ? m_Pages->PageCount() : 0;
  while (node.ChildCount() < count) node.Child("Dot").Sized(m_DotSize, m_DotSize).Add<Image>().SetRadius(m_DotSize);
  for (int i = 0; i < node.ChildCount(); ++i) {
    Node& dot = node.ChildAt(i);
    dot.SetActive(i < count && count > 1);
    if (dot.IsActiveSelf()) dot.Get<Image>()->SetTint(i == m_Pages->Page() ? m_Lit : m_Dim);
  }
}

}  // namespace engine
