/*
 * Checks field values against declared rules and reports a breach as a JsonShapeError placed at
 * the field. The templates in the header look a rule up with FindRule and pass it to the matching
 * check. A per-thread counter tells them whether checking is put off.
 */
#include "engine/base/field_limits.h"

#include <fmt/core.h>
#include <algorithm>

#include "engine/base/json.h"

namespace engine::detail {

// The base's rules come first and FindRule returns the first match, so a base's rule wins over a
// derived one for the same field.
std::vector<FieldRule> JoinedRules(std::span<const FieldRule> base, std::initializer_list<FieldRule> own) {
  std::vector<FieldRule> rules(base.begin(), base.end());
  rules.insert(rules.end(), own.begin(), own.end());
  return rules;
}

// The result points into `rules` and is valid only as long as their storage.
const FieldRule* FindRule(std::span<const FieldRule> rules, std::string_view field) {
  const auto found = std::ranges::find(rules, field, &FieldRule::field);
  return found == rules.end() ? nullptr : &*found;
}

void CheckNumber(const FieldRule* rule, std::string_view field, int64_t value) {
  // A rule for names has no meaningful limits, so a number under one counts as undeclared.
  if (!rule || rule->exists) throw JsonShapeError("a number with no declared range", fmt::format(".{}", field));
  if (!rule->limits.Holds(value)) throw JsonShapeError(rule->limits.Describe(value), fmt::format(".{}", field));
}

void CheckName(const FieldRule* rule, std::string_view field, std::string_view name) {
  // Unlike a number, a text without a rule passes.
  if (!rule || !rule->exists || rule->exists(name)) return;
  throw JsonShapeError(fmt::format("{} is not {}", Json(name).Dump(), rule->names), fmt::format(".{}", field));
}

void CheckItems(const FieldRule& rule, std::string_view field, size_t count) {
  if (!rule.mostItems || int64_t(count) <= *rule.mostItems) return;
  throw JsonShapeError(fmt::format("{} items are more than its most, {}", count, *rule.mostItems),
                       fmt::format(".{}", field));
}

std::string ItemPlace(std::string_view field, size_t index) { return fmt::format("{}[{}]", field, index); }

}  // namespace engine::detail

namespace engine {
namespace {

// A count rather than a flag, so that when nested deferrals end, checks resume only with the
// outermost.
thread_local int g_Deferred = 0;

}  // namespace

FieldChecksDeferred::FieldChecksDeferred() { ++g_Deferred; }

FieldChecksDeferred::~FieldChecksDeferred() { --g_Deferred; }

bool FieldChecksDeferred::Held() { return g_Deferred > 0; }

void CheckDeclaredMembers(const Json& object, std::span<const FieldRule> rules) {
  for (const JsonMember& member : object.Members()) {
    const FieldRule* rule = detail::FindRule(rules, member.name);
    // Members without a rule are skipped here, so they never reach CheckNumber, which would refuse
    // them.
    if (rule && member.value.GetType() == Json::Type::Integer)
      detail::CheckNumber(rule, member.name, member.value.AsInt64());
  }
}

}  // namespace engine
