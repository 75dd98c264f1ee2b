/*
 * Builds a box of two parts, body and lid, and plays its opening once. Build makes the meshes and
 * writes all the keyframes of the one clip in advance, so that Open has only to start it. SetUp
 * comes after Build, since it turns the mark that Build creates, and before Open, or its callback
 * misses the signal. The clip switches the node off at its own end.
 */
#include "obstacles/mystery_box.h"

#include "boosters/wand/sub_clearable_element.h"
#include "core/audio_manager.h"
#include "obstacles/looks.h"

namespace velmora {
namespace {

constexpr char kOpenClip[] = "Open";
constexpr Color kWrapping = Color::Hex(0x6f6a8f);
constexpr Color kRibbon = Color::Hex(0xe8c873);
// Low enough for ice to close over it.
constexpr float kBodyHeight = 0.36f;
constexpr float kLidHeight = 0.18f;

Shape LidShape(Vec2 size) {
  constexpr float kBand = 0.42f;
  // The bands are 0.015 taller and 0.03 longer than the lid, so that their faces do not coincide
  // with the lid's and flicker.
  const Shape ribbons = Shape::Box({kBand, kLidHeight + 0.015f, size.y + 0.03f}) +
                        Shape::Box({size.x + 0.03f, kLidHeight + 0.015f, kBand}) +
                        Shape::Cylinder(0.86f, kLidHeight + 0.03f, 18);
  return Shape::Slab({size.x, kLidHeight, size.y}, 0.25f, 0.06f) + ribbons.WithoutUnderside().Colored(kRibbon) +
         Shape::Disc(0.72f, 18).At(0, kLidHeight + 0.035f, 0).Shaded(0.7f);
}

}  // namespace

void MysteryBox::Build(Node& root, int places) {
  const Vec2 size{geometry::kTrayWidth, geometry::TrayLength(places)};
  const Material wrapping{.name = "Mystery", .color = kWrapping};
  Node& body = root.Child("Body");
  // The name carries the place count because the shape's length depends on it.
  body.Add<Model>(Mesh(fmt::format("mystery_box_{}", places),
                       [size] { return Shape::Slab({size.x - 0.1f, kBodyHeight, size.y - 0.1f}, 0.2f).Shaded(0.7f); }),
                  wrapping);
  Node& lid = root.Child("Lid").At(0, kBodyHeight, 0);
  lid.Add<Model>(Mesh(fmt::format("mystery_lid_{}", places), [size] { return LidShape(size); }), wrapping);
  m_Mark = lid.Child("Mark").At(0, kLidHeight + 0.05f, 0);
  m_Mark->Add<WorldLabel>("?", CounterStyle(1.25f), Facing::Up);

  m_Anim = root.Add<ClipPlayer>();
  // The lid has to stay clear of the stretching body: at 1.4 times its height the body is about
  // 0.50 high, and by 0.14 s the lid is at 0.55. The body is flat at 0.36 s and switched off
  // there, while the lid shrinks to nothing just as the last event hides the whole box.
  m_Anim->Add(kOpenClip, 0.55f)
      .ScaleAxes(body,
                 {{0, kOne}, {0.12f, {0.9f, 1.4f, 0.9f}}, {0.26f, {1.1f, 1.4f, 1.06f}}, {0.36f, {1.1f, 0, 1.06f}}})
      .Active(body, {{0, true}, {0.36f, false}})
      .Position(lid, Axis::Y, {{0, kBodyHeight}, {0.14f, 0.55f}, {0.5f, 3.2f, Ease::OutQuad}})
      .Rotation(lid, {{0.14f, kZero}, {0.55f, {25, 40, 15}}})
      .Scale(lid, {{0, 1}, {0.12f, 0.92f}, {0.28f, 1.1f}, {0.55f, 0, Ease::InQuad}})
      .Event(0.22f, [this] { PlayEffectAt(node.Position() + kUp, SparkleBurst({kRibbon, kWhite}, 16, 12)); })
      .Event(0.55f, [this] { node.SetActive(false); });
  root.Add<SubClearableMysteryTray>(*this);
  // A closed box is covered or iced, and should not outshine the trays that can be tapped.
  Shade(0.72f);
}

void MysteryBox::Shade(float brightness) {
  for (const auto& part : node.FindAllInChildren<Drawable>()) part->SetTint(kWhite.Shaded(brightness));
}

void MysteryBox::SetUp(const Node& tray, Callback callback) {
  OnOpenBox.Add(this, std::move(callback));
  OrientOnTray(*m_Mark, tray);
}

Routine MysteryBox::Open() {
  // A second call ends here at once, with no sound or signal, and does not wait for the running
  // animation.
  if (std::exchange(isOpen, true)) co_return;
  Shade(1);
  m_Anim->Play(kOpenClip);
  AudioManager::PlaySfx("BlindboxSFX");
  // Listeners hear of the opening as it starts, not after the wait below.
  OnOpenBox();
  co_await Seconds(m_Anim->Length(kOpenClip));
}

}  // namespace velmora
