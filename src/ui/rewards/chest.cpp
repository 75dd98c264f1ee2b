/*
 * Builds a chest or gift box from a closed and an open picture, and the clips that pose it. Each
 * clip sets the pictures' visibility, the size of the rays and the body's scale and rotation, so
 * it can follow any other without leftovers. The setters in the header play these clips by name,
 * and the Open clip fires the sound and the burst through its own events.
 */
#include "ui/rewards/chest.h"

#include "core/event_dispatcher.h"
#include "ui/kit/kit.h"

namespace velmora {

void Chest::Build(Node& root, const std::string& picture, float size) {
  root.Sized(size, size);
  root.Add<Button>().onClick.Add(this, &Chest::OnChestTap);
  // Everything inside is laid out at kSize and scaled as a whole: a chest built at 170 gets 170 /
  // 340 = 0.5, and the clips need no other values.
  const kit::Box art = root.Child("Art").Sized(kSize, kSize).Scaled(size / kSize);
  m_Art = art.node;
  auto& rays = art.Rays(kSize * 1.7f, Color::Hex(0xffe27a));
  // It squashes and rocks about its feet.
  const kit::Box body = art.Pinned(Anchor::Bottom).Child("Body", Vec2(kSize));
  auto& closed = body.Named("Closed").Icon(picture, kSize);
  auto& open = body.Named("Open").Icon(picture + "_open", kSize);
  RewardStartPos = art.At(0, kSize * 0.1f).Child("RewardStart");

  m_Animator = root.Add<ClipPlayer>();
  const auto state = [&](std::string name, float length, Keys<bool> isOpen, Keys<float> glory) -> Clip& {
    // The closed picture takes the same keys negated, so exactly one of the two shows at a time.
    Keys<bool> isClosed = isOpen;
    for (auto& key : isClosed) key.value = !key.value;
    return m_Animator->Add(std::move(name), length).Active(open, isOpen).Active(closed, isClosed).Scale(rays, glory);
  };
  state("Closed", 0.01f, {{0, false}}, {{0, 0}}).Scale(body, {{0, 1}}).Rotation(body, Axis::Z, {{0, 0}});
  state("Opened", 0.01f, {{0, true}}, {{0, 0}}).Scale(body, {{0, 1}}).Rotation(body, Axis::Z, {{0, 0}});
  state("Ready", 1.6f, {{0, false}}, {{0, 0.85f}})
      .Scale(body, {{0, 1}, {0.25f, 1.08f}, {0.7f, 1}})
      .Rotation(body, Axis::Z, {{0, 0}, {0.12f, 5}, {0.26f, -5}, {0.4f, 4}, {0.54f, -2}, {0.68f, 0}})
      .Looping();

  constexpr float kBurstTime = 0.95f;
  // The path decides the sound: "icons/gift_red" has no "chest" in it and counts as a box.
  const bool isBox = picture.find("chest") == std::string::npos;
  // The pictures swap at 0.95 s, between the squash at 0.88 and the stretch at 1.02, which covers
  // the change. The rays start at the 0.85 that Ready holds, so they do not jump.
  state("Open", kOpenTime, {{0, false}, {kBurstTime, true}}, {{0, 0.85f}, {kBurstTime, 0.6f}, {kOpenTime, 1.4f}})
      .Rotation(body, Axis::Z,
                {{0, 0}, {0.1f, 4}, {0.2f, -5}, {0.3f, 6}, {0.39f, -7}, {0.47f, 8}, {0.55f, -8}, {0.62f, 7}, {0.7f, 0}})
      .ScaleAxes(body, {{0, kOne},
                        {0.6f, Vec3(1.06f)},
                        {0.88f, {1.2f, 0.78f, 1}},
                        {1.02f, {0.92f, 1.2f, 1}, Ease::OutQuad},
                        {kOpenTime, kOne, Ease::OutBack}})
      .Event(kBurstTime, Bind(isBox ? &Chest::PlaySoundBox : &Chest::PlaySound))
      .Event(kBurstTime, Bind([this] { kit::Burst(*RewardStartPos, kSize * 1.6f); }));
  // Poses the chest as closed from the start, before any clip is played.
  m_Animator->Sample("Closed", 0);
}

void Chest::OnChestTap() {
  if (onChestTap) onChestTap(*this);
}

void Chest::PlaySound() { EventDispatcher::instance->PostEvent(EventID::OnChestPlaySound, kChestSound); }

void Chest::PlaySoundBox() { EventDispatcher::instance->PostEvent(EventID::OnChestPlaySound, kBoxSound); }

}  // namespace velmora
