/*
 * Checks small interface parts one by one on the bare stage: fading panels, bubbles, reward cells,
 * counters, tabs, buttons and objects that remove themselves. Most tests build a widget, let a set
 * time pass and look at the visible texts, the bounds or whether a handle still holds. The waits
 * are chosen to fall before, during or after an animation, so changing a duration in a widget can
 * upset them. Two tests at the end use plain functions and no stage.
 */
#include "stage_test.h"
#include "ui/rewards/pack_in_game_item.h"
#include "ui/rewards/reward_balloon.h"
#include "ui/widgets/auto_destroy_object.h"
#include "ui/widgets/render_texture_manager.h"
#include "ui/widgets/screen_utils.h"
#include "ui/widgets/touch_utils.h"
#include "ui/widgets/view_controller.h"

namespace velmora {
namespace {

using enum InGameItemType;
using testing::ElementsAre;
using WidgetsTest = StageTest;

TEST_F(WidgetsTest, ShowingStopsAHideThatIsStillFading) {
  auto& panel = stage->Child("Panel").Add<CanvasGroupTransition>();
  panel.Hide();
  Wait(0.1f);
  // The hide has only begun. Unless it is stopped, its end would switch the panel off after it has
  // been shown again.
  panel.Show();
  Wait(1);
  EXPECT_TRUE(panel.node.IsActive());
  EXPECT_EQ(panel.node.Get<Group>()->Alpha(), 1);
}

TEST_F(WidgetsTest, ABubbleStaysOnScreenAndLeavesAtAPressThatStillGetsThrough) {
  int taps = 0;
  play->Get<Button>()->onClick.Add(&*play, [&] { ++taps; });
  // An offset of 280 from the centre of a view 720 wide puts the anchor at x = 640. The long text
  // would run over the right edge, so the body shifts left while the arrow stays at 640.
  const Handle bubble = stage->Child("Bubble").At(280, 0).Build<MessageBallon>();
  bubble->Init("This one unlocks at a much later level");
  Wait(0.5f);
  EXPECT_LE(bubble->node.WorldRect().max.x, 720);
  EXPECT_NEAR(bubble->ArrowImage->node.Position().x, 640, 0.5f);
  // One press has to do two things: reach the button beneath and send the bubble away.
  Tap("PlayButton");
  Wait(2.1f);
  EXPECT_EQ(taps, 1);
  EXPECT_FALSE(bubble);
}

TEST_F(WidgetsTest, ARewardBubbleLaysOutWhatThePlayerWouldGet) {
  const auto cells = [](const RewardBalloon& bubble) { return bubble.node.FindAllInChildren<PackInGameItem>().size(); };
  auto& right = stage->Child("Right").Build<RewardBalloon>();
  right.Init({{boosterSort, 1}, {boosterUndo, 2}, {infinityLives, 3600}}, BalloonMode::Right);
  EXPECT_FLOAT_EQ(right.node.Pivot().x, 0.7f);

  auto& claimed = stage->Child("Claimed").Build<RewardBalloon>();
  // Three items go in, but this form of `Init` must show them as a single cell.
  claimed.Init({{challengeMedal, 1}, {brownPack, 1}, {greenPack, 1}}, true);
  EXPECT_EQ(cells(claimed), 1);

  auto& grid = stage->Child("Grid").Build<RewardBalloonGrid>();
  grid.Init(std::vector<InGameItem>(5, {boosterSort, 1}));
  // A copy of the size, because the second `Init` changes the same node. The grid must then be
  // narrower but taller than it was with five in a row.
  const Vec2 oneRow = grid.node.Size();
  grid.Init(std::vector<InGameItem>(1, {boosterUndo, 1}));
  EXPECT_LT(grid.node.Size().x, oneRow.x);
  EXPECT_GT(grid.node.Size().y, oneRow.y);
  Wait(0.5f);
  for (const char* text : {"1h", "x2", "x300"}) EXPECT_TRUE(Shows(text)) << text;
}

TEST_F(WidgetsTest, ACellThatShowedACardPackCanShowAnAmountAgain) {
  auto& cell = kit::Box(*stage).RewardCell();
  cell.Setup({purplePack, 3});
  EXPECT_TRUE(Shows("6 cards"));
  EXPECT_FALSE(Shows("x3"));
  // A card pack shows its number of cards in place of the amount. The same cell is filled again
  // here, so the card text must go and the amount return.
  cell.Setup({InGameItemType::coins, 1200});
  EXPECT_TRUE(Shows("x1,200"));
  EXPECT_FALSE(Shows("6 cards"));
}

TEST_F(WidgetsTest, TheCoinCounterCountsToTheBalanceUnlessItIsSet) {
  // Passing the difference brings the balance to exactly 1300. The counter is still running after
  // 0.2 seconds and has arrived by 0.6.
  User::data->CoinTransaction(1300 - User::data->money);
  Wait(0.2f);
  EXPECT_FALSE(Shows("1,300"));
  Wait(0.4f);
  EXPECT_TRUE(Shows("1,300"));
  User::data->CoinTransaction(700);
  // Set while the count towards 2,000 is under way, the value 5 must stop it; otherwise the
  // counter would have moved on after a second.
  coins->SetBalance(5);
  Wait(1);
  EXPECT_TRUE(Shows("5"));
}

TEST_F(WidgetsTest, TabsReportEachChangeAndALongCaptionStaysOnItsButton) {
  std::vector<int> heard;
  const kit::Box column = kit::Box(*stage).Column();
  auto& tabs =
      column.Tabs({LocalizedKey::BUTTON_GET, LocalizedKey::BUTTON_JOIN}, [&](int tab) { heard.push_back(tab); });
  auto& button = column.PriceButton(kit::Plain("A caption far too long for any button")).SetPrice(12000);
  Step();
  // The first tab is selected at the start. The second tap on Join changes nothing and is not
  // reported, so only 1 and then 0 are heard.
  for (const char* tab : {"Join", "Join", "Get"}) Tap(tab);
  EXPECT_THAT(heard, ElementsAre(1, 0));
  EXPECT_EQ(tabs.Selected(), 0);
  // The caption must stay inside the left edge and the price inside the right one, however long
  // the text.
  EXPECT_GT(button.Caption().node.WorldRect().min.x, button.node.WorldRect().min.x);
  EXPECT_LT(button.Price().node.WorldRect().max.x, button.node.WorldRect().max.x);
}

TEST_F(WidgetsTest, SelfRemovingObjectsGoAfterTheirDelayOrWhenHidden) {
  const Handle patient = stage->Child("Patient").Add<AutoDestroyObject>(2);
  const Handle hidden = stage->Child("Hidden").Add<AutoDestroyObject>(2);
  Wait(1);
  // Hiding ends the wait early: this object goes in the next frame, halfway through its delay,
  // while its twin lives out the two seconds.
  hidden->node.SetActive(false);
  Step();
  EXPECT_TRUE(patient);
  EXPECT_FALSE(hidden);
  Wait(1.1f);
  EXPECT_FALSE(patient);
}

TEST_F(WidgetsTest, ACameraPictureIsGivenUpEvenAfterItsCameraHasGone) {
  // The camera gets a node of its own, so it can be destroyed while the image and its manager live
  // on.
  auto& camera = Node::Create("Camera").Add<Camera>();
  auto& image = stage->Child("View").Add<Image>();
  auto& manager = image.node.Add<RenderTextureManager>(camera, image);
  EXPECT_TRUE(image.GetPicture());
  camera.node.Destroy();
  Step();
  // The manager must take its picture off the image without relying on the camera, which is
  // already gone.
  manager.DestroyComponent();
  Step();
  EXPECT_FALSE(image.GetPicture());
}

TEST_F(WidgetsTest, AViewHearsOfItsLifeInOrder) {
  struct View : ViewController {
    void OnActive() override { heard += "active "; }
    void OnShown() override { heard += "shown "; }
    void OnHidden() override { heard += "hidden"; }
    std::string heard;
  };
  auto& view = stage->Child("View").Add<View>();
  // Becoming active is reported within 0.2 seconds and being shown by 0.4, while hiding is
  // reported inside `SetActive`, with no frame between.
  Wait(0.2f);
  EXPECT_EQ(view.heard, "active ");
  Wait(0.2f);
  view.node.SetActive(false);
  EXPECT_EQ(view.heard, "active shown hidden");
}

TEST(ScreenUtilsTest, ANarrowViewIsMatchedByItsWidth) {
  Display::SetSize({1080, 2400});
  // At a logical width of 640, this display is 640 * 2400 / 1080 = 1422.2 high. The same sum for
  // 1920 would give 1137.8, but there the height is held at 1136.
  EXPECT_NEAR(ScreenUtils::GetLogicScreenHeight(), 1422.2f, 0.1f);
  Display::SetSize({1080, 1920});
  EXPECT_EQ(ScreenUtils::GetLogicScreenHeight(), 1136);
}

TEST(TouchUtilsTest, GesturesAreMeasuredOnAReferenceScreen) {
  using enum TouchUtils::FingerBehavior;
  // At 0.2 seconds a move of 150 is still a tap and one of 250 a swipe. At 0.3 seconds the move of
  // 150 becomes a hold, or a drag when the last argument is left at its default.
  EXPECT_EQ(TouchUtils::GetFingerBehavior({0, 0}, {150, 0}, 0.2f, 400), Tap);
  EXPECT_EQ(TouchUtils::GetFingerBehavior({0, 0}, {250, 0}, 0.2f, 400), Swipe);
  EXPECT_EQ(TouchUtils::GetFingerBehavior({0, 0}, {150, 0}, 0.3f, 400), Hold);
  EXPECT_EQ(TouchUtils::GetFingerBehavior({0, 0}, {150, 0}, 0.3f), Drag);
}

}  // namespace
}  // namespace velmora
