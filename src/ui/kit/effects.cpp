/*
 * Animates nodes by posing them from the time since they were shown, and builds the glitter that
 * uses this. Pulse, Bob, Sway and Spin each hand a pose function to a Motion component, and so do
 * the stars of Sparkles and the pieces of Confetti. PopIn uses a tween instead, and Burst a
 * keyframed clip that ends with its node. Scatter places and times the glitter, so a decoration
 * looks the same each time it is built.
 */
#include "ui/kit/effects.h"

#include <array>

#include "engine/motion/ambient.h"
#include "ui/kit/box.h"

namespace velmora::kit {
namespace {

constexpr float kTurn = 2 * kPi;

// Evenly scattered in 0..1, differently for each `trait`. Glitter takes nothing from the game's random numbers.
float Scatter(int index, int trait) {
  // Stepping by a fraction and keeping the remainder spreads neighbours apart: trait 0 gives
  // 0.618, 0.236, 0.854 for the indices 0, 1, 2. `trait` must be 0 to 3, one for each step.
  constexpr std::array kSteps{0.618034f, 0.414214f, 0.732051f, 0.236068f};
  return glm::fract(float(index + 1) * kSteps.at(trait));
}

Vec2 Direction(float turns) { return {std::cos(turns * kTurn), std::sin(turns * kTurn)}; }

// Poses its node by the real time since it was shown, on the ambient clock.
class Motion : public Component {
 public:
  using Pose = std::function<void(Node& node, float seconds)>;

  explicit Motion(Pose pose) : m_Pose(std::move(pose)) {}

 private:
  void OnEnable() override {
    m_Start = Ambient::Now();
    // Posed at once, so the node does not wait for the first update in a stale pose.
    m_Pose(node, 0);
  }
  // Time 0 is the rest pose of Pulse, Bob and Sway, so switching one off leaves the node as it was
  // found.
  void OnDisable() override { m_Pose(node, 0); }
  // Subtracted as doubles and only then narrowed, so the motion stays smooth however large the
  // clock's value grows.
  void OnUpdate() override { m_Pose(node, float(Ambient::Now() - m_Start)); }

  Pose m_Pose;
  double m_Start = 0;
};

// Grows its node from nothing to the scale that it had when this was added. A scale set later is
// overwritten by the next entrance.
class Entrance : public Component {
 public:
  explicit Entrance(float delay) : m_Delay(delay), m_Scale(node.LocalScale()) {}

 private:
  void OnEnable() override {
    // A node hidden and shown again in mid-growth would otherwise have two tweens pulling at its
    // scale.
    m_Growth.Kill();
    node.SetLocalScale(0);
    m_Growth = Tweens().Scale(node, m_Scale, 0.35f).Eased(Ease::OutBack).Delayed(m_Delay).OnRealTime();
  }

  float m_Delay;
  Vec3 m_Scale;
  Tween m_Growth;
};

}  // namespace

Component& Pulse(NodeRef node, float growth, float period) {
  return node->Add<Motion>([=, scale = node->LocalScale()](Node& self, float time) {
    // The cosine term runs from 0 to 1 and back, so the node starts at its own scale and swells
    // from there: by default to 1.06 times at 0.65 seconds.
    self.SetLocalScale(scale * (1 + growth * (1 - std::cos(time / period * kTurn)) / 2));
  });
}

Component& Bob(NodeRef node, float height, float period) {
  return node->Add<Motion>([=, raised = 0.f](Node& self, float time) mutable {
    const float rise = height * std::sin(time / period * kTurn);
    // Adds only the change since the last call, which `raised` remembers, so a move made by other
    // code meanwhile is kept.
    self.SetAnchoredPosition(self.AnchoredPosition() + Vec2(0, rise - std::exchange(raised, rise)));
  });
}

Component& Sway(NodeRef node, float degrees, float period) {
  return node->Add<Motion>([=, rest = node->LocalEuler().z](Node& self, float time) {
    self.Turned(0, 0, rest + degrees * std::sin(time / period * kTurn));
  });
}

Component& Spin(NodeRef node, float degreesPerSecond) {
  return node->Add<Motion>(
      [=](Node& self, float time) { self.Turned(0, 0, std::fmod(time * degreesPerSecond, 360.f)); });
}

void PopIn(NodeRef node, float delay) { node->Add<Entrance>(delay); }

Node& Burst(Node& parent, float size) {
  constexpr float kLength = 0.5f;
  constexpr int kStars = 8;
  const BuildScope scope;
  const Box burst = Box(parent).At(0, 0).Child("Burst");
  Clip& clip = burst.node.Add<ClipPlayer>().PlayOnEnable("Burst").Add("Burst", kLength);
  auto& flash = burst.Glow(size * 1.2f, Color::Hex(0xfff2b0));
  clip.Alpha(flash, {{0, 0.9f}, {0.3f, 0}});
  auto& ring = burst.Icon("kit/ring", size).SetTint(Color::Hex(0xfff2b0));
  clip.Scale(ring, {{0, 0.3f}, {0.35f, 1, Ease::OutCubic}}).Alpha(ring, {{0.05f, 0.9f}, {0.35f, 0}});
  for (int i = 0; i < kStars; ++i) {
    auto& star = burst.Icon("kit/sparkle", size * 0.24f).SetTint(i % 2 ? kWhite : kGold);
    // Each star has an eighth of a turn and strays by less than half of it, so no two share a
    // direction. They end between 0.45 and 0.7 of `size` from the middle.
    const Vec2 end = Direction((float(i) + Scatter(i, 0) * 0.5f) / kStars) * size * (0.45f + 0.25f * Scatter(i, 1));
    clip.Anchored(star, {{0, Vec2(0)}, {kLength, end, Ease::OutCubic}})
        .Scale(star, {{0, 0.4f}, {0.15f, 1}, {kLength, 0}});
  }
  // Every track of the clip has ended by then. The returned node is gone after this half second,
  // so callers must not keep it.
  burst.node.Destroy(kLength);
  return burst.node;
}

Image& Box::Rays(float size, Color color) const {
  auto& rays = Floating().Child("Rays", Vec2(size)).Add<Image>("kit/rays", color);
  Spin(rays);
  return rays;
}

Image& Box::Glow(float size, Color color) const {
  return Floating().Child("Glow", Vec2(size)).Add<Image>("kit/glow", color);
}

Node& Box::Sparkles(float size, int count) const {
  constexpr float kPeriod = 2.2f;
  const Box area = Floating().Child("Sparkles", Vec2(size));
  for (int i = 0; i < count; ++i) {
    const Vec2 place = Direction(Scatter(i, 0)) * area.node.Size() * (0.32f + 0.16f * Scatter(i, 1));
    auto& star = area.At(place.x, place.y).Icon("kit/sparkle", 26 + 24 * Scatter(i, 2));
    star.SetTint(i % 2 ? kWhite : Color::Hex(0xffdf5e));
    star.node.Add<Motion>([phase = float(i) / float(count)](Node& self, float time) {
      // Negative halves of the wave are cut to 0, so a star is hidden for 1.1 of every 2.2
      // seconds. The phases make the stars twinkle in turn.
      self.SetLocalScale(std::max(0.f, std::sin((time / kPeriod + phase) * kTurn)));
    });
  }
  return area.node;
}

Node& Box::Confetti() const {
  constexpr int kPieces = 64;
  constexpr std::array kShapes{"kit/confetti_strip", "kit/confetti_curl", "kit/confetti_dot", "kit/confetti_star"};
  constexpr std::array kColors{kGold, kAlert, kGo, kVideo, Color::Hex(0xff8fc4), Color::Hex(0x9a5cf0), kBuild};
  const Box sky = (IsPlaced() ? *this : Stretched()).Child("Confetti");
  for (int i = 0; i < kPieces; ++i) {
    // Four shapes and seven colours have no common factor, so all 28 pairs occur before one
    // repeats.
    auto& piece = sky.Sprite(kShapes[i % kShapes.size()], kColors[i % kColors.size()]);
    piece.node.Add<Motion>([i](Node& self, float time) {
      // A piece waits up to 1.3 seconds and falls for 2.2 to 3.5, so all are down within 4.8
      // seconds. They stay hidden until the node is shown again.
      const float fall = (time - 1.3f * Scatter(i, 1)) / (2.2f + 1.3f * Scatter(i, 2));
      if (fall <= 0 || fall >= 1) return self.SetLocalScale(0);
      const float swing = (time * (0.7f + Scatter(i, 3)) + Scatter(i, 0)) * kTurn;
      self.Anchored({Scatter(i, 0), 1 - fall}).At(28 * std::sin(swing * 0.6f), 0).Turned(0, 0, glm::degrees(swing) / 2);
      // The height swings between 0.3 and 1.3, as if the piece tumbled. The second factor grows it
      // in over the first twelfth of the fall and shrinks it over the last.
      self.SetLocalScale(Vec3(1.3f, 0.8f + 0.5f * std::cos(swing * 1.5f), 1) *
                         std::min(1.f, 12 * std::min(fall, 1 - fall)));
    });
  }
  return sky.node;
}

}  // namespace velmora::kit
