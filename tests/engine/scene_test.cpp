/*
 * Checks the life of nodes and components: the order of their hooks, deferred destruction,
 * signals, poses, searches, rectangles and casts. A Probe writes its hooks into one shared list,
 * which the tests compare after stepping the game. Loading and destroying take effect during a
 * step, so the tests look both before and after it.
 */
#include "support/game_test.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> g_Calls;
// Empties the list as it hands it over, so the next expectation sees only what came afterwards.
std::vector<std::string> TakeCalls() { return std::exchange(g_Calls, {}); }

class Probe : public Component {
 public:
  Callback onUpdate;
  Callback onDestroy;

 private:
  void Note(std::string hook) { g_Calls.push_back(node.Name() + " " + hook); }
  void OnWake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override {
    Note("destroy");
    if (onDestroy) onDestroy();
  }
  // Not noted in the list, so stepping a living probe does not fill it with updates.
  void OnUpdate() override {
    if (onUpdate) onUpdate();
  }
};

class Wall : public Component {};

using SceneTest = GameTest;

TEST_F(SceneTest, ASceneWakesThenCallsItsLoaderThenStartsAndSparesOnlyKeptRoots) {
  const Handle<Node> old = Node::Create("old");
  const Handle<Node> kept = Node::Create("kept");
  kept->KeepAcrossScenes();
  Scenes::Register("Two", [] {
    Node::Create("a").Add<Probe>().node.Child("hidden").Hidden().Add<Probe>();
    Node::Create("b").Add<Probe>();
    g_Calls.push_back("built");
  });
  Scenes::Load("Two", [] { g_Calls.push_back("loaded"); });
  // Loading is only asked for here; the scene is built in the next step.
  EXPECT_THAT(g_Calls, IsEmpty());

  Step();
  // Nothing wakes until the builder has returned, and the loader's callback comes between the last
  // enable and the first start. The hidden child is missing because an inactive node does not
  // wake.
  EXPECT_THAT(TakeCalls(),
              ElementsAre("built", "a wake", "a enable", "b wake", "b enable", "loaded", "a start", "b start"));
  EXPECT_FALSE(old);
  EXPECT_TRUE(kept);
}

TEST_F(SceneTest, DestroyWaitsForTheFrameEndAndTheHookStillSeesItsPlace) {
  Node& parent = Node::Create("parent");
  parent.Child("first");
  const Handle<Probe> probe = parent.Child("second").Add<Probe>();
  const Handle<Node> rescued = probe->node.Child("rescued");
  int index = -1;
  probe->onDestroy = [&] {
    index = probe->node.SiblingIndex();
    // Moving a child out during the hook is the last chance to save it from going with its parent.
    rescued->SetParent(parent);
  };
  probe->node.Destroy();
  EXPECT_TRUE(probe);

  TakeCalls();
  Step();
  // The probe still starts, since the step runs its frame before the destruction at its end.
  EXPECT_THAT(TakeCalls(), ElementsAre("second start", "second disable", "second destroy"));
  EXPECT_EQ(index, 1);
  EXPECT_TRUE(rescued && rescued->IsActive());
  EXPECT_THROW(probe->node.Name(), EmptyHandleError);
}

TEST_F(SceneTest, ADelayedDestroyFiresOnAnInactiveNodeAndOneComponentCanGoAlone) {
  const Handle<Node> node = Node::Create("n");
  const Handle<Probe> probe = node->Add<Probe>();
  // The delay must run on although the node is hidden and gets no updates.
  node->Hidden().Destroy(0.5f);
  probe->DestroyComponent();
  Wait(0.4f);
  EXPECT_FALSE(probe);
  EXPECT_TRUE(node);
  Wait(0.2f);
  EXPECT_FALSE(node);
}

TEST_F(SceneTest, AnExceptionInAHookOrATemplateIsContained) {
  Prepare();
  ExpectError("broken update");
  int updates = 0;
  Node::Create("a").Add<Probe>().onUpdate = [] { throw std::runtime_error("broken update"); };
  Node::Create("b").Add<Probe>().onUpdate = [&] { ++updates; };
  Step(2);
  // Both steps count: the exception thrown by the first probe in each frame does not keep the
  // second from its turn.
  EXPECT_EQ(updates, 2);

  TakeCalls();
  const Template broken = [](Node& root) {
    // Added before the template fails, yet no hook may run: the half-made node has to vanish
    // without ever waking.
    root.Add<Probe>();
    throw std::runtime_error("broken template");
  };
  EXPECT_THROW(Templates::Make(broken, "half"), std::runtime_error);
  Step();
  EXPECT_THAT(g_Calls, IsEmpty());
}

TEST_F(SceneTest, ListenersMayComeGoAndDieDuringACall) {
  Signal<> signal;
  auto& first = Node::Create("first").Add<Probe>();
  auto& doomed = Node::Create("doomed").Add<Probe>();
  std::string calls;
  signal.Add(&first, [&] {
    calls += "1";
    // The running callback goes on using its captures after this, so the signal has to keep it
    // alive until it returns.
    signal.Remove(&first);
    signal.Add(&first, [&] { calls += "3"; });
  });
  signal.Add(&doomed, [&] {
    calls += "2";
    doomed.node.Destroy();
  });
  signal();
  Step();
  signal();
  // The first call gives "12", because a listener added during a call waits for the next one. By
  // then the doomed one has gone with its node, and only "3" follows.
  EXPECT_EQ(calls, "123");
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndSurvivesScaleZero) {
  Node& turned = Node::Create("turned").At(1, 2, 3).Turned(0, 90, 0).Scaled(2);
  Node& child = Node::Create("child").At(5, 0, 0);
  child.SetParent(turned);
  EXPECT_NEAR(glm::distance(child.Position(), Vec3(5, 0, 0)), 0, 1e-5);
  EXPECT_EQ(child.Euler(), kZero);
  // The parent is scaled by 2, so the child halves its own scale to keep its size in the world.
  EXPECT_EQ(child.LocalScale(), Vec3(0.5f));

  Node& flat = Node::Create("flat").Scaled(0);
  // A world position cannot be expressed in a space of no size. The child takes the local position
  // zero and keeps its local scale of 0.5, which shows once the parent grows back to 1.
  child.SetParent(flat);
  flat.SetLocalScale(1);
  EXPECT_EQ(child.Position(), kZero);
  EXPECT_EQ(child.WorldScale(), Vec3(0.5f));
}

TEST_F(SceneTest, SearchesGoDepthFirstAndTheOutermostOneStopsAtAFind) {
  Node& root = Node::Create("root");
  Node& outer = root.Child("outer");
  outer.Add<Probe>();
  outer.Child("inner").Add<Probe>();
  root.Child("hidden").Add<Probe>().node.SetActive(false);
  Node& plain = root.Child("plain");
  plain.Child("deep").Add<Probe>();
  const auto names = [](const Handles<Probe>& found) {
    std::vector<std::string> names;
    for (const auto& probe : found) names.push_back(probe->node.Name());
    return names;
  };
  EXPECT_THAT(names(root.FindAllInChildren<Probe>()), ElementsAre("outer", "inner", "deep"));
  // Having found outer, the search does not look below it, so inner is left out.
  EXPECT_THAT(names(root.FindOutermostInChildren<Probe>()), ElementsAre("outer", "deep"));
  EXPECT_THAT(names(root.FindOutermostInChildren<Probe>(Inactive::Include)), ElementsAre("outer", "hidden", "deep"));
  // The second type is a barrier: plain now carries a Wall, so deep below it is no longer reached.
  plain.Add<Wall>();
  EXPECT_THAT(names(root.FindOutermostInChildren<Probe, Wall>()), ElementsAre("outer"));
}

TEST_F(SceneTest, RectanglesFollowTheirParent) {
  Node& parent = Node::Create("parent").Sized(400, 200);
  // The margins are left, top, right and bottom: from a parent of -200 to 200 by -100 to 100 they
  // leave -190 to 170 by -60 to 80.
  Node& filled = parent.Child("filled").Pivoted(Anchor::TopLeft).Stretched(10, 20, 30, 40);
  Node& corner = filled.Child("corner").Pinned(Anchor::BottomRight).At(-5, 5).Sized(50, 50);
  EXPECT_EQ(filled.WorldRect(), (Rect{{-190, -60}, {170, 80}}));
  parent.SetSizeDelta({600, 200});
  // The wider parent moves the filled right edge to 270. The corner sits 5 inside that and 5 above
  // the bottom at -60, so it ends at 265 and starts at -55.
  EXPECT_EQ(corner.WorldRect(), (Rect{{215, -55}, {265, -5}}));
}

TEST_F(SceneTest, CastsIgnoreWhatTheyStartInGrazeOrMayNotHit) {
  const auto box = [](std::string name, Vec3 position) -> BoxCollider& {
    return Node::Create(name).At(position).Add<BoxCollider>();
  };
  box("inside", {0, 0, 0.5f});
  // Its side at x 0.5 only touches the path of the cast box, which is half a unit to each side.
  box("alongside", {1, 0, 2});
  box("behind", {0, 0, -3});
  box("off", {0, 0, 2}).SetEnabled(false);
  box("ignored", {0, 0, 3}).node.SetLayer(kIgnoreCastLayer);
  box("far", {0, 0, 9});
  BoxCollider& diamond = box("diamond", {0, 0, 50});
  // Moved after the collider was added and with no step in between, so a cast must use the node's
  // present pose.
  diamond.node.At(0, 0, 5).Turned(0, 45, 0);

  const std::vector<Hit> hits = Physics::BoxCastAll({kZero, Vec3(0.5f)}, kForward);
  ASSERT_EQ(hits.size(), 2);
  EXPECT_EQ(hits[0].collider, &diamond);
  // The turned box's nearest edge is sqrt(0.5) before its centre at 5, and the cast box's front
  // starts at 0.5.
  EXPECT_NEAR(hits[0].distance, 4.5f - std::sqrt(0.5f), 1e-4);
  EXPECT_FALSE(Physics::BoxCast({kZero, Vec3(0.5f)}, kForward, {.maxDistance = 3}));
  EXPECT_NEAR(Physics::Raycast({{0, 10, 9}, -kUp}).value().point.y, 0.5f, 1e-5);
  // This box lies within the upright bounds of the diamond but outside its slanted faces, so
  // testing the bounds alone would report a false overlap.
  EXPECT_EQ(Physics::OverlapBox({{0.6f, 0, 5.6f}, Vec3(0.1f)}).size(), 0);
  EXPECT_EQ(Physics::OverlapBox({{0.6f, 0, 5}, Vec3(0.1f)}).size(), 1);
}

}  // namespace
}  // namespace velmora
