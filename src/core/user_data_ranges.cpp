#include "core/user_data_ranges.h"

#include <algorithm>
#include <set>

#include "core/element_color.h"
#include "core/user_data.h"
#include "engine/base/json_binding.h"

namespace velmora {
namespace {

template <class T>
concept Integer = std::integral<T> && !std::same_as<T, bool>;
template <class T>
concept Optional = engine::detail::Optional<T>;
template <class T>
concept Map = engine::detail::Map<T>;
template <class T>
concept Sequence = engine::detail::Sequence<T> && !std::same_as<T, std::string>;
/// A set, whose items cannot be changed in place.
template <class T>
concept Set = Sequence<T> && requires { typename T::key_type; } && !Map<T>;

/// Whether a value holds a number anywhere outside a struct: such a value needs a range of its own.
template <class T>
constexpr bool HoldsNumbers() {
  if constexpr (Integer<T>) {
    return true;
  } else if constexpr (Optional<T>) {
    return HoldsNumbers<typename T::value_type>();
  } else if constexpr (Map<T>) {
    return HoldsNumbers<typename T::mapped_type>();
  } else if constexpr (Sequence<T>) {
    return HoldsNumbers<typename T::value_type>();
  } else {
    return false;
  }
}

/// Whether a value holds an enumeration, whose range is its named values, or a struct, in which numbers may stand.
template <class T>
constexpr bool HoldsWalked() {
  if constexpr (Map<T>) {
    return HoldsWalked<typename T::mapped_type>();
  } else if constexpr (Optional<T> || Sequence<T>) {
    return HoldsWalked<typename T::value_type>();
  } else {
    return std::is_enum_v<T> ||
           requires(T value, std::function<void(std::string_view, int&)> visit) { value.VisitFields(visit); };
  }
}

/// A map's key as the stored text names it.
template <class Key>
std::string KeyName(const Key& key) {
  if constexpr (std::same_as<Key, std::string>) {
    return key;
  } else if constexpr (Integer<Key>) {
    return std::to_string(key);
  } else if constexpr (std::is_enum_v<Key>) {
    return EnumName(key);
  } else {
    return fmt::format("({},{})", key.x, key.y);  // A cell of the digging grid.
  }
}

/// The place's name for a log line: "bomb_op_data.score", "daysReceived[3]".
std::string PlaceName(const std::vector<std::string>& path) {
  std::string name;
  for (const std::string& part : path) {
    if (!name.empty() && !part.starts_with('[')) name += '.';
    name += part;
  }
  return name;
}

/// Goes through every number of a record, enumerations included, and hands each to `act(path, value, range, default)`,
/// which may change it.
/// A number with no range does not build where its type is known here, nor inside a struct that declares no
/// FIELD_LIMITS; inside one that declares them, a number left out throws std::logic_error.
template <class Act>
struct RangeWalk {
  Act& act;
  std::vector<std::string> path;

  template <class T>
  void Field(std::string_view name, T& value) {
    path.emplace_back(name);
    Nested(value);
    path.pop_back();
  }

  template <class T>
  void Field(std::string_view name, T& value, const T& initial, const RecordRange& range) {
    path.emplace_back(name);
    if constexpr (Integer<T>) {
      Number(value, range, initial);
    } else {
      Numbers(value, range);
    }
    path.pop_back();
  }

  template <class T>
  void Number(T& value, const RecordRange& range, int64_t initial) {
    int64_t number = value;
    act(path, number, range, initial);
    value = static_cast<T>(number);
  }

  /// A list or map of numbers under one range; an item set to its default takes 0.
  template <class T>
  void Numbers(T& value, const RecordRange& range) {
    if constexpr (Integer<T>) {
      Number(value, range, 0);
    } else if constexpr (Optional<T>) {
      if (value) Numbers(*value, range);
    } else if constexpr (Map<T>) {
      for (auto& [key, item] : value) {
        path.push_back(KeyName(key));
        Numbers(item, range);
        path.pop_back();
      }
    } else if constexpr (Sequence<T>) {
      Items(value, [&](auto& item) { Numbers(item, range); });
    } else {
      static_assert(!sizeof(T*), "a range is for a number, or a list or map of numbers");
    }
  }

  template <class T>
  void Nested(T& value) {
    if constexpr (HoldsNumbers<T>()) {
      static_assert(!sizeof(T*), "give this number, or these numbers, a range");
    } else if constexpr (!HoldsWalked<T>()) {
      return;
    } else if constexpr (std::is_enum_v<T>) {
      Enumeration(value);
    } else if constexpr (Optional<T>) {
      if (value) Nested(*value);
    } else if constexpr (Map<T>) {
      for (auto& [key, item] : value) {
        path.push_back(KeyName(key));
        Nested(item);
        path.pop_back();
      }
    } else if constexpr (Sequence<T>) {
      Items(value, [&](auto& item) { Nested(item); });
    } else {
      Struct(value);
    }
  }

  /// An enumeration holds a value that has a name, and is otherwise set to its first, the default of every one stored.
  template <class T>
  void Enumeration(T& value) {
    static const std::vector<T> named = EnumValues<T>();
    static const RecordRange range = RecordRange{Limits::Between(int(named.front()), int(named.back()))}.OrDefault();
    int64_t number = static_cast<int>(value);
    act(path, number, range, static_cast<int>(T{}));
    value = static_cast<T>(number);
  }

  /// Each item, under its index; a set's items are taken out, walked and put back.
  template <class T>
  void Items(T& list, const auto& walk) {
    const auto each = [&](auto& items) {
      for (size_t index = 0; index < items.size(); ++index) {
        path.push_back(fmt::format("[{}]", index));
        walk(items[index]);
        path.pop_back();
      }
    };
    if constexpr (Set<T>) {
      std::vector<typename T::value_type> items(list.begin(), list.end());
      each(items);
      list = T(items.begin(), items.end());
    } else if constexpr (std::same_as<T, std::vector<typename T::value_type>>) {
      each(list);
    } else {
      static_assert(!sizeof(T*), "a list of this kind is not walked");
    }
  }

  /// A struct's numbers, with the limits that its FIELD_LIMITS declares, and then whatever it holds that holds numbers
  /// of its own.
  template <class T>
  void Struct(T& value) {
    std::vector<int64_t> initials;  // The default of each whole number, in the order of the fields.
    T initial{};
    auto takeInitial = [&](std::string_view, auto& member) {
      if constexpr (Integer<std::remove_cvref_t<decltype(member)>>) initials.push_back(member);
    };
    initial.VisitFields(takeInitial);
    size_t next = 0;
    auto walkNumbers = [&](std::string_view name, auto& member) {
      using Member = std::remove_cvref_t<decltype(member)>;
      if constexpr (HoldsNumbers<Member>()) {
        static_assert(engine::DeclaresFields<T>, "declare this type's numbers in FIELD_LIMITS");
        const engine::FieldRule* rule = engine::detail::FindRule(T::DeclaredFields(), name);
        if (!rule || rule->exists) throw std::logic_error(fmt::format("{}.{} has no range", PlaceName(path), name));
        const RecordRange range{rule->limits, rule->toDefault};
        path.emplace_back(name);
        if constexpr (Integer<Member>) {
          Number(member, range, initials.at(next++));
        } else {
          Numbers(member, range);
        }
        path.pop_back();
      }
    };
    value.VisitFields(walkNumbers);
    auto walkOthers = [&](std::string_view name, auto& member) {
      if constexpr (!HoldsNumbers<std::remove_cvref_t<decltype(member)>>()) Field(name, member);
    };
    value.VisitFields(walkOthers);
  }
};

/// Puts one entry in every list, map and optional member, so that the numbers inside have a place.
struct Filler {
  template <class T>
  void Field(std::string_view, T& value, const auto&...) {
    Fill(value);
  }

  template <class T>
  static void Fill(T& value) {
    if constexpr (Optional<T>) {
      if (!value) value.emplace();
      Fill(*value);
    } else if constexpr (Map<T>) {
      if (value.empty()) value[typename T::key_type{}];
      for (auto& [key, item] : value) Fill(item);
    } else if constexpr (Set<T>) {
      if (value.empty()) value.insert(typename T::value_type{});
    } else if constexpr (Sequence<T>) {
      if (value.empty()) value.emplace_back();
      if constexpr (!std::same_as<typename T::value_type, bool>) {
        for (auto& item : value) Fill(item);
      }
    } else if constexpr (HoldsWalked<T>() && !std::is_enum_v<T>) {
      auto fill = [](std::string_view, auto& member) { Fill(member); };
      value.VisitFields(fill);
    }
  }
};

}  // namespace

template <class Walk>
void UserData::WalkFields(Walk& walk) {
  using namespace record_ranges;
#define FIELD(type, name, initial, ...) walk.Field(#name, name __VA_OPT__(, type(initial), __VA_ARGS__));
#include "core/user_data_fields.inc"
#undef FIELD
  walk.Field("money", m_Money, 0, kMoneyRange);
  walk.Field("level_to_show", m_LevelToShow, 1, kLevelToShowRange);
  walk.Field("achieve_win_streak_count", m_AchieveWinStreakCount, 0, kAchieveWinStreakCountRange);
}

std::vector<UserData::Mend> UserData::MendRanges() {
  std::vector<Mend> mends;
  // One of the two outside its range takes the other.
  const auto takes = [&](const char* name, int& value, RecordRange range, int other) {
    if (range.limits.Holds(value) || !range.limits.Holds(other)) return;
    mends.push_back({name, value, other, range.limits});
    value = other;
  };
  takes("level", level, record_ranges::Level(), m_LevelToShow);
  takes("level_to_show", m_LevelToShow, kLevelToShowRange, level);

  const auto mend = [&](const std::vector<std::string>& path, int64_t& value, const RecordRange& range,
                        int64_t initial) {
    if (range.limits.Holds(value)) return;
    const int64_t now = range.toDefault ? initial : range.limits.Nearest(value);
    mends.push_back({PlaceName(path), value, now, range.limits});
    value = now;
  };
  RangeWalk<decltype(mend)> walk{mend, {}};
  WalkFields(walk);
  SetAchieveWinStreakCount(m_AchieveWinStreakCount);
  return mends;
}

std::vector<UserData::RangedNumber> UserData::RangedNumbers(std::string* specimen) {
  UserData record;
  Filler filler;
  record.WalkFields(filler);
  std::vector<RangedNumber> numbers;
  const auto list = [&](const std::vector<std::string>& path, int64_t&, const RecordRange& range, int64_t) {
    // A list's first item stands for the others.
    const auto later = [](const std::string& part) { return part.starts_with('[') && part != "[0]"; };
    if (std::ranges::none_of(path, later)) numbers.push_back({path, PlaceName(path), range.limits});
  };
  RangeWalk<decltype(list)> walk{list, {}};
  record.WalkFields(walk);
  if (specimen) {
    std::vector<JsonMember> members = Json::Parse(record.ToJsonText()).Members();
    std::erase_if(members, [](const JsonMember& member) { return member.name == kChallengeMedalMirror; });
    *specimen = Json::Object(std::move(members)).Dump();
  }
  return numbers;
}

}  // namespace velmora
