/*
 * Checks how marked-up text is read, measured and fitted into a box. Expected sizes are mostly
 * taken from other measurements of the same text, so the tests do not depend on the widths of a
 * particular font.
 */
#include <gmock/gmock.h>

#include "engine/render/raster/text_markup.h"
#include "engine/render/text_layout.h"

namespace engine {
namespace {

TEST(Text, ReadsItsOwnTagsAndLeavesEverythingElse) {
  // Only a well-formed known tag is taken out. A bad size or sprite name leaves its tag as text, a
  // closing tag too many is dropped, and an invalid byte becomes the replacement character.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"<b>Go</b><br><size=80%>on</size>", "Go\non"},
      {"<color=#ff0000>a</color><voffset=0.2em>b</voffset>", "ab"},
      {"1 < 2 > 0", "1 < 2 > 0"},
      {"<i>x</i> <size=big> <sprite=../x> <", "<i>x</i> <size=big> <sprite=../x> <"},
      {"</size></color>closed too often", "closed too often"},
      {"bad \xff byte", "bad \uFFFD byte"},
  };
  for (const auto& [text, plain] : cases) EXPECT_EQ(StripMarkup(text), plain);
}

TEST(Text, APlayersTextIsNeverMarkup) {
  const std::string name = "<size=900><b>Bob";
  const float height = MeasureText("Bob", {}).y;
  EXPECT_EQ(MeasureText(name, {.markup = false}).y, height);
  EXPECT_EQ(MeasureText("Hello " + EscapeMarkup(name), {}).y, height);
  EXPECT_EQ(StripMarkup(EscapeMarkup(name)), name);
  // The counter-check: left unescaped, the same name does act as markup and grows enormous.
  EXPECT_GT(MeasureText(name, {}).y, 10 * height);
}

TEST(Text, TagsWorkAtTheSmallSizesOfWorldLabels) {
  EXPECT_FLOAT_EQ(ParseMarkup("<size=50%>x", {.size = 0.8f}).runs.at(0).size, 0.4f);
}

TEST(Text, ALineIsAsHighInEveryScriptAndScalesWithItsSize) {
  for (const char* text : {"Level 12", "المستوى", "レベル", "레벨", "Уровень", "🦊"}) {
    const Vec2 size = MeasureText(text, {.size = 40});
    // The line height is 1.2 times the size, whichever font supplies the glyphs.
    EXPECT_NEAR(size.y, 48, 0.01f) << text;
    EXPECT_GT(size.x, 30) << text;
    EXPECT_NEAR(MeasureText(text, {.size = 1}).x * 40, size.x, 0.01f) << text;
  }
}

TEST(Text, TheMarkThatOrdersAValueLeftToRightTakesNoRoom) {
  EXPECT_EQ(MeasureText("بقيمة \u200e$6.99", {.size = 40}).x, MeasureText("بقيمة $6.99", {.size = 40}).x);
}

TEST(Text, ShrinksToFitButNotBelowItsSmallestSize) {
  const TextStyle style{.size = 40, .minSize = 20, .outline = 4};
  const Vec2 full = MeasureText("Out of space!", style);
  EXPECT_EQ(FitText("Out of space!", style, full).size, 40);
  // Three quarters of the full width call for three quarters of the size: 0.75 * 40 = 30.
  EXPECT_NEAR(FitText("Out of space!", style, {full.x * 0.75f, 100}).size, 30, 0.1f);
  const TextFit overflowing = FitText("Out of space!", style, {10, 100});
  EXPECT_EQ(overflowing.size, 20);
  // At the smallest size the text is allowed to overflow, and the extent reports its real width,
  // not that of the box.
  EXPECT_GT(overflowing.extent.x, 10);
}

TEST(Text, WrapsAtWordsAndShrinksSoonerThanItSplitsOne) {
  const TextStyle style{.size = 40, .minSize = 20, .wrap = true};
  const Vec2 word = MeasureText("Kaffeetablett", style);
  // One and a half words of room hold one word to a line, so two words take two lines.
  EXPECT_NEAR(MeasureText("Kaffeetablett Kaffeetablett", style, word.x * 1.5f).y, 2 * word.y, 0.01f);

  const TextFit fit = FitText("Kaffeetablett", style, {word.x * 0.8f, 500});
  EXPECT_LE(fit.extent.x, word.x * 0.8f);
  // The box is tall enough for a split word at full size. A height below one full line shows that
  // the text was shrunk and kept on a single line.
  EXPECT_LT(fit.extent.y, word.y);
}

}  // namespace
}  // namespace engine
