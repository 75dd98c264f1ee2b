/*
 * Pins down the exact results of small helpers for random draws, periods of time, text and
 * scrolling, and of a service that keeps records in an SQLite table. Most checks pass fixed input
 * and compare the whole answer, so a change in rounding, order or an edge case shows at once. The
 * database tests work on a file in a scratch folder and move between the service and a separate
 * raw connection, which prepares or inspects the table behind the service's back.
 */
#include <gmock/gmock.h>

#include "core/collection_extension.h"
#include "core/rect_transform_extensions.h"
#include "core/sqlite_service.h"
#include "core/string_extensions.h"
#include "core/subtractive_random.h"
#include "core/time_utils.h"
#include "engine/host/database.h"
#include "support/scratch_folder.h"

namespace velmora {
namespace {

using namespace testing;

// Builds a new generator on each call, so a sequence starts from its seed and owes nothing to
// earlier draws.
std::vector<int> Draw(int seed, int count, int bound) {
  SubtractiveRandom random(seed);
  std::vector<int> values(count);
  for (int& value : values) value = random.Next(bound);
  return values;
}

// Shipped levels depend on these exact numbers.
TEST(SeededRandom, NeverChanges) {
  EXPECT_THAT(Draw(0, 10, 10), ElementsAre(7, 8, 7, 5, 2, 5, 9, 4, 9, 2));
  EXPECT_THAT(Draw(1, 5, 100), ElementsAre(24, 11, 46, 77, 65));
  // The sign of a seed is dropped. INT32_MIN has no positive counterpart in an int, so it has to
  // give the numbers of INT32_MAX instead of overflowing.
  EXPECT_EQ(Draw(42, 99, INT32_MAX), Draw(-42, 99, INT32_MAX));
  EXPECT_EQ(Draw(INT32_MIN, 99, INT32_MAX), Draw(INT32_MAX, 99, INT32_MAX));
  EXPECT_THROW(Draw(0, 1, -1), std::invalid_argument);

  using namespace CollectionExtension;
  const std::vector<int> eight = {0, 1, 2, 3, 4, 5, 6, 7};
  // Each result is a full permutation of the eight values: nothing is lost or repeated, and the
  // seed alone decides the order.
  EXPECT_THAT(RandomList(eight, 0), ElementsAre(4, 7, 3, 5, 0, 2, 1, 6));
  EXPECT_THAT(RandomList(eight, 1), ElementsAre(1, 0, 6, 5, 2, 4, 3, 7));
  EXPECT_EQ(Randomvalue(eight, 0), 4);
  EXPECT_EQ(RandomValueExceptValue(std::array{0, 1, 2, 3, 1}, 1, 5), 3);
  // When every element equals the excluded value there is nothing to pick, and the answer is 0,
  // which is not in the array.
  EXPECT_EQ(RandomValueExceptValue(std::array{1, 1}, 1), 0);
}

TEST(TimeUtils, ShowsTheTwoLargestUnitsAndCountsToNextWeek) {
  // 90061 is 86400 + 3600 + 60 + 1, so the minute and the second are dropped after "1d 1h". 86399
  // is cut to "23h 59m" and not rounded up to a day. A second unit of zero is left out, and a
  // negative time is not split into units.
  const std::pair<int, const char*> cases[] = {{90061, "1d 1h"}, {86400, "1d"}, {86399, "23h 59m"}, {3600, "1h"},
                                               {61, "1m 1s"},    {0, "0s"},     {-90, "-90s"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeUtils::FormatTime(seconds, " "), text);

  Clock::SetManual(DateTime(2025, 3, 10, 10));  // A Monday.
  // From Monday 10:00 there are 14 hours to midnight, when Tuesday begins, and six more days to
  // the next Monday.
  EXPECT_NEAR(TimeUtils::GetTimeToNextWeek().TotalHours(), 6 * 24 + 14, 1e-6);
  EXPECT_NEAR(TimeUtils::GetTimeToNextTuesday().TotalHours(), 14, 1e-6);
}

// An older record keeps a week or a month without its year: it is read as the last one of that number up to a date
// that the record kept within it or after it.
TEST(TimeUtils, APeriodIsKnownByItsYearAndAnOlderRecordsByItsDate) {
  using TimeUtils::CalendarPeriod;
  // An ISO week belongs to the year that holds its Thursday. 30 December 2024 is the Monday of a
  // week whose Thursday is 2 January 2025, and 3 January 2021 is the Sunday of a week that began
  // in 2020.
  EXPECT_EQ(TimeUtils::IsoWeekOf(DateTime(2024, 12, 30)), (CalendarPeriod{2025, 1}));
  EXPECT_EQ(TimeUtils::IsoWeekOf(DateTime(2021, 1, 3)), (CalendarPeriod{2020, 53}));
  // Year 0 marks a record without a year. Week 52 seen on 2 January 2025 must be from 2024, while
  // week 1 seen on 31 December 2024 is already 2025's. A stored year is kept whatever the date
  // says, and week 0 stays {0, 0}, with no year made up for it.
  const struct {
    int year, week;
    DateTime seen;
    CalendarPeriod read;
  } weeks[] = {{0, 11, DateTime(2025, 3, 12), {2025, 11}},    {0, 11, DateTime(2025, 3, 20), {2025, 11}},
               {0, 52, DateTime(2025, 1, 2), {2024, 52}},     {0, 1, DateTime(2024, 12, 31), {2025, 1}},
               {2024, 11, DateTime(2025, 3, 12), {2024, 11}}, {0, 0, DateTime(2025, 3, 12), {0, 0}}};
  for (const auto& [year, week, seen, read] : weeks)
    EXPECT_EQ(TimeUtils::StoredIsoWeek(year, week, seen), read) << week;
  EXPECT_EQ(TimeUtils::StoredMonth(0, 12, DateTime(2025, 1, 1)), (CalendarPeriod{2024, 12}));
  EXPECT_EQ(TimeUtils::StoredMonth(0, 3, DateTime(2025, 3, 12)), (CalendarPeriod{2025, 3}));
}

TEST(StringExtensions, FormatsAndSplits) {
  using namespace StringExtensions;
  // The C locale has no thousands separator, so the commas expected below cannot come from it.
  setenv("LC_ALL", "C", 1);
  for (const auto& [amount, text] :
       {std::pair{999, "999"}, {-150, "-150"}, {-1500, "-1,500"}, {1234567, "1,234,567"}}) {
    EXPECT_EQ(FormatCoin(amount), text);
  }
  // Each string is both input and answer, as stoi stops at the first letter. 11 and 113 take "th"
  // despite their last digits, and so does a negative number.
  for (const char* rank : {"0th", "1st", "3rd", "11th", "22nd", "101st", "113th", "-1th"}) {
    EXPECT_EQ(FormatRank(std::stoi(rank)), rank);
  }
  // A comma within quotes does not split, the quotes stay and the space before a piece goes. Empty
  // pieces count, even after the last comma, yet an empty text gives no pieces at all.
  EXPECT_THAT(SplitIgnoringInnerCommas("a, \"b,c\",,d,", ','), ElementsAre("a", "\"b,c\"", "", "d", ""));
  EXPECT_THAT(SplitIgnoringInnerCommas("", ','), IsEmpty());
  // Unlike the split above, this one drops the quotes and keeps the leading space.
  EXPECT_EQ(SplitStringIntoStringArrayJson("\"a\", b,"), R"(["a"," b",""])");
}

TEST(RectTransformExtensions, ScrollsToAnItemUnlessTheListFits) {
  using namespace RectTransformExtensions;
  ScrollView& view = Node::Create("List").Sized(100, 200).Add<ScrollView>();
  SetHeight(view.Content(), 1200);
  const Node& item = view.Content().Child("Item").Anchored(Anchor::Bottom).At(0, 600).Sized(100, 50);

  ScrollToCenter(view, item, 0, 1);
  // Content of 1200 in a view of 200 can travel 1000. Centering on 600 puts the edge of the view
  // at 600 - 100 = 500, which is 0.5 of that range.
  EXPECT_FLOAT_EQ(view.ScrollPosition(), 0.5f);
  ScrollDirectly(view, item, 40);
  // Here the offset is added to the item's position without centering: (600 + 40) / 1000.
  EXPECT_FLOAT_EQ(view.ScrollPosition(), 0.64f);
  ScrollToCustomCenter(view, item, 100, 0.1f, 0.1f);
  // The call itself moves nothing; the position changes only as frames run, and ends 100 units
  // below the centered 500.
  EXPECT_FLOAT_EQ(view.ScrollPosition(), 0.64f);
  for (int frame = 0; frame < 5; ++frame) Frame::Step(0.1f);
  EXPECT_FLOAT_EQ(view.ScrollPosition(), 0.4f);

  // Content as tall as the view has a scroll range of zero, so there is no fraction to compute and
  // both calls must leave it in place.
  SetHeight(view.Content(), 200);
  const Vec2 before = view.Content().AnchoredPosition();
  ScrollDirectly(view, item, 0);
  ScrollToCenter(view, item);
  EXPECT_EQ(view.Content().AnchoredPosition(), before);
}

// A record as the service stores it. The defaults matter: a field whose column is absent from the
// table keeps its default after a load.
struct Rival {
  static constexpr char kTableName[] = "Rival";

  std::string name;
  bool isReal = false;
  DateTime seen = DateTime::Epoch();
  int badge = -1;

  bool operator==(const Rival&) const = default;
  STORED_FIELDS(name, isReal, seen, badge)
  FIELD_LIMITS({"badge", Limits::AnyInt()})
};

using Rivals = SQLiteService<Rival>;

TEST(SQLiteService, AppendsReplacesAndClears) {
  const ScratchFolder folder;
  const auto file = folder / "rivals.db";
  // The name holds a quote and a statement of its own, so it comes back whole only if it is
  // written as a value and not as part of the SQL.
  const Rival ann{"Ann'); drop table Rival;--", true, DateTime(2025, 3, 12, 10, 5, 1), 4};
  EXPECT_FALSE(Rivals::CheckTableExist(file));
  // Loading from a file without the table gives no records and creates the table, as the next
  // check shows.
  EXPECT_THAT(Rivals::LoadData(file), IsEmpty());
  EXPECT_TRUE(Rivals::CheckTableExist(file));

  Rivals::SaveData({ann}, file);
  // SaveData adds to what is there. The name must stay text, since as a number it would lose its
  // zeros.
  Rivals::SaveData({{"007"}}, file);
  EXPECT_THAT(Rivals::LoadData(file), ElementsAre(ann, Rival{"007"}));
  EXPECT_EQ(Database(file).Execute("select seen from Rival").rows[0][0], Database::Value("2025-03-12 10:05:01"));
  Rivals::UpdateFileData({ann}, file);
  EXPECT_THAT(Rivals::LoadData(file), ElementsAre(ann));
  Rivals::ClearFileData(file);
  EXPECT_THAT(Rivals::LoadData(file), IsEmpty());
}

TEST(SQLiteService, AnOlderTableLoadsAndSurvivesAFailedReplacement) {
  const ScratchFolder folder;
  const auto file = folder / "rivals.db";
  // SQLite treats BADGE and badge as one column name, but the load does not: Bo comes back with
  // the default -1 and not with 3.
  Database(file).Execute("create table Rival as select 'Bo' as name, 3 as BADGE");
  // The replacement fails as a whole, so the old row must still be there afterwards.
  EXPECT_THROW(Rivals::UpdateFileData({{"Cy"}}, file), DatabaseError);
  EXPECT_THAT(Rivals::LoadData(file), ElementsAre(Rival{"Bo"}));
}

// The service keeps its connection open, so another one may change the table between two loads.
TEST(SQLiteService, LoadsTheColumnsThatAnotherConnectionAdded) {
  const ScratchFolder folder;
  const auto file = folder / "rivals.db";
  Database(file).Execute("create table Rival as select 'Bo' as name");
  EXPECT_THAT(Rivals::LoadData(file), ElementsAre(Rival{"Bo"}));
  Database(file).Execute("alter table Rival add column badge integer default 7");
  // SQLite gives existing rows the default of an added column. A column list remembered from the
  // first load would leave badge at -1.
  EXPECT_THAT(Rivals::LoadData(file), ElementsAre(Rival{.name = "Bo", .badge = 7}));
}

}  // namespace
}  // namespace velmora
