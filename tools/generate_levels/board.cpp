/*
 * Builds a pile of trays, glued pairs and spawners in which each overlap is plain to see. Drop
 * tries a piece and its mirror or turned images at small offsets, DropAll adds them all or none,
 * and Settle finds the layer and the buried pieces of each one. Pieces are known by their index in
 * m_Pieces, which the buries bits and orbit refer to, so the order must not change. Outlines are
 * compared both as they lie and as the tilted camera shows them.
 */
#include "generate_levels/board.h"

#include "obstacles/geometry.h"

namespace velmora::generator {
namespace {

using rules::Footprint;
using rules::Penetration;

/// Pieces that are closer than this touch.
constexpr float kGap = 0.08f;
/// How far a piece must reach into the part of a tray that the cover test casts.
constexpr float kClearCover = 0.15f;
/// How far a tall pile may seem to reach over a tray that it does not cover. The tray's middle stays in sight.
constexpr float kMostOverhang = 1.05f;
constexpr float kSmallestScale = 1.17f;
constexpr float kLargestScale = 1.65f;

constexpr float kNudgeStep = 0.15f;
constexpr int kNudgeSteps = 3;

// Moves an outline away from the player by one fixed step per layer, as the camera's pitch makes
// height look. Layer 0 stays where it is.
Footprint Seen(const Footprint& footprint, int layer) {
  const float shift = geometry::kLayerDistance / std::tan(glm::radians(geometry::kCameraPitch));
  return footprint.Moved({0, shift * static_cast<float>(layer)});
}

float SeenOverlap(const Piece& a, const Piece& b) {
  return Penetration(Seen(a.Outline(), a.layer), Seen(b.Outline(), b.layer));
}

// Needs enough overlap both on the table and as seen. Covering one tray of a pair is enough; a
// spawner shows no trays, so it never counts as covered.
bool ClearlyCovers(const Piece& upper, const Piece& lower) {
  const auto isCovered = [outline = upper.Outline()](const Footprint& tray) {
    return Penetration(tray.Scaled(geometry::kCoverShare), outline) >= kClearCover;
  };
  return std::ranges::any_of(lower.Trays(), isCovered) && SeenOverlap(upper, lower) >= kClearCover;
}

bool IsSamePose(const Piece& a, const Piece& b) {
  constexpr float kTolerance = 0.01f;
  // The absolute value makes a half turn count as the same pose: a tray at yaw 0 and one at yaw
  // 180 have the same outline.
  return glm::distance(a.at, b.at) < kTolerance && std::abs(glm::dot(a.Forward(), b.Forward())) > 1 - kTolerance;
}

// With quad, a piece at (2, 1) and yaw 30 also gets (-2, 1) at -30, (-2, -1) at 210 and (2, -1) at
// 150. An image that falls on a known one is left out, so a tray at (0, 1) and yaw 0 has no
// separate mirror image.
std::vector<Piece> ImagesOf(const Piece& piece, Symmetry symmetry) {
  std::vector<Piece> images{piece};
  const auto add = [&](Vec2 flip, float yaw) {
    Piece image = piece;
    image.at *= flip;
    image.yaw = yaw;
    if (std::ranges::none_of(images, [&](const Piece& known) { return IsSamePose(known, image); }))
      images.push_back(image);
  };
  if (symmetry == Symmetry::mirror || symmetry == Symmetry::quad) add({-1, 1}, -piece.yaw);
  if (symmetry == Symmetry::turn || symmetry == Symmetry::quad) add({-1, -1}, piece.yaw + 180);
  if (symmetry == Symmetry::quad) add({1, -1}, 180 - piece.yaw);
  return images;
}

/// The smallest first.
const std::vector<Vec2>& Nudges() {
  static const std::vector<Vec2> nudges = [] {
    std::vector<Vec2> all;
    for (int x = -kNudgeSteps; x <= kNudgeSteps; ++x) {
      for (int y = -kNudgeSteps; y <= kNudgeSteps; ++y) {
        if (std::abs(x) + std::abs(y) <= kNudgeSteps) all.push_back(Vec2(x, y) * kNudgeStep);
      }
    }
    // The zero nudge comes first, so a piece moves only if it must. The stable sort keeps nudges
    // of equal length in loop order, which makes the result repeatable.
    std::ranges::stable_sort(all, {}, [](Vec2 nudge) { return glm::dot(nudge, nudge); });
    return all;
  }();
  return nudges;
}

}  // namespace

Vec2 Piece::Forward() const { return {std::sin(glm::radians(yaw)), std::cos(glm::radians(yaw))}; }

Footprint Piece::Outline() const {
  using namespace geometry;
  if (kind == Kind::Spawner) {
    const float body = SpawnerLength(places);
    // The outline runs from the body's length behind `at` to kSpawnerPeek in front of it. With a
    // body of 3 and a peek of 1, the centre is 1 behind and the half length is 2.
    return {at + Forward() * (kSpawnerPeek - body) / 2.f, Forward(), Vec2(kSpawnerWidth, body + kSpawnerPeek) / 2.f};
  }
  return {at, Forward(), Vec2(kTrayWidth, kind == Kind::Tray ? TrayLength(places) : GlueLength(places)) / 2.f};
}

std::vector<Footprint> Piece::Trays() const {
  if (kind == Kind::Spawner) return {};
  const Footprint tray = Piece{.at = at, .yaw = yaw, .places = places}.Outline();
  if (kind == Kind::Tray) return {tray};
  const Vec2 offset = Forward() * geometry::GluePitch(places) / 2.f;
  return {tray.Moved(offset), tray.Moved(-offset)};
}

Piece Piece::ExitTray() const {
  return {.at = at + Forward() * geometry::SpawnerExitZ(places), .yaw = yaw, .places = places, .isOnExit = true};
}

bool Board::Drop(const Piece& piece, Symmetry symmetry, std::optional<int> layer) {
  const size_t imageCount = ImagesOf(piece, symmetry).size();
  for (const Vec2 nudge : Nudges()) {
    Piece moved = piece;
    moved.at += nudge;
    const std::vector<Piece> images = ImagesOf(moved, symmetry);
    // A nudge may split a piece from its own image: a tray on the mirror axis, moved 0.15
    // sideways, would become two trays. Such a nudge is passed over.
    if (images.size() == imageCount && DropAll(images, layer)) return true;
    // These get only the zero nudge, since a spawner and the tray on its exit must keep their
    // places relative to each other.
    if (piece.kind == Piece::Kind::Spawner || piece.isOnExit) break;
  }
  return false;
}

bool Board::DropAll(const std::vector<Piece>& images, std::optional<int> layer) {
  const size_t before = m_Pieces.size();
  if (before + images.size() > rules::kMaxTrays) return false;
  for (Piece image : images) {
    image.orbit = static_cast<int>(before);
    // Without a layer asked for, the first image sets it and the others must match. Images are
    // added one by one, so one that comes to rest on its sibling lands a layer higher and fails
    // here.
    if (!Settle(image) || image.layer != layer.value_or(image.layer)) break;
    layer = image.layer;
    m_Pieces.push_back(image);
  }
  if (m_Pieces.size() == before + images.size() && Scale() >= kSmallestScale) return true;
  // Takes back the images already added; older pieces are untouched.
  m_Pieces.resize(before);
  return false;
}

bool Board::Settle(Piece& piece) const {
  const Footprint outline = piece.Outline();
  rules::TraySet touched = 0;
  piece.layer = 0;
  piece.buries = 0;
  for (int index = 0; const Piece& other : m_Pieces) {
    // Penetration is negative across a gap: at -0.05 the pieces still touch, at -0.1 they are
    // clear of each other.
    if (Penetration(outline, other.Outline()) > -kGap) {
      // A spawner never goes away, so nothing lies on it or under it.
      if (piece.kind == Piece::Kind::Spawner || other.kind == Piece::Kind::Spawner) return false;
      touched |= rules::Bit(index);
      piece.layer = std::max(piece.layer, other.layer + 1);
    }
    ++index;
  }
  // Runs after the loop above because the seen overlap depends on the final layer. Taking over the
  // lower piece's own bits keeps buries complete: if this covers 1, and 1 buries 0, both are set.
  rules::ForEach(touched, [&](int index) {
    if (ClearlyCovers(piece, m_Pieces[index])) piece.buries |= rules::Bit(index) | m_Pieces[index].buries;
  });
  // A slight overlap does no harm where a tray in between settles the matter.
  if ((touched & ~piece.buries) != 0) return false;
  for (int index = 0; const Piece& other : m_Pieces) {
    // The index advances for each piece, whether or not it is buried, so that it stays in step
    // with m_Pieces.
    if ((piece.buries & rules::Bit(index++)) == 0 && SeenOverlap(piece, other) > kMostOverhang) return false;
  }
  return true;
}

int Board::TrayCount() const {
  int count = 0;
  for (const Piece& piece : m_Pieces) count += static_cast<int>(piece.Trays().size());
  return count;
}

// Layers count from 0, hence the 1. The maximum of an empty range is undefined, so an empty board
// is handled first.
int Board::LayerCount() const { return m_Pieces.empty() ? 0 : std::ranges::max(m_Pieces, {}, &Piece::layer).layer + 1; }

// Tests 16 points, four by four, against the outlines of higher layers as seen. If 4 of them are
// hidden, the share is 0.75.
float Board::VisibleShare(const Piece& piece) const {
  constexpr std::array kSamples = {-0.85f, -0.3f, 0.3f, 0.85f};
  const Footprint top = Seen(piece.Outline(), piece.layer);
  std::vector<Footprint> above;
  for (const Piece& other : m_Pieces) {
    if (other.layer > piece.layer) above.push_back(Seen(other.Outline(), other.layer));
  }
  float seen = 0;
  for (const float across : kSamples) {
    for (const float along : kSamples) {
      const Footprint point{top.centre + top.Across() * top.half.x * across + top.along * top.half.y * along};
      if (std::ranges::none_of(above, [&](const Footprint& other) { return Penetration(point, other) > 0; })) ++seen;
    }
  }
  return seen / (kSamples.size() * kSamples.size());
}

Rect Board::SeenBounds() const {
  // Starts inside out, so that the first piece sets both corners.
  Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Piece& piece : m_Pieces) {
    const Footprint outline = Seen(piece.Outline(), piece.layer);
    const Vec2 reach(outline.Reach({1, 0}), outline.Reach({0, 1}));
    bounds = {glm::min(bounds.min, outline.centre - reach), glm::max(bounds.max, outline.centre + reach)};
  }
  return bounds;
}

// The tighter direction decides: room for 1.4 across and 1.2 in depth gives 1.2. DropAll refuses a
// pile that comes out below kSmallestScale.
float Board::Scale() const {
  const Vec2 fit = Vec2(geometry::kBoardWidth, geometry::kBoardDepth) / SeenBounds().Size();
  return std::min({fit.x, fit.y, kLargestScale});
}

}  // namespace velmora::generator
