#include "home/scenery/sky.h"

#include "engine/motion/ambient.h"

namespace velmora {
namespace {

// At this distance the home view is about 80 units high, and 36 to 45 wide.
constexpr float kDistance = 173;
// Clouds come back on the other side beyond this, well out of every view.
constexpr float kHalfSpan = 42;

struct Cloud {
  const char* picture;
  Vec2 place;
  float width;
  float speed;
  float alpha;
};

// The farthest first.
constexpr Cloud kClouds[] = {
    {"home/cloud_long", {9, 29.5f}, 11, 0.22f, 0.55f}, {"home/cloud_long", {-30, 13}, 12, 0.26f, 0.55f},
    {"home/cloud_long", {-13, 5}, 10, 0.2f, 0.5f},     {"home/cloud_long", {33, 1}, 13, 0.24f, 0.55f},
    {"home/cloud", {-6, 24}, 12, 0.42f, 0.95f},        {"home/cloud", {10, 16}, 10, 0.34f, 0.9f},
    {"home/cloud", {-34, 21}, 11, 0.38f, 0.9f},        {"home/cloud", {34, 25}, 9, 0.46f, 0.9f},
    {"home/cloud", {15, -11}, 13, 0.3f, 0.8f},         {"home/cloud", {-17, -15}, 15, 0.36f, 0.8f},
};

class Drift : public Component {
 public:
  explicit Drift(float speed) : m_Speed(speed) {}

 private:
  void OnUpdate() override {
    Vec3 position = node.LocalPosition();
    position.x += m_Speed * Ambient::Delta();
    if (position.x > kHalfSpan) position.x -= 2 * kHalfSpan;
    node.SetLocalPosition(position);
  }

  float m_Speed;
};

}  // namespace

void BuildSky(Node& root, const Node& camera) {
  root.At(camera.Position() + camera.Forward() * kDistance).SetRotation(camera.Rotation());
  const auto add = [&](Picture picture, Vec2 place, float width, float alpha) -> Node& {
    const Vec2 size = picture.NativeSize() * (width / picture.NativeSize().x);
    // Each a little nearer than the last, so that they keep their order.
    Node& cloud = root.Child("Cloud").At(place.x, place.y, -0.1f * float(root.ChildCount()));
    cloud.Add<WorldSprite>(picture, size).SetAlpha(alpha);
    return cloud;
  };
  for (const Cloud& cloud : kClouds) add(cloud.picture, cloud.place, cloud.width, cloud.alpha).Add<Drift>(cloud.speed);
  add("home/cloud_bank", {0, -35}, 72, 0.9f);
}

}  // namespace velmora
