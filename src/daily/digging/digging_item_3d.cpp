/*
 * Builds and runs a stage's 3D display: a table, one object per item, and the clip for a finished
 * stage. Build makes the objects and works out where each appears on the picture; InitItem3D,
 * which must follow it, puts silhouettes at those places and shows either the silhouette or the
 * object. The lists run in parallel by item index, so that index alone is enough to collect an
 * item or to ask for its target. The clip's progress is told to others through EventDispatcher.
 * The shape functions model the items from primitives, chosen by the picture's name.
 */
#include "daily/digging/digging_item_3d.h"

#include "core/audio_manager.h"
#include "core/event_dispatcher.h"
#include "daily/digging/digging_stage_data.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kTableTop = 0.2f;
/// The canvas units that a world unit of the table covers on the display.
constexpr float kUnitsPerWorld = 50;
constexpr float kAnimLength = 2.6f;
constexpr float kShadowGrowTime = 0.2f;
// A fraction of the clip's length, not seconds: 0.1 of 2.6 is 0.26 seconds.
constexpr float kSkipShownFrom = 0.1f;
constexpr float kSkipShownUntil = 0.05f;
constexpr Color kSilhouette = Color::Hex(0x4a2616, 0.45f);
constexpr Color kGold = Color::Hex(0xffc929);
constexpr Color kWood = Color::Hex(0xb47542);

Shape CupShape() {
  // The points are radius and height. The outline starts and ends at radius 0, so the turned
  // surface is closed, and its last point at 0.7 lies below the rim at 0.82, which hollows the
  // top.
  const Contour profile{{0.0f, 0.0f}, {0.32f, 0.0f}, {0.4f, 0.1f}, {0.46f, 0.8f}, {0.42f, 0.82f}, {0, 0.7f}};
  return Shape::Lathe(profile, 12).Colored(kWhite) +
         Shape::Torus(0.2f, 0.06f, 8, 5).Turned(0, 0, 90).At(0.45f, 0.45f, 0);
}

// Stands on y = 0, as a box 0.6 high is centred at 0.3. Scaling the node therefore grows the chest
// upwards from the table. The gold band is 0.04 wider and deeper than the body, so it stands out
// by 0.02 on each side instead of sharing its faces.
Shape ChestShape(Color body) {
  return Shape::RoundedBox({1.1f, 0.6f, 0.7f}, 0.08f, 1).At(0, 0.3f, 0).Colored(body) +
         Shape::Box({1.14f, 0.1f, 0.74f}).At(0, 0.55f, 0).Colored(kGold) +
         Shape::Box({0.16f, 0.22f, 0.05f}).At(0, 0.45f, 0.37f).Colored(kGold);
}

Shape GiftShape(Color body) {
  return Shape::Box({0.9f, 0.8f, 0.9f}).At(0, 0.4f, 0).Colored(body) +
         Shape::Box({0.18f, 0.84f, 0.94f}).At(0, 0.4f, 0).Colored(kGold) +
         Shape::Box({0.94f, 0.84f, 0.18f}).At(0, 0.4f, 0).Colored(kGold) +
         Shape::Torus(0.16f, 0.05f, 8, 4).Turned(90, 0, 0).At(0, 0.88f, 0).Colored(kGold);
}

Shape TrophyShape() {
  const Contour profile{{0, 0},       {0.35f, 0},    {0.35f, 0.12f}, {0.1f, 0.2f}, {0.08f, 0.45f},
                        {0.4f, 0.7f}, {0.45f, 1.1f}, {0.38f, 1.12f}, {0, 0.8f}};
  return Shape::Lathe(profile, 12).Colored(kGold);
}

Shape CoinShape() { return Shape::Cylinder(0.45f, 0.12f, 14, 0.03f).Turned(90, 0, 0).At(0, 0.5f, 0).Colored(kGold); }

Shape KeyShape() {
  // The parts are joined first and then turned and moved as one, so their offsets are in the key's
  // own flat layout.
  return (Shape::Torus(0.22f, 0.07f, 10, 5) + Shape::Box({0.7f, 0.12f, 0.12f}).At(0.55f, 0, 0) +
          Shape::Box({0.12f, 0.22f, 0.12f}).At(0.8f, -0.12f, 0))
      .Turned(90, 0, 0)
      .At(-0.3f, 0.5f, 0)
      .Colored(kGold);
}

Shape TicketShape() {
  return Shape::Slab({1, 0.5f, 0.08f}, 0.08f).Turned(-90, 0, 0).At(0, 0.35f, 0).Colored(Color::Hex(0xffa726));
}

Shape StarShape() {
  return Shape::Extrusion(StarContour(5, 0.5f, 0.22f), 0.16f).Upright().At(0, 0.5f, 0).Colored(kGold);
}

Shape MedalShape() {
  return Shape::Cylinder(0.32f, 0.08f, 12).Turned(90, 0, 0).At(0, 0.4f, 0).Colored(kGold) +
         Shape::Box({0.3f, 0.3f, 0.04f}).At(0, 0.85f, 0).Colored(Color::Hex(0x3f9cf5));
}

Shape HeartShape() {
  const Color red = Color::Hex(0xf04343);
  return Shape::Sphere(0.26f, 8).At(-0.2f, 0.62f, 0).Colored(red) +
         Shape::Sphere(0.26f, 8).At(0.2f, 0.62f, 0).Colored(red) +
         Shape::Cone(0.4f, 0.55f, 8).Turned(180, 0, 0).At(0, 0.55f, 0).Colored(red);
}

Color Tone(const std::string& sprite) {
  // Only the end of the name counts; a chest or gift with no known colour there is wooden.
  if (sprite.ends_with("green")) return Color::Hex(0x3fb950);
  if (sprite.ends_with("blue")) return Color::Hex(0x2f74f0);
  if (sprite.ends_with("purple")) return Color::Hex(0x9a5cf0);
  if (sprite.ends_with("red")) return Color::Hex(0xf04343);
  return kWood;
}

/// The object that a picture stands for.
Shape ItemShape(const std::string& sprite) {
  // The first match wins, so the order matters: a name with both "chest" and "key" in it gives a
  // chest. A name that matches nothing gives a coin, so an unfamiliar picture still has an object.
  if (sprite.find("chest") != sprite.npos) return ChestShape(Tone(sprite));
  if (sprite.find("gift") != sprite.npos) return GiftShape(Tone(sprite));
  if (sprite.find("trophy") != sprite.npos) return TrophyShape();
  if (sprite.find("cup") != sprite.npos) return CupShape();
  if (sprite.find("key") != sprite.npos) return KeyShape();
  if (sprite.find("ticket") != sprite.npos) return TicketShape();
  if (sprite.find("star") != sprite.npos) return StarShape();
  if (sprite.find("medal") != sprite.npos) return MedalShape();
  if (sprite.find("heart") != sprite.npos) return HeartShape();
  return CoinShape();
}

Shape TableShape() {
  return Shape::Cylinder(3.1f, 0.35f, 20, 0.06f).At(0, -0.15f, 0).Colored(Color::Hex(0x8c5630), Color::Hex(0xd39a64)) +
         Shape::Cylinder(2.8f, 0.05f, 20).At(0, 0.03f, 0).Colored(Color::Hex(0xf6dcb2));
}

/// Where item `index` of `count` stands on the table: two staggered rows, the back one higher in the picture.
Vec3 SpotOf(int index, int count) {
  // Spreads the items evenly from -2 to 2: three of them stand at x -2, 0 and 2, with z -0.9, 0.9
  // and -0.9. A single item takes the middle, which also avoids dividing by zero.
  const float x = count > 1 ? -2.f + 4.f * float(index) / float(count - 1) : 0;
  return {x, kTableTop, index % 2 == 0 ? -0.9f : 0.9f};
}

/// The size of an item on the table, in world units.
float ObjectScale(const DiggingItemData& item) {
  // The longer side decides: an item of 2 by 3 blocks gets 0.8 + 0.3 * 3 = 1.7. The object and its
  // silhouette both use this, so they stay in proportion.
  return 0.8f + 0.3f * float(std::max(item.BlockCountX, item.BlockCountY));
}

}  // namespace

// The picture must have its final size by now, because the targets are computed once from it and
// are not updated when it changes.
void DiggingItem3DController::Build(Node& root, const DiggingStageMasterData& stage, Camera& camera, Vec3 cameraShift,
                                    Node& image) {
  m_Image = image;
  Node& table = root.Child("Table");
  table.Add<Model>(Mesh("digging/table", TableShape), Material{.gloss = 0.2f});
  const int count = int(stage.ItemDataList.size());
  const Vec2 imageSize = image.Size();
  for (int item = 0; item < count; ++item) {
    const DiggingItemData& data = stage.ItemDataList[item];
    m_Sprites.push_back(data.Sprite);
    Node& object = root.Child(fmt::format("Item {}", item)).At(SpotOf(item, count)).Scaled(ObjectScale(data));
    // The builder keeps its own copy of the name, so it does not depend on the stage's data
    // staying in place.
    object.Add<Model>(Mesh("digging/" + data.Sprite, [sprite = data.Sprite] { return ItemShape(sprite); }),
                      Material{.gloss = 0.6f});
    m_Item3DList.push_back(object);
    // Its outline lies where the camera, standing before this display, sees the object's middle.
    const Vec3 middle = object.Position() + Vec3(0, 0.5f * ObjectScale(data), 0) - cameraShift;
    // The shift was taken off above because the camera may still be looking at another display
    // while this one is built to its side.
    const Vec2 pixel = Vec2(camera.WorldToScreen(middle));
    // Turns a pixel into an offset from the picture's middle: a point at 0.75 of the view's width
    // on a picture 360 wide lies (0.75 - 0.5) * 360 = 90 units to the right.
    ItemTargetList.push_back((pixel / camera.ViewSize() - 0.5f) * imageSize);
    m_TargetSizes.push_back(kUnitsPerWorld * ObjectScale(data));
  }

  // Each item hops and turns in turn, then all bow together.
  m_Animator = root.Add<ClipPlayer>();
  Clip& clip = m_Animator->Add("Complete", kAnimLength);
  // The items are siblings of the table, not its children, so this turn does not carry them round.
  clip.Rotation(table, Axis::Y, {{0, 0}, {kAnimLength, 360}});
  for (int item = 0; item < count; ++item) {
    // Spaces the hops by the item count: four items start at 0.2, 0.6, 1.0 and 1.4 seconds. The
    // last start is always below 1.8 and a hop takes 0.45, so all have landed before 2.34 seconds,
    // the point that a skip jumps to.
    const float start = 0.2f + 1.6f * float(item) / float(std::max(1, count));
    const Vec3 rest = m_Item3DList[item]->LocalPosition();
    clip.Position(
        m_Item3DList[item], Axis::Y,
        {{0, rest.y}, {start, rest.y}, {start + 0.2f, rest.y + 1.2f, Ease::OutQuad}, {start + 0.45f, rest.y}});
    clip.Rotation(m_Item3DList[item], Axis::Y, {{0, 0}, {start, 0}, {start + 0.45f, 360}});
  }
  clip.Event(kAnimLength, Bind(&DiggingItem3DController::OnAnimFinished));
  m_Animator->Stop();
}

// Appends to the silhouette list, so it is meant to run once for a display.
void DiggingItem3DController::InitItem3D(const std::set<int>& uncollected, Node& silhouettes) {
  m_Animator->Stop();
  for (int item = 0; item < std::ssize(m_Item3DList); ++item) {
    Node& shadow = kit::Box(silhouettes).Child(fmt::format("Silhouette {}", item));
    shadow.Add<Image>(m_Sprites[item], kSilhouette).SetKeepAspect();
    shadow.Sized(Vec2(m_TargetSizes[item]));
    shadow.SetAnchoredPosition(ItemTargetList[item]);
    // An item already found gets a silhouette too, only hidden, so that the list keeps the same
    // indices as the objects.
    const bool isCovered = uncollected.contains(item);
    shadow.SetActive(isCovered);
    m_Item3DList[item]->SetActive(!isCovered);
    Item3DShadowList.push_back(shadow);
  }
}

Vec3 DiggingItem3DController::TargetPosition(int index) const {
  // With no silhouette for the index, or before InitItem3D, the target is the picture itself, so a
  // flying item still has somewhere to land.
  if (index < 0 || index >= std::ssize(Item3DShadowList)) return m_Image->Position();
  return Item3DShadowList[index]->Position();
}

float DiggingItem3DController::TargetSize(int index) const {
  return index >= 0 && index < std::ssize(m_TargetSizes) ? m_TargetSizes[index] : 0;
}

void DiggingItem3DController::CollectItem(int index) {
  if (index < 0 || index >= std::ssize(m_Item3DList)) return;
  // Checked apart from the objects, since the silhouettes exist only after InitItem3D.
  if (index < std::ssize(Item3DShadowList)) Item3DShadowList[index]->SetActive(false);
  m_Item3DList[index]->SetActive(true);
  Tweens().PunchScale(m_Item3DList[index], Vec3(0.3f), 0.4f);
}

void DiggingItem3DController::TurnOffShadow() {
  // Scales them to nothing rather than switching them off, because the active flag already records
  // which items are found. TurnOnShadow can then grow all of them without bringing back a found
  // item's outline.
  for (const auto& shadow : Item3DShadowList) shadow->SetLocalScale(0);
}

void DiggingItem3DController::TurnOnShadow() {
  for (const auto& shadow : Item3DShadowList) Tweens().Scale(shadow, 1, kShadowGrowTime).Eased(Ease::OutBack);
}

void DiggingItem3DController::StartAnim() {
  m_Animator->Play("Complete");
  AudioManager::PlaySfx("ProgressFullDone");
  m_SkipTiming = StartRoutine(SkipButtonTiming());
}

Routine DiggingItem3DController::SkipButtonTiming() {
  co_await Seconds(kSkipShownFrom * kAnimLength);
  EventDispatcher::instance->PostEvent(EventID::SkipButtonStatusChanged, true);
  co_await Seconds(kAnimLength * (kTimeSkip - kSkipShownUntil));
  EventDispatcher::instance->PostEvent(EventID::SkipButtonStatusChanged, false);
}

void DiggingItem3DController::SkipAnim() {
  // Keeps the timing routine from posting its later button changes after the skip.
  m_SkipTiming.Stop();
  // Plays on from 0.9 * 2.6 = 2.34 seconds instead of stopping, so the clip still reaches the
  // event at its end.
  m_Animator->Play("Complete", kTimeSkip * kAnimLength);
  // Must come before the new sound, or it would cut that one off as well.
  AudioManager::StopSfx();
  AudioManager::PlaySfx("Vut");
}

void DiggingItem3DController::OnDiggingEventFinished() {
  // Needs no playing and makes no sound; it suits a stage that was finished earlier.
  m_Animator->Sample("Complete", kAnimLength);
  for (const auto& object : m_Item3DList) object->SetActive(true);
}

void DiggingItem3DController::OnAnimFinished() {
  EventDispatcher::instance->PostEvent(EventID::DiggingItem3DAnimFinished);
}

float DiggingItem3DController::AnimLength() const { return kAnimLength; }

int DiggingItem3DController::TriangleCount() const {
  int triangles = 0;
  // Objects still hidden behind silhouettes are counted too, so the number does not depend on how
  // much has been dug.
  for (const auto& model : node.FindAllInChildren<Model>(Inactive::Include))
    triangles += int(model->mesh.Geometry().TriangleCount());
  return triangles;
}

void DiggingItem3DController::OnDestroy() {
  // The silhouettes hang under a node passed in from outside, so they do not go away with this
  // display. That parent may have been destroyed first, hence the check of each handle.
  for (const auto& shadow : Item3DShadowList) {
    if (shadow) shadow->Destroy();
  }
}

int DiggingDisplayTriangles(const DiggingStageMasterData& stage) {
  // Makes the shapes afresh just to count them, so it needs no scene but is not cheap enough for
  // every frame.
  size_t triangles = TableShape().TriangleCount();
  for (const DiggingItemData& item : stage.ItemDataList) triangles += ItemShape(item.Sprite).TriangleCount();
  return int(triangles);
}

void BuildDiggingFinale(Node& root) {
  root.Child("Podium").Add<Model>(Mesh("digging/podium", [] {
    return Shape::Cylinder(2.2f, 0.8f, 16, 0.1f).Colored(Color::Hex(0x8c5630), Color::Hex(0xd39a64)) +
           Shape::Cylinder(1.6f, 0.6f, 16, 0.1f).At(0, 0.7f, 0).Colored(Color::Hex(0xf6dcb2));
  }));
  Node& cup = root.Child("Cup").At(0, 1.3f, 0).Scaled(1.7f);
  cup.Add<Model>(Mesh("digging/finale", TrophyShape), Material{.gloss = 0.8f});
  auto& spin = root.Add<ClipPlayer>();
  // The last key is a full turn and looks the same as the first, so the loop has no visible jump.
  spin.Add("Spin", 6).Rotation(cup, Axis::Y, {{0, 0}, {6, 360}}).Looping();
  spin.PlayOnEnable("Spin");
}

}  // namespace velmora
