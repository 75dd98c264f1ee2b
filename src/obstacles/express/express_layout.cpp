/*
 * Builds the looks of the express delivery, for tray and countdown panel alike. The tray gets a
 * courier's bag made of generated shapes, and the popup gets its panel, warning glow and clips.
 * The handles filled here are the ones the popup's logic drives later, and the clip names and
 * lengths must match what the two classes play and wait for.
 */
#include "boosters/wand/clearable_tray.h"
#include "obstacles/express/express_delivery_pack.h"
#include "obstacles/express/express_delivery_popup.h"
#include "obstacles/looks.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr Color kCourierRed = Color::Hex(0xf0604a);
constexpr float kBagHeight = 1.75f;
constexpr Vec2 kPanelSize{212, 104};

Shape BagShape(Vec2 size) {
  // The hole has the same size whatever the growth, so the wall is hollow and the white band, 0.04
  // larger outside, stands out from the red instead of lying in the same surface.
  const auto ring = [&](float grow, float height) {
    return Shape::Extrusion(RoundedRectContour(size + grow, 0.4f, 2), height, 0,
                            {RoundedRectContour(size - 0.14f, 0.35f, 2)});
  };
  return ring(0, kBagHeight).Colored(kCourierRed.Shaded(0.75f), kCourierRed) +
         ring(0.04f, 0.35f).At(0, 0.7f, 0).Colored(kWhite);
}

// With a bolt of lightning on a white disc.
Shape BagLidShape(Vec2 size) {
  constexpr float kHeight = 0.3f;
  const Contour bolt{{0.2f, 0.75f}, {-0.45f, -0.1f}, {-0.05f, -0.1f}, {-0.2f, -0.75f}, {0.45f, 0.16f}, {0.05f, 0.16f}};
  // Heights are staggered to keep the layers apart: the disc starts 0.01 above the lid, and the
  // bolt, 0.08 thick from the lid's top, pokes through it.
  return Shape::Slab({size.x + 0.14f, kHeight, size.y + 0.14f}, 0.45f, 0.12f).Colored(kCourierRed) +
         Shape::Disc(0.98f, 20).At(0, kHeight + 0.01f, 0).Colored(kWhite) +
         Shape::Extrusion(bolt, 0.08f).At(0, kHeight, 0).Colored(kit::kBuild);
}

}  // namespace

void ExpressDeliveryPack::Build(Node& root, int places) {
  PackCoffee::Build(root, places);
  // The way from tray to popup: the full tray raises this event, and OnEDPackFullSlots passes it
  // on to stop the countdown.
  m_OnFullSlots.Add(this, [this](PackCoffee&) { OnEDPackFullSlots(); });
}

void ExpressDeliveryPack::AddClearable() { node.Add<ClearableEDTray>(); }

// A courier's bag closes over the cups, hops twice, winds up and darts off.
void ExpressDeliveryPack::BuildDoneAnimation() {
  const Vec2 size = Vec2(geometry::kTrayWidth, geometry::TrayLength(countSlot)) + 0.2f;
  Node& bag = m_CartonBox->Child("Bag");
  Node& walls = bag.Child("Walls");
  // The name carries the place count because the bag's length depends on it: six places give
  // "express_bag_6", apart from the shorter "express_bag_4".
  walls.Add<Model>(Mesh(fmt::format("express_bag_{}", countSlot), [size] { return BagShape(size); }));
  Node& lid = bag.Child("Lid");
  lid.Add<Model>(Mesh(fmt::format("express_lid_{}", countSlot), [size] { return BagLidShape(size); }));

  // Tied to the waits in coPlayAnim and MoveOut. The lid is down at 0.47, just before the tray
  // model is hidden at 0.5; the second hop lands at 1.3, with the sparkle; the bag leans back
  // until 1.78 and is far to the side at 2, when the node is destroyed.
  m_Anim->Add("Done", kGoneTime)
      .ScaleAxes(walls, {{0, {1, 0.05f, 1}}, {0.25f, kOne, Ease::OutBack}})
      .Scale(lid, {{0.12f, 0}, {0.3f, 1}})
      .Position(lid, Axis::Y, {{0.25f, kBagHeight + 1.6f}, {kPackedTime - 0.03f, kBagHeight, Ease::InQuad}})
      .Position(bag, Axis::Y, {{0.6f, 0}, {0.78f, 0.7f}, {0.95f, 0}, {1.12f, 1.1f}, {kSealedTime, 0, Ease::InQuad}})
      .Rotation(bag, Axis::Y, {{0.95f, 0}, {kSealedTime, 360}})
      .Rotation(bag, Axis::Z, {{1.45f, 0}, {1.78f, 16}})
      .Position(bag, Axis::X, {{1.45f, 0}, {1.78f, -1}, {kGoneTime, 22, Ease::InQuad}});
}

void ExpressDeliveryPopup::Build(Node& root) {
  root.Stretched();
  // Hidden until the last seconds; activating the node is enough to start the throb, which begins
  // and ends at full alpha and so loops smoothly.
  m_warningScreen = root.Child("Warning").Stretched().Hidden();
  auto& glow = m_warningScreen->Add<Image>("obstacles/alarm");
  m_warningScreen->Add<ClipPlayer>()
      .PlayOnEnable("Throb")
      .Add("Throb", 1)
      .Alpha(glow, {{0, 1}, {0.6f, 0.25f}, {1, 1}})
      .Looping();

  // The panel hangs under this node, so the popup's target of 0 means this corner: x is 212 / 2 +
  // 36 = 142.
  Node& rest = root.Child("Target").Anchored(Anchor::TopLeft).At(kPanelSize.x / 2 + 36, -202);
  m_RushPopup = rest.Child("RushPopup");
  // The clips turn and scale this inner node, while Show and Hide tween the outer one, so the two
  // never write to the same transform.
  Node& face = m_RushPopup->Child("Face").Sized(kPanelSize);
  face.Child("Rim").Stretched(-5).Add<Image>(kit::kPaper).SetRadius(30);
  face.Child("Plate").Stretched().Add<Image>(kit::kInk).SetRadius(26);

  const kit::Box box(face);
  Node& watch = box.At(Anchor::Left, 24, 8).Icon("obstacles/stopwatch", 88).node;
  m_Text = box.Named("Time").Sized(134, 54).At(30, 14).Label({}, kit::Inked(42, kWhite));
  Node& track = face.Child("Track").Sized(128, 20).At(30, -27);
  track.Add<Image>(kBlack.WithAlpha(0.5f)).SetRadius(10);
  // Inset by 3 in a track 20 high, the bar is 14 high, and radius 7 rounds its ends fully. It
  // starts full, and the countdown drains it.
  m_FilledImage = track.Child("Bar").Stretched(3).Add<Image>(kit::kGo).SetRadius(7).SetFill(1);
  box.At(Anchor::Top, 30, 12).Sized(150, 34).Label("EXPRESS_ORDER", kit::Outlined(26, kit::kGold));
  // Both marks start at scale 0 and stay unseen until "Done" or "Fail" scales one up.
  Node& done = box.At(30, 0).Icon("icons/check", 96).node.Scaled(0);
  Node& fail = box.At(Anchor::Left, 24, 2).Icon("icons/cross", 76).node.Scaled(0);

  m_Anim = root.Add<ClipPlayer>();
  m_Anim->Add("Rush", 0.5f)
      .Rotation(watch, Axis::Z, {{0, 0}, {0.08f, 16}, {0.2f, -16}, {0.32f, 10}, {0.42f, 0}})
      .Scale(face, {{0, 1}, {0.12f, 1.07f}, {0.5f, 1}})
      .Looping();
  m_Anim->Add("Fail", 0.4f)
      .Scale(fail, {{0, 0}, {0.3f, 1, Ease::OutBack}})
      .Rotation(face, Axis::Z, {{0, 0}, {0.4f, -8, Ease::OutBounce}});
  // Also holds the cross at 0, so a delivery never shows both marks.
  m_Anim->Add("Done", 0.4f)
      .Scale(fail, {{0, 0}})
      .Scale(done, {{0, 0}, {0.3f, 1, Ease::OutBack}})
      .Scale(face, {{0, 1}, {0.15f, 1.15f}, {0.4f, 1}});
}

}  // namespace velmora
