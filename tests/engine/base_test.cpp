/*
 * Checks the engine's plain helpers for text, rotations and log escaping against tables of inputs
 * and expected results.
 */
#include <gmock/gmock.h>

#include "engine/engine.h"

namespace engine {
namespace {

TEST(Format, FillsOnlyKnownPlaceholdersAndNeverReadsValuesAsPatterns) {
  // The second argument fills {1} and 3 fills {0}. The braces that come in with an argument are
  // not scanned again, or the result would be "3 of 3".
  EXPECT_EQ(Format("{1} of {0}", 3, "{0}"), "{0} of 3");
  EXPECT_EQ(Format("{2} {x} {", 1), "{2} {x} {");
}

TEST(Math, EulerAnglesReadBackExactlyAndWithinOneTurn) {
  // Angles come back from 0 up to but not including 360, so -30 reads as 330 and 360 as 0.
  const std::pair<Vec3, Vec3> cases[] = {{{0, 180, 0}, {0, 180, 0}},
                                         {{-30, -90, 20}, {330, 270, 20}},
                                         {{0, 360, 0}, {0, 0, 0}},
                                         {{90, 40, 0}, {90, 40, 0}}};
  for (const auto& [given, expected] : cases) EXPECT_EQ(ToEuler(FromEuler(given)), expected);
  EXPECT_NEAR((FromEuler({0, 90, 0}) * kForward).x, 1, 1e-6);
  EXPECT_EQ(ToEuler(LookRotation({0, -1, 1})), Vec3(45, 0, 0));
}

TEST(Strings, EscapedForLogKeepsUtf8AndEscapesControlsAndBrokenBytes) {
  // The byte c3 opens a two-byte character that a bracket cannot continue, so c3 alone is escaped.
  // The bytes e4 b8 lack their third.
  const std::pair<std::string, std::string> cases[] = {{"plain é ü 中", "plain é ü 中"},
                                                       {"a\nb\x1b[31m", "a\\x0ab\\x1b[31m"},
                                                       {"bad \xff\xc3(", "bad \\xff\\xc3("},
                                                       {"cut \xe4\xb8", "cut \\xe4\\xb8"}};
  for (const auto& [given, expected] : cases) EXPECT_EQ(EscapedForLog(given), expected) << given;
  EXPECT_EQ(EscapedForLog("abcdef", 3), "abc...");
}

}  // namespace
}  // namespace engine
