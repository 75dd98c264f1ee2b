/*
 * Checks the pictures that the renderer makes, from the solids and rasters that go into them to
 * whole frames read back pixel by pixel. The first tests need no scene. Those on the RenderTest
 * fixture build one from a camera, a world and a canvas, advance it with Frame::Step, and then
 * look at a screenshot, at the figures that an offscreen draw returns or at the surface that a
 * renderer drew. Shoot has to come before a colour check, because the Shows helpers read the
 * picture that it stored.
 */
#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/host/files.h"
#include "engine/host/window.h"
#include "engine/motion/ambient.h"
#include "engine/render/gl/atlas.h"
#include "engine/render/raster/picture_source.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "support/scratch_folder.h"

namespace engine {
namespace {

constexpr Color kRed = Color::Hex(0xff0000), kGreen = Color::Hex(0x00ff00), kBlue = Color::Hex(0x0000ff);

// Signed, so it is right only for a closed shape whose faces all look outward.
float Volume(const Shape& shape) {
  // Adds up the signed tetrahedra between the origin and each triangle. A face turned the wrong
  // way subtracts its share instead of adding it, so the sum misses the expected volume.
  float volume = 0;
  for (size_t i = 0; i < shape.indices.size(); i += 3) {
    // The shift moves the shape off the origin. It cancels out for a closed shape, but without it
    // a missing face in a plane through the origin would add nothing and go unnoticed.
    const auto corner = [&](size_t n) { return shape.vertices[shape.indices[i + n]].position + Vec3(3, 5, 7); };
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST(Shape, SolidsAreClosedAndFaceOutward) {
  std::vector<Contour> holes;
  // Six unit squares: i % 2 puts them at x -1 or 1, and i / 2 at y -2, 0 or 2. Cut from the 4 by 6
  // tray of thickness 1, they leave 24 - 6 = 18.
  for (int i = 0; i < 6; ++i) holes.push_back(RoundedRectContour({1, 1}, 0, 0, Vec2(i % 2 * 2 - 1, i / 2 * 2 - 2)));
  // The mirrored box counts twice, 2 * 6 = 12, because the mirror image is added to the shape. The
  // concave outline is a 2 by 2 square without one unit corner, so 3; it catches a triangulation
  // that fills the notch.
  const std::tuple<const char*, Shape, float> cases[] = {
      {"box", Shape::Box({1, 2, 3}), 6},
      {"mirrored", Shape::Box({1, 2, 3}).At(2, 0, 0).Turned(10, 20, 30).MirroredInX(), 12},
      {"rounded box", Shape::RoundedBox({2, 2, 2}, 0.1f), 7.95f},
      {"cylinder", Shape::Cylinder(1, 2, 64), 2 * kPi},
      {"cone", Shape::Cone(1, 3, 64), kPi},
      {"sphere", Shape::Sphere(1, 64), 4 * kPi / 3},
      {"torus", Shape::Torus(2, 0.5f, 64, 64), kPi * kPi},
      {"tube", Shape::Tube({{0, 0, 0}, {0, 5, 0}, {0, 10, 0}}, 0.2f, 64), 0.4f * kPi},
      {"concave", Shape::Extrusion({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 1).Upright(), 3},
      {"tray", Shape::Extrusion(RoundedRectContour({4, 6}, 0, 0), 1, 0, holes), 18},
  };
  // One percent leaves room for round shapes made of 64 flat sides, which hold slightly less than
  // the true solid.
  for (const auto& [name, shape, volume] : cases) EXPECT_NEAR(Volume(shape), volume, volume * 0.01f) << name;
}

// The shape is held between 9:16 and 9:20. At a height of 1600 the widest is 900, which leaves
// (2900 - 900) / 2 = 1000 on either side; at a width of 720 the tallest is 1600, which leaves 200
// above and below. 800 by 1600 lies between the two and is kept whole.
TEST(Window, LetterboxesOutsideThePhonesShapes) {
  EXPECT_EQ(Letterboxed({800, 1600}), (Rect{{0, 0}, {800, 1600}}));
  EXPECT_EQ(Letterboxed({2900, 1600}), (Rect{{1000, 0}, {1900, 1600}}));
  EXPECT_EQ(Letterboxed({720, 2000}), (Rect{{0, 200}, {720, 1800}}));
}

// A grey of this value in every channel, alpha included: premultiplied, as a bitmap holds it.
constexpr uint32_t Grey(uint32_t value) { return value * 0x01010101; }

// A later launch shows the kept raster instead of drawing the picture again; one that it cannot use is drawn anew.
TEST(Picture, AKeptRasterStandsForTheDrawingAndABrokenOneIsDrawnAgain) {
  const ScratchFolder folder;
  const PictureSource& disc = *Picture("shape:disc").Source();
  // Drawn before a folder is set, so this is the reference that no kept file can have influenced.
  const Bitmap drawn = disc.Rasterize(40, 30);
  PictureSource::KeepRastersIn(folder.Path());
  EXPECT_EQ(disc.Rasterize(40, 30).pixels, drawn.pixels);
  const std::vector<std::filesystem::directory_entry> kept{std::filesystem::directory_iterator(folder.Path()), {}};
  ASSERT_EQ(kept.size(), 1u);
  const std::filesystem::path file = kept.front().path();

  std::string bytes = Files::Read(file).value();
  // Changes a byte but not the length, so the file is still accepted and the altered pixel shows
  // up in the result.
  bytes.back() ^= 0x7f;
  Files::Write(file, bytes);
  EXPECT_NE(disc.Rasterize(40, 30).pixels, drawn.pixels) << "the kept file is read, not the picture drawn";

  // One byte short, the file no longer holds a whole raster, so the picture must be drawn again
  // and the file replaced.
  Files::Write(file, bytes.substr(0, bytes.size() - 1));
  EXPECT_EQ(disc.Rasterize(40, 30).pixels, drawn.pixels);
  EXPECT_EQ(Files::Read(file)->size(), bytes.size()) << "kept again whole";
}

TEST(Bitmap, AHalvedBitmapTakesTheMeanOfWhatEachPixelCovers) {
  // Each result is a mean weighted by area. By channel, 255 / 4 rounds to 64, or 0x40, while alpha
  // stays full. When five columns become two, each covers two and a half: (0 + 50 + 100 / 2) / 2.5
  // = 40 and (100 / 2 + 150 + 200) / 2.5 = 160.
  const std::tuple<const char*, Bitmap, Bitmap> cases[] = {
      {"four to one, by channel", {2, 2, {0xff000000, 0xff0000ff, 0xff00ff00, 0xffff0000}}, {1, 1, {0xff404040}}},
      {"rows and columns",
       {4, 2, {Grey(0), Grey(40), Grey(100), Grey(100), Grey(80), Grey(0), Grey(0), Grey(20)}},
       {2, 1, {Grey(30), Grey(55)}}},
      {"an odd width loses no column", {3, 1, {Grey(0), Grey(30), Grey(90)}}, {1, 1, {Grey(40)}}},
      {"an odd width shares its middle",
       {5, 1, {Grey(0), Grey(50), Grey(100), Grey(150), Grey(200)}},
       {2, 1, {Grey(40), Grey(160)}}},
      {"one pixel wide stays so", {1, 3, {Grey(0), Grey(30), Grey(90)}}, {1, 1, {Grey(40)}}},
      {"one pixel", {1, 1, {Grey(7)}}, {1, 1, {Grey(7)}}},
  };
  for (const auto& [name, bitmap, halved] : cases) {
    const Bitmap made = bitmap.Halved();
    EXPECT_EQ(made.width, halved.width) << name;
    EXPECT_EQ(made.height, halved.height) << name;
    EXPECT_EQ(made.pixels, halved.pixels) << name;
  }
}

// A camera that looks down on the origin, and a canvas at a quarter of its size.
class RenderTest : public testing::Test {
 protected:
  RenderTest() {
    // Makes an error logged anywhere during a test fail it, even if the pixels come out right.
    Log::AddListener([](LogLevel level, std::string_view message) { EXPECT_NE(level, LogLevel::Error) << message; });
    Display::SetSize({180, 400});
    camera.node.At(0, 40, -20).LookAt(kZero);
    // At the distance of the origin the view is 20 units wide, so x runs from -10 to 10 across the
    // display there.
    camera.KeepInView({20, 0}, glm::length(camera.node.Position()));
    ui.Add<Canvas>();
  }

  static void Run(float seconds) {
    // Rounds to whole frames, because a product such as 0.4f * 60 may fall just short of 24 and
    // would lose a frame if it were cut off.
    for (int i = 0; i < std::lround(seconds * 60); ++i) Frame::Step(1 / 60.f);
  }
  Model& AddBox(Vec3 position, Material material) {
    return world.Child("Box").At(position).Add<Model>(Mesh("box", [] { return Shape::Box(Vec3(4)); }), material);
  }
  void Shoot() {
    // A step of no length lets the scene take up what the test has just changed without moving any
    // animation on.
    Frame::Step(0);
    m_Shot = TakeScreenshot();
  }
  testing::AssertionResult Shows(Vec2 pixel, Color expected) const {
    // Screen points count y up from the bottom and bitmap rows count down from the top: with a
    // height of 400, y 0 is row 399. The mask drops alpha, which the comparison leaves out.
    const uint32_t rgb = m_Shot.At(int(pixel.x), m_Shot.height - 1 - int(pixel.y)) & 0xffffff;
    const Color seen = Color::Hex(rgb);
    // The distance is over the three channels together; 0.04 is about ten steps of 255, enough for
    // rounding but not for a wrong colour.
    if (glm::length(Vec3(seen.r - expected.r, seen.g - expected.g, seen.b - expected.b)) < 0.04f) {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << fmt::format("it shows #{:06x}", rgb);
  }
  testing::AssertionResult ShowsInWorld(Vec3 point, Color expected) const {
    return Shows(camera.WorldToScreen(point), expected);
  }
  testing::AssertionResult ShowsInUi(Vec2 point, Color expected) const {
    // The canvas's world units are display pixels, so no camera takes part. One pixel is four
    // canvas units.
    return Shows(ui.ToWorld({point, 0}), expected);
  }

  Camera& camera = Node::Create("Camera").Add<Camera>();
  Node& world = Node::Create("World");
  Node& ui = Node::Create("Canvas");

 private:
  Bitmap m_Shot;
};

TEST_F(RenderTest, WorldAndScreenPointsAgreeBothWays) {
  // The z of a screen point is its depth, which ScreenToWorld needs to find the way back.
  const Vec3 point{3, 1, -4}, onScreen = camera.WorldToScreen(point);
  EXPECT_LT(glm::distance(camera.ScreenToWorld(onScreen, onScreen.z), point), 0.001f);
  const Ray ray = camera.RayThrough(onScreen);
  // Holds only if the ray's direction has unit length, since the distance is used directly as the
  // parameter.
  EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 0.001f);
  // The 20 units in view span the display at either width, so x 10 lies on the right edge both
  // times.
  for (const float width : {180.f, 225.f}) {
    Display::SetSize({width, 400});
    EXPECT_NEAR(camera.WorldToScreen({10, 0, 0}).x, width, 0.01f);
  }
}

TEST_F(RenderTest, ModelsShowWhereTheCameraSaysAndInTheirOwnColours) {
  AddBox({-5, 0, 8}, {.color = kRed, .gloss = 0});
  AddBox({-5, -4, 10}, {.color = kGreen});
  // Half transparent over the black background, so it shows as blue at half strength.
  AddBox({5, 0, 8}, {.color = kBlue.WithAlpha(0.5f), .unlit = true});
  AddBox({-5, 0, -6}, {.color = kRed, .gloss = 0, .outline = 1, .outlineColor = kGreen});
  AddBox({5, 0, -6}, {.color = kRed, .unlit = true, .clipAbove = 1});
  AddBox({0, 0, 0}, {}).node.SetActive(false);
  Shoot();
  EXPECT_TRUE(ShowsInWorld({-5, 4, 8}, kRed));
  EXPECT_TRUE(ShowsInWorld({5, 4, 8}, kBlue.Shaded(0.5f)));
  EXPECT_TRUE(ShowsInWorld({-5, 4, -6}, kRed));
  // The box's side is at x -7, so x -7.3 falls on the outline, which is 1 wide.
  EXPECT_TRUE(ShowsInWorld({-7.3f, 4, -6}, kGreen));
  EXPECT_TRUE(ShowsInWorld({5, 1, -6}, kRed));
  // Uncut, the box would reach back to z -4. The line of sight through this point comes down to
  // the cut at height 1 at about z -3.2, behind what is left, and meets only the background.
  EXPECT_TRUE(ShowsInWorld({5, 4, -4.5f}, kBlack));
  EXPECT_TRUE(ShowsInWorld({0, 4, 0}, kBlack));
}

TEST_F(RenderTest, LikeThingsShareADrawCall) {
  for (int i = 0; i < 50; ++i) {
    AddBox(Vec3(i % 5, 0, i / 5), {.color = kRed.Shaded(float(i) / 50)}).node.Add<BlobShadow>(Vec2(1));
    Node& row = ui.Child("Row").At(0, float(i) * 10).Sized(200, 40);
    row.Add<Mask>();
    row.Child("Box").Stretched().Add<Image>(kBlue).SetRadius(8);
    row.Child("Star").Sized(60, 60).Add<Image>("shape:star");
    row.Child("Number").Stretched().Add<Label>(std::to_string(i));
  }
  // Far outside the 20 units in view, so it must not add a draw call in spite of its picture.
  AddBox({500, 0, 0}, {.picture = "shape:disc"});
  Frame::Step(0);
  // Fifty boxes in different shades, fifty shadows and fifty masked rows of image, star and text
  // still need just three calls, so neither a colour, a mask nor a label may break a batch.
  EXPECT_EQ(DrawOffscreen().drawCalls, 3u);
}

TEST_F(RenderTest, PaintsFillsMasksCornersAndGrey) {
  // Spans x -200 to 200, and a quarter of that ends at -100: -110 is painted and -90 is not.
  ui.Child("Meter").At(0, 600).Sized(400, 100).Add<Image>(kRed).SetFill(0.25f);
  // Three quarters clockwise from the top leave the upper left quarter empty, which is where (-90,
  // 390) lies.
  ui.Child("Dial")
      .At(0, 300)
      .Sized(400, 400)
      .Add<Image>("shape:disc")
      .SetFillMethod(FillMethod::Clockwise)
      .SetFill(0.75f);
  Node& mask = ui.Child("Mask").Sized(100, 100);
  mask.Add<Mask>();
  // Large enough to cover the mask even when turned, so only the mask's edge at 50 can hide the
  // point (60, 0).
  mask.Child("Inside").Sized(300, 300).Turned(0, 0, 30).Add<Image>(kGreen);
  // The upper left corner's circle has its centre at (-150, -300). The point (-285, -165) is about
  // 191 from it, beyond the radius of 150, while (-285, -400) lies on the straight part of the
  // side and is painted.
  ui.Child("Panel").At(0, -400).Sized(600, 500).Add<Image>(kBlue.WithAlpha(0.5f)).SetRadius(150);
  // Grey follows the eye's weight for each channel: pure green becomes 0.59 in all three, not a
  // third.
  ui.Child("Grey").At(0, -740).Sized(100, 100).Add<Image>(kGreen).SetGrey(1);
  Shoot();
  const std::pair<Vec2, Color> expected[] = {
      {{-110, 600}, kRed},
      {{-90, 600}, kBlack},
      {{90, 390}, kWhite},
      {{-90, 210}, kWhite},
      {{-90, 390}, kBlack},
      {{40, 40}, kGreen},
      {{60, 0}, kBlack},
      {{0, -400}, kBlue.Shaded(0.5f)},
      {{-285, -165}, kBlack},
      {{-285, -400}, kBlue.Shaded(0.5f)},
      {{0, -740}, kWhite.Shaded(0.59f)},
  };
  for (const auto& [point, color] : expected) EXPECT_TRUE(ShowsInUi(point, color)) << point.x << ", " << point.y;
}

TEST_F(RenderTest, ACameraDrawsIntoTheInterfaceTheRightWayUp) {
  // A clear background lets the blue image behind the view show wherever the camera draws nothing.
  camera.SetBackground(kClear);
  AddBox({0, 0, 6}, {.color = kRed, .unlit = true});
  ui.Child("Back").Stretched().Add<Image>(kBlue);
  ui.Child("View").Sized(400, 400).Add<Image>(camera.RenderToPicture({100, 100}));
  // A camera that draws into a picture no longer counts as the main one.
  EXPECT_FALSE(Camera::Main());
  Shoot();
  // The box lies beyond the origin, so the camera sees it in the upper half. Were the picture
  // upside down, the red and the blue would change places.
  EXPECT_TRUE(ShowsInUi({0, 120}, kRed));
  EXPECT_TRUE(ShowsInUi({0, -120}, kBlue));
}

TEST_F(RenderTest, AGrowingPictureIsRasterisedOnceAndAgainOnlyAtANewRestingSize) {
  Node& star = ui.Child("Star").Sized(400, 400);
  star.Add<Image>("shape:star");
  const auto rasterizedOver = [&](int frames, float from, float to) {
    size_t count = 0;
    // Counts from 1, so the last frame stands exactly at the final scale.
    for (int i = 1; i <= frames; ++i) {
      star.SetLocalScale(Lerp(from, to, float(i) / float(frames)));
      Frame::Step(1.f / 60);
      count += DrawOffscreen().rasterized;
    }
    return count;
  };
  Frame::Step(0);
  EXPECT_EQ(rasterizedOver(20, 0, 1.2f), 1u);
  // The raster made while growing to 1.2 also serves the slightly smaller resting size of 1; only
  // the clear drop to 0.5 is worth a new one.
  EXPECT_EQ(rasterizedOver(10, 1, 1), 0u);
  EXPECT_EQ(rasterizedOver(10, 0.5f, 0.5f), 1u);
}

TEST_F(RenderTest, AFullAtlasForgetsWhatIsNoLongerShown) {
  Display::SetSize({900, 1600});
  ui.Child("Kept").At(0, -700).Sized(100, 100).Add<Image>("shape:disc", kRed);
  auto& counter = ui.Child("Counter").Add<Label>("", TextStyle{.size = 100});
  // Sixty different large texts, each shown for one frame. If the old ones were never given up
  // they would need more room; the disc, shown in every frame, must survive each clearing.
  for (int i = 100; i < 160; ++i) {
    counter.SetText(std::to_string(i));
    Frame::Step(0);
    ASSERT_EQ(DrawOffscreen().atlasPages, 1u) << i;
  }
  Shoot();
  EXPECT_TRUE(ShowsInUi({0, -700}, kRed));
}

TEST_F(RenderTest, ARepeatingPictureHasEverySmallerLevelMadeFromItsOwnPixels) {
  DrawOffscreen();
  // Odd sides, which a filter that averages pairs of pixels would not give the same levels.
  Bitmap picture{5, 3, {}};
  // Each channel changes at its own pace and stays within its byte: 14 * 17 = 238, 255 - 14 * 9 =
  // 129 and 14 * 14 = 196. A mix-up of channels or pixels therefore shows.
  for (uint32_t i = 0; i < 15; ++i) picture.pixels.push_back(0xff000000 | (i * 17) << 16 | (255 - i * 9) << 8 | i * i);
  Atlas atlas;
  const GLuint texture = atlas.AddRepeating(picture).region.texture;
  const gl::Framebuffer framebuffer;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // Five by three, two by one, one by one.
  Bitmap level = picture;
  for (int number = 1; number <= 2; ++number) {
    level = level.Halved();
    // Attaching a single level to the framebuffer is what lets glReadPixels fetch it.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, number);
    std::vector<uint32_t> stored(level.pixels.size());
    glReadPixels(0, 0, level.width, level.height, GL_RGBA, GL_UNSIGNED_BYTE, stored.data());
    EXPECT_EQ(stored, level.pixels) << "level " << number;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

TEST_F(RenderTest, AFrameIsDrawnOnlyWhenItWouldLookDifferentFromTheLast) {
  DrawOffscreen();
  Renderer renderer;
  Model& box = AddBox({0, 0, 0}, {.color = kRed});
  Image& image = ui.Child("Back").Sized(100, 100).Add<Image>(kBlue);
  Label& label = ui.Child("Label").At(0, 100).Add<Label>("7");
  const Handle<Camera> view = Node::Create("View").Add<Camera>();
  ui.Child("View").At(0, -100).Sized(50, 50).Add<Image>(view->RenderToPicture({32, 32}));
  // The rows build on one another: each starts from the scene that the last one left, and every
  // change has to differ from that. The first row changes nothing and passes because this renderer
  // has not drawn yet.
  const std::pair<const char*, Callback> changes[] = {
      {"the first frame", [] {}},
      {"a model moved", [&] { box.node.At(1, 0, 0); }},
      {"a model's colour", [&] { box.material.color = kGreen; }},
      {"a picture's colour", [&] { image.SetTint(kRed); }},
      {"a text", [&] { label.SetText("8"); }},
      {"the sky", [&] { camera.SetBackground(kBlue); }},
      {"what another camera sees", [&] { view->SetBackground(kGreen); }},
      {"the display's size", [] { Display::SetSize({200, 400}); }},
  };
  for (const auto& [change, make] : changes) {
    make();
    Frame::Step(0);
    EXPECT_TRUE(renderer.DrawIfChanged()) << change;
    // The same scene again must not be drawn, which also shows that the change before was taken in
    // completely.
    Frame::Step(0);
    EXPECT_FALSE(renderer.DrawIfChanged()) << change;
  }
  EXPECT_TRUE(&renderer.Draw()) << "drawn when asked";
}

// Warming draws through the surfaces of the frame on screen with every pass's state, a piece between two frames: what
// is on screen stays, and so does every frame after it, whatever state a piece set.
TEST_F(RenderTest, WarmingLeavesThePictureOnScreenAndTheNextFramesAsTheyWouldBe) {
  DrawOffscreen();
  Model& box = AddBox({-5, 0, 8}, {.color = kRed, .picture = "shape:disc"});
  AddBox({5, 0, 8}, {.color = kBlue.WithAlpha(0.5f)});
  AddBox({-5, 0, -6}, {.color = kRed, .outline = 1, .outlineColor = kGreen});
  AddBox({5, 0, -6}, {.color = kGreen, .clipAbove = 1});
  world.Child("Shadow").Add<BlobShadow>(Vec2(3));
  Image& image = ui.Child("Back").Sized(100, 100).Add<Image>(kBlue);
  ui.Child("Star").At(0, 200).Sized(60, 60).Add<Image>("shape:star");
  ui.Child("Label").At(0, -200).Add<Label>("7");
  const auto pose = [&](bool second) {
    box.material.color = second ? kGreen : kRed;
    image.SetTint(second ? kRed : kBlue);
    Frame::Step(0);
  };
  std::vector<Bitmap> expected;
  for (const bool second : {false, true}) {
    pose(second);
    // A fresh renderer for each pose gives a reference that no warming and no earlier frame can
    // have touched.
    expected.push_back(Renderer().Draw().Read());
  }
  // If the two poses looked alike, a stale frame could pass for the right one below.
  ASSERT_NE(expected[0].pixels, expected[1].pixels);

  Renderer renderer;
  EXPECT_FALSE(renderer.Warm()) << "before the first frame";
  pose(false);
  const gl::Surface* shown = &renderer.Draw();
  int pieces = 0;
  for (; renderer.Warm(); ++pieces) {
    // The two poses alternate: piece 0 finds the first on screen and is followed by the second,
    // piece 1 the other way round. A frame that was wrongly left over would thus show the wrong
    // pose.
    EXPECT_EQ(shown->Read().pixels, expected[pieces % 2].pixels) << "the picture on screen, piece " << pieces;
    pose(pieces % 2 == 0);
    shown = &renderer.Draw();
    EXPECT_EQ(shown->Read().pixels, expected[(pieces + 1) % 2].pixels) << "the next frame, piece " << pieces;
  }
  EXPECT_GT(pieces, 10);
  EXPECT_FALSE(renderer.Warm()) << "once it is done";
}

// At a rate of ten steps a second, a pulse poses its node only every tenth of a second, and as far as it has come.
TEST_F(RenderTest, TheAmbientClockStepsDecorationsAtItsRate) {
  Ambient::SetRate(10);
  ClipPlayer& player = ui.Child("Pulse").Add<ClipPlayer>();
  player.Add("Beat", 1).Looping().Scale(player.node, {{0, 1}, {1, 2}});
  player.PlayOnEnable("Beat");
  std::set<float> scales;
  Run(1.f / 6);
  // Half a second at ten steps a second gives about five poses, one more or less depending on
  // where the window begins. Posing in every frame would give around thirty.
  for (int frame = 0; frame < 30; ++frame) {
    Frame::Step(1 / 60.f);
    scales.insert(player.node.LocalScale().x);
  }
  // The rate is set for the whole program, so it goes back to 0 before later tests run.
  Ambient::SetRate(0);
  EXPECT_GE(scales.size(), 4u);
  EXPECT_LE(scales.size(), 6u);
}

TEST_F(RenderTest, ParticlesEmitByTheClockAndCleanUp) {
  const ParticleEffect effect{.burst = 5, .rate = 10, .delay = 0.5f, .destroyWhenDone = true, .lifetime = 2};
  // A handle, not a reference, because the emitter destroys itself and the test asks afterwards
  // whether it is gone.
  const Handle<ParticleEmitter> emitter = world.Child("Puff").Add<ParticleEmitter>(effect);
  emitter->Play();
  Run(0.4f);
  EXPECT_EQ(emitter->ParticleCount(), 0u);
  Run(1.5f);
  // At 1.9 seconds there are the burst of 5 and 10 more. An emission without end would have added
  // about 14 in the 1.4 seconds since the delay, so it has stopped, and none of the particles has
  // yet lived its 2 seconds.
  EXPECT_EQ(emitter->ParticleCount(), 15u);
  Run(2);
  EXPECT_FALSE(emitter);
}

}  // namespace
}  // namespace engine
