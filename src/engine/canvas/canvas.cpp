/*
 * Keeps a list of all canvases, fits the outermost ones to the display and draws their graphics.
 * Each canvas adds itself when constructed, and destroyed ones drop out the next time the list is
 * fetched. Each frame the canvases are fitted first and the layouts updated after; drawing then
 * walks the components, combining each graphic's own paint with the alpha, grey and clip that
 * surround it.
 */
#include "engine/canvas/canvas.h"

#include "engine/base/immortal.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/walk.h"
#include "engine/host/display.h"

namespace engine {
namespace {

// How far, in units, an outline, a shadow or an overflowing text may reach beyond its rectangle.
constexpr float kOverhang = 120;

Handles<Canvas>& AllCanvases() {
  auto& all = Immortal<Handles<Canvas>>();
  std::erase(all, nullptr);
  return all;
}

// Sibling indices from the root down, which compare in drawing order.
std::vector<int> PlaceInTree(Node& node) {
  // Vectors compare element by element and a prefix comes first, so {0, 2} sorts before its child
  // {0, 2, 1}, and that before {0, 3}.
  std::vector<int> place;
  for (Handle<Node> step = node; step; step = step->Parent()) place.insert(place.begin(), step->SiblingIndex());
  return place;
}

bool IsInSight(const Graphic& graphic, const Rect& clip) {
  if (!graphic.KeepsToRect()) return true;
  // Clips are in pixels, so the overhang is converted: on a display 800 pixels high a unit is half
  // a pixel and the margin 60.
  const Vec2 margin(kOverhang * Canvas::PixelsPerUnit());
  return graphic.node.WorldRect().Overlaps({clip.min - margin, clip.max + margin});
}

}  // namespace

Canvas::Canvas(int sortingOrder) : m_SortingOrder(sortingOrder) {
  AllCanvases().emplace_back(this);
  FitToView();
}

Canvas& Canvas::SetSortingOrder(int order) {
  m_SortingOrder = order;
  return *this;
}

float Canvas::PixelsPerUnit() { return Display::Size().y / kHeight; }

Vec2 Canvas::ViewSize() { return {Display::Size().x / PixelsPerUnit(), kHeight}; }

std::vector<const Canvas*> Canvas::Sorted() {
  std::vector<const Canvas*> sorted;
  for (const auto& canvas : AllCanvases()) {
    if (canvas->IsRunning()) sorted.push_back(canvas.Get());
  }
  // Place in the tree decides only between canvases of equal sorting order.
  std::ranges::sort(sorted, {},
                    [](const Canvas* canvas) { return std::pair(canvas->m_SortingOrder, PlaceInTree(canvas->node)); });
  return sorted;
}

void Canvas::FitToView() {
  // The search starts at the parent, since starting at this node would find this very canvas. A
  // nested canvas keeps the placement its node already has.
  if (const auto parent = node.Parent(); parent && parent->FindInParents<Canvas>()) return;
  node.Pinned(Anchor::Center).At(Display::Size() / 2.f).Sized(ViewSize()).Scaled(PixelsPerUnit());
}

Group& Group::SetAlpha(float alpha) {
  m_Alpha = Clamp01(alpha);
  return *this;
}

Group& Group::SetInteractable(bool interactable) {
  m_Interactable = interactable;
  return *this;
}

Group& Group::SetCatchesPointer(bool catches) {
  m_CatchesPointer = catches;
  return *this;
}

Group& Group::SetGrey(float grey) {
  m_Grey = Clamp01(grey);
  return *this;
}

void UpdateCanvases() {
  for (const auto& canvas : AllCanvases()) {
    if (canvas->IsRunning()) canvas->FitToView();
  }
  UpdateLayouts();
}

void DrawCanvases(Painter& painter) {
  painter.SetRestScale(Canvas::PixelsPerUnit());
  Rect clip{Vec2(0), Display::Size()};
  painter.PushClip(clip);
  WalkCanvases([&](const Component& component, const Surroundings& around) {
    const auto* graphic = dynamic_cast<const Graphic*>(&component);
    if (!graphic) return;
    Paint paint = graphic->OwnPaint();
    paint.tint.a *= around.alpha;
    // Alpha multiplies, but grey takes the stronger of the two.
    paint.grey = std::max(paint.grey, around.grey);
    if (paint.tint.a <= 0 || !IsInSight(*graphic, around.clip)) return;

    // Just one clip is pushed at a time and it is swapped only on a change, so the single PopClip
    // after the walk always matches.
    if (around.clip != clip) {
      clip = around.clip;
      painter.PopClip();
      painter.PushClip(clip);
    }
    painter.SetTransform(graphic->node.WorldMatrix());
    // An exception from one graphic is logged and the walk goes on to the next.
    Guarded("drawing", [&] { graphic->Draw(painter, paint); });
  });
  painter.PopClip();
}

}  // namespace engine
