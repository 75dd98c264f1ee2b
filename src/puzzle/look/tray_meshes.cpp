/*
 * Builds the meshes of the trays and of the carton that goes over them. Lit and dark blocks share
 * one outline and one pocket layout, and differ in whether the pockets are cut through a top plate
 * or painted on a solid block. The block and outline names carry the parameters that their
 * builders capture, so different shapes get different names.
 */
#include "puzzle/look/tray_meshes.h"

#include "puzzle/geometry.h"

namespace velmora {
namespace {

using namespace geometry;

// The plate fills the height from the pocket floor to the tray's top, so that base and plate
// together are kTrayHeight tall.
constexpr float kBevel = kTrayHeight - kPocketFloor;
// At its floor. With the bevel it must stay clear of the tray's own bevel.
constexpr float kPocketRadius = 0.34f;
constexpr float kOutlineWidth = 0.11f;
constexpr Vec2 kStripeTile{kPlacePitch, kPlacePitch};
constexpr Color kKraft = Color::Hex(0xe9bb7e);
constexpr Color kSealPaper = Color::Hex(0xfff6e6);
constexpr Color kBean = Color::Hex(0x6b3a1e);

Contour BlockOutline(int places, BlockCut cut, int cornerSegments) {
  Contour outline = RoundedRectContour({kTrayWidth, TrayLength(places)}, kTrayCornerRadius, cornerSegments);
  if (cut == BlockCut::FarEnd) {
    // The cut lies a quarter of a pitch per place behind the centre: with 4 places the seam is at
    // -kPlacePitch. The left corner goes in before the right one, so the points that remain must
    // run from the right side round to the left, or the outline would cross itself.
    const float seam = -kPlacePitch * static_cast<float>(places) / 4;
    std::erase_if(outline, [](Vec2 point) { return point.y < 0; });
    outline.insert(outline.end(), {{-kTrayWidth / 2, seam}, {kTrayWidth / 2, seam}});
  }
  return outline;
}

std::vector<Contour> Pockets(int places, float radius, int segments) {
  std::vector<Contour> pockets;
  for (int i = 0; i < places; ++i) pockets.push_back(CircleContour(radius, segments, {PlaceX(i), PlaceZ(i, places)}));
  return pockets;
}

// Gives "tray/lit4" for a whole lit block of 4 places and "tray/lit4end" for its far end.
std::string BlockName(std::string_view face, int places, BlockCut cut) {
  return fmt::format("tray/{}{}{}", face, places, cut == BlockCut::Whole ? "" : "end");
}

}  // namespace

Mesh LitBlockMesh(int places, BlockCut cut) {
  return Mesh(BlockName("lit", places, cut), [=] {
    const Contour outline = BlockOutline(places, cut, 4);
    // The top is a plate that is all bevel, with holes through which the darker base shows.
    const Shape base = Shape::Extrusion(outline, kPocketFloor).WithoutUnderside().Shaded(0.62f, 0.7f);
    const Shape top = Shape::Extrusion(outline, kBevel, kBevel, Pockets(places, kPocketRadius, 14)).WithoutUnderside();
    return (base + top.Shaded(0.84f, 1).At(0, kPocketFloor, 0)).MappedFromAbove(kStripeTile);
  });
}

Mesh DarkBlockMesh(int places, BlockCut cut) {
  return Mesh(BlockName("dark", places, cut), [=] {
    Shape block =
        Shape::Extrusion(BlockOutline(places, cut, 3), kTrayHeight, kBevel).WithoutUnderside().Shaded(0.6f, 1);
    // This is the radius that a lit pocket has halfway up its bevel, so that the painted ones look
    // about as wide.
    for (const Contour& pocket : Pockets(places, kPocketRadius + kBevel / 2, 12)) {
      // Lifted a hair above the block's top, since two faces at one height would flicker.
      block += Shape::Polygon(pocket).At(0, kTrayHeight + 0.01f, 0).Shaded(0.72f);
    }
    return block.MappedFromAbove(kStripeTile);
  });
}

Mesh TrayOutlineMesh(int places) {
  return Mesh(fmt::format("tray/outline{}", places), [=] {
    // The rim widens both the sides and the corner radius by kOutlineWidth, which keeps it equally
    // broad round the corners.
    const Vec3 size(kTrayWidth + 2 * kOutlineWidth, 0.1f, TrayLength(places) + 2 * kOutlineWidth);
    return Shape::Slab(size, kTrayCornerRadius + kOutlineWidth, 0, 4);
  });
}

Mesh CartonWallsMesh() {
  return Mesh("carton/walls", [] {
    // The walls are 0.06 thick at the sides but only 0.015 at the ends, because the length is
    // stretched later: over a tray 4 long, 0.015 becomes 0.06.
    const auto ring = [](float width, float length, float height) {
      return Shape::Extrusion(RoundedRectContour({width, length}, 0, 0), height, 0,
                              {RoundedRectContour({width - 0.12f, length - 0.03f}, 0, 0)})
          .WithoutUnderside();
    };
    // The band is slightly larger than the walls, so it lies outside them instead of sharing their
    // faces.
    return ring(kCartonWidth, 1, kCartonHeight).Colored(kKraft.Shaded(0.85f), kKraft) +
           ring(kCartonWidth + 0.04f, 1.01f, 0.5f).At(0, 0.55f, 0);
  });
}

Mesh CartonFlapMesh() {
  return Mesh("carton/flap", [] {
    constexpr float kWidth = kCartonWidth / 2;
    constexpr float kTape = 0.42f;
    // With a flap 1.35 wide, the kraft part runs from the hinge at 0 to 0.93 and the tape from
    // there to 1.35.
    return Shape::Box({kWidth - kTape, 0.07f, 1}).At((kWidth - kTape) / 2, 0, 0).Colored(kKraft) +
           Shape::Box({kTape, 0.07f, 1}).At(kWidth - kTape / 2, 0, 0);
  });
}

Mesh CartonSealMesh() {
  return Mesh("carton/seal", [] {
    const Shape bean = Shape::Disc(0.3f, 12).Scaled({1, 1, 1.4f}).At(0, 0.07f, 0).Colored(kBean) +
                       Shape::Plane({0.07f, 0.76f}).At(0, 0.09f, 0).Colored(kSealPaper);
    return Shape::Cylinder(0.72f, 0.05f).WithoutUnderside().Colored(kSealPaper) + bean.Turned(0, 30, 0);
  });
}

}  // namespace velmora
