#include "config/registry/checked_table.h"

#include <map>

namespace velmora::detail {
namespace {

std::map<std::string, std::string, std::less<>>& Failures() {
  static std::map<std::string, std::string, std::less<>> failures;
  return failures;
}

}  // namespace

bool IsNewFailure(std::string_view name, const std::string& error) {
  auto& failures = Failures();
  const auto found = failures.find(name);
  if (found != failures.end() && found->second == error) return false;
  failures.insert_or_assign(std::string(name), error);
  return true;
}

void ForgetFailure(std::string_view name) {
  if (const auto found = Failures().find(name); found != Failures().end()) Failures().erase(found);
}

}  // namespace velmora::detail
