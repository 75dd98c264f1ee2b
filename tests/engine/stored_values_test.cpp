/*
 * Checks that dates and JSON survive being stored: what is read, how it is written back, and how
 * bad input is turned down. Most cases are pairs of a given text and the text expected after a
 * round trip. Order, with defaults that are not empty, shows which fields the reader left alone.
 */
#include <gmock/gmock.h>

#include "engine/base/json_binding.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

void SetTimeZone(const char* zone) {
  // POSIX counts the offset westwards, so -7 means seven hours ahead of UTC. The zone holds for
  // the whole process, and tzset makes the C library take it up.
  setenv("TZ", zone, 1);
  tzset();
}

TEST(DateTime, IsoTextKeepsTheKindAndTheInstant) {
  SetTimeZone("XXX-7");
  // A text without a zone stays without one, and Z stays Z. Any other offset becomes local time:
  // 20:30 at -02:30 is 23:00 UTC, which is 06:00 on the next day at +07:00.
  const std::pair<const char*, const char*> cases[] = {
      {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
      {"2025-03-12", "2025-03-12T00:00:00"},
      {"2025-03-12T10:00:00.1230000Z", "2025-03-12T10:00:00.123Z"},
      {"2025-03-12T10:00:00.0000001+07:00", "2025-03-12T10:00:00.0000001+07:00"},
      {"2024-12-31T20:30:00-02:30", "2025-01-01T06:00:00+07:00"},
  };
  for (const auto& [given, written] : cases) EXPECT_EQ(DateTime::ParseIso(given).value().ToIso(), written);
  for (const char* bad : {"", "yesterday", "2025-02-30", "2025-03-12T25:00:00", "2025-03-12T10:00:00x"}) {
    EXPECT_FALSE(DateTime::ParseIso(bad)) << bad;
  }
}

TEST(DateTime, CalendarHoldsAtTheEndsOfMonthsYearsAndTheRange) {
  // An ISO week belongs to the year of its Thursday: this Monday's is 2 January 2025, so it is
  // already week 1.
  EXPECT_EQ(DateTime(2024, 12, 30).IsoWeek(), 1);
  EXPECT_EQ(DateTime(2021, 1, 3).IsoWeek(), 53);
  EXPECT_EQ(DateTime(2021, 1, 3).DayOfWeek(), Weekday::Sunday);
  EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
  EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(-2), DateTime(2023, 11, 30));
  EXPECT_EQ(DateTime::Min().AddDays(-1), DateTime::Min());
  // The true span is about 64 billion seconds, so the count stops at the largest 32-bit value
  // instead of wrapping round.
  EXPECT_EQ((DateTime(2025, 1, 1) - DateTime::Min()).WholeSeconds(), INT32_MAX);
}

enum class Roast { Light, Dark };

struct Order {
  std::string name = "house";
  std::optional<int> shots = 1;
  std::vector<int> sizes = {2};
  std::map<int, Roast> roasts;
  float milk = 0.3f;

  STORED_FIELDS(name, shots, sizes, roasts, milk)
};

TEST(JsonBinding, WritesInOrderAndReadsOverTheDefaults) {
  // Null empties an optional but leaves another field at its default, and unknown names are
  // skipped. Names match in any case, with the later one winning. An enum is read by name and
  // written as its number.
  const std::pair<const char*, const char*> cases[] = {
      {"{}", R"({"name":"house","shots":1,"sizes":[2],"roasts":{},"milk":0.3})"},
      {R"({"shots":null,"sizes":null,"milk":1,"extra":[]})",
       R"({"name":"house","shots":null,"sizes":[2],"roasts":{},"milk":1.0})"},
      {R"({"NAME":"a","name":"b\n\"","Sizes":[],"roasts":{"3":"dark"}})",
       R"({"name":"b\n\"","shots":1,"sizes":[],"roasts":{"3":1},"milk":0.3})"},
  };
  for (const auto& [given, written] : cases) {
    const Order order = ParseJson<Order>(given);
    EXPECT_EQ(ToJsonText(order), written);
    EXPECT_EQ(ToJson(order).Dump(), written);
  }
}

TEST(JsonBinding, TellsBadSyntaxFromAWrongShapeAndSaysWhere) {
  EXPECT_THROW(ParseJson<Order>("{\"name\""), JsonSyntaxError);
  // Nesting this deep must end in an error and not exhaust the stack.
  EXPECT_THROW(ParseJson<Order>(std::string(200'000, '[') + std::string(200'000, ']')), JsonError);
  EXPECT_THROW(ParseJson<Order>("null"), JsonShapeError);
  EXPECT_THROW(ParseJson<Order>(R"({"shots":3000000000})"), JsonShapeError);
  EXPECT_THAT([] { ParseJson<std::vector<Order>>(R"([{},{"sizes":[1,"tall"]}])"); },
              ThrowsMessage<JsonShapeError>(HasSubstr("[1].sizes[1]")));
}

TEST(JsonBinding, AReaderThatRefusesNullsTakesOneForAWrongShapeWhereItIsNotOptional) {
  // In force for as long as this object lives, here to the end of the test.
  const JsonNullsRefused refused;
  EXPECT_FALSE(ParseJson<Order>(R"({"shots":null})").shots);
  EXPECT_THAT([] { ParseJson<std::vector<Order>>(R"([{"sizes":[1,null]}])"); },
              ThrowsMessage<JsonShapeError>(HasSubstr("[0].sizes[1]")));
  EXPECT_THROW(ParseJson<Order>(R"({"milk":null})"), JsonShapeError);
}

TEST(Json, WhatIsWrittenCanAlwaysBeRead) {
  // Broken UTF-8, a zero byte, NaN and infinity have no direct form in JSON, so the writer must
  // replace or escape them.
  EXPECT_NO_THROW(Json::Parse(Json::Array({"\xff\xc3", std::string(1, '\0'), NAN, INFINITY}).Dump()));
}

}  // namespace
}  // namespace engine
