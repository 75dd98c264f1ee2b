/*
 * Answers what a tap would meet and which texts show, from a fresh walk over the canvases for each
 * query. Pointer queries collect the targets back to front, each with the clip around it, and then
 * look from the front. ReachableControls goes further and searches each control for a pixel that
 * nothing later in the list catches. The text queries share ShownTexts, so they agree on what
 * counts as shown.
 */
#include "engine/canvas/hit_test.h"

#include <optional>
#include <ranges>

#include "engine/canvas/label.h"
#include "engine/canvas/walk.h"
#include "engine/host/input.h"

namespace engine {
namespace {

// The same mask as the default of UiTargetsAt, so both see the same targets.
constexpr std::uint32_t kTappedLayers = ~(1u << kIgnoreCastLayer);
constexpr float kFaintestAlpha = 0.01f;
// Where a control is tried, as shares of its visible part: the middle first, the rim of a shield last.
constexpr float kProbes[] = {0.5f, 0.3f, 0.7f, 0.15f, 0.85f, 0.03f, 0.97f};

// Holds a plain pointer, so it must not outlive the query that collected it.
struct Catcher {
  PointerTarget* target;
  Rect clip;

  // The clip counts as well as the shape: the part of a row that is scrolled out of view catches
  // nothing.
  bool Catches(Vec2 point) const { return clip.Contains(point) && target->Covers(point); }
};

// Back to front.
std::vector<Catcher> Catchers(std::uint32_t layerMask) {
  std::vector<Catcher> catchers;
  WalkCanvases([&](Component& component, const Surroundings& around) {
    if (!around.catchesPointer || !(layerMask >> component.node.Layer() & 1)) return;
    if (auto* target = PointerTarget::Of(component)) catchers.push_back({target, around.clip});
  });
  return catchers;
}

// A whole pixel at which `catcher` is not hidden by any of those in front.
std::optional<Vec2> FindOpening(const Catcher& catcher, std::span<const Catcher> inFront) {
  const Node& node = catcher.target->node;
  const Rect local = catcher.target->HitRect();
  // A mirrored node swaps its corners in the world, so they are sorted again below.
  const Vec2 first(node.ToWorld({local.min, 0})), second(node.ToWorld({local.max, 0}));
  const Rect visible = catcher.clip.Intersection({glm::min(first, second), glm::max(first, second)});
  // A negative size means that the clip and the target do not meet.
  if (visible.Width() < 0 || visible.Height() < 0) return std::nullopt;

  for (const float y : kProbes) {
    for (const float x : kProbes) {
      const Vec2 point = glm::round(visible.min + visible.Size() * Vec2(x, y));
      const auto catches = [point](const Catcher& other) { return other.Catches(point); };
      // The catcher is asked too, because rounding or a turned shape can leave the point outside
      // it.
      if (catches(catcher) && std::ranges::none_of(inFront, catches)) return point;
    }
  }
  return std::nullopt;
}

struct ShownText {
  const Label* label;
  std::string text;
};

std::vector<ShownText> ShownTexts() {
  std::vector<ShownText> shown;
  WalkCanvases([&](const Component& component, const Surroundings& around) {
    const auto* label = dynamic_cast<const Label*>(&component);
    // Alphas multiply: a label at 0.1 in a group at 0.05 comes to 0.005 and counts as unseen.
    if (!label || label->Alpha() * around.alpha < kFaintestAlpha) return;
    if (!label->node.WorldRect().Overlaps(around.clip)) return;
    if (std::string text = label->PlainText(); !text.empty()) shown.push_back({label, std::move(text)});
  });
  return shown;
}

}  // namespace

Handles<PointerTarget> UiTargetsAt(Vec2 point, std::uint32_t layerMask) {
  const auto catchers = Catchers(layerMask);
  Handles<PointerTarget> targets;
  for (const Catcher& catcher : catchers | std::views::reverse) {
    if (catcher.Catches(point)) targets.emplace_back(catcher.target);
  }
  return targets;
}

bool IsOverUi(Vec2 point) { return !UiTargetsAt(point).empty(); }

bool IsPointerOverUi() { return IsOverUi(Input::PointerPosition()); }

std::vector<ReachableControl> ReachableControls() {
  const auto catchers = Catchers(kTappedLayers);
  const auto texts = ShownTexts();
  std::vector<ReachableControl> controls;
  for (size_t i = 0; i < catchers.size(); ++i) {
    PointerTarget& target = *catchers[i].target;
    // A target skipped here still stays in `catchers`, so it goes on hiding the controls behind
    // it.
    if (!target.TakesTaps() || !target.IsUsable()) continue;
    // All entries after this one lie in front of it; for the last the span is empty.
    const auto point = FindOpening(catchers[i], std::span(catchers).subspan(i + 1));
    if (!point) continue;
    // The first match in drawing order, on the control's node or below it.
    const auto caption =
        std::ranges::find_if(texts, [&](const auto& text) { return text.label->node.IsWithin(target.node); });
    controls.push_back({target, target.node.Name(), caption == texts.end() ? "" : caption->text, *point});
  }
  return controls;
}

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (ShownText& shown : ShownTexts()) texts.push_back(std::move(shown.text));
  return texts;
}

std::vector<std::string> OverflowingTexts() {
  // A box made from a measured text may be a rounding smaller than it.
  constexpr float kTolerance = 0.5f;
  std::vector<std::string> texts;
  for (ShownText& shown : ShownTexts()) {
    const Vec2 box = shown.label->node.Size();
    // Fitted as the style allows, so a text that can shrink into its box is not reported.
    const Vec2 taken = FitText(shown.label->Text(), shown.label->Style(), box).extent;
    if (taken.x > box.x + kTolerance || taken.y > box.y + kTolerance) texts.push_back(std::move(shown.text));
  }
  return texts;
}

}  // namespace engine
