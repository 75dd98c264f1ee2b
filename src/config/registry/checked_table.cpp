/*
 * Checks table texts against their declarations and keeps a bad table from stopping a refresh.
 * ReadDeclared tests the text first, then ReadTable hands it to the object's reader; both record
 * failures by table name in one map, so a repeated failure is logged once.
 */
#include "config/registry/checked_table.h"

#include <map>

namespace velmora {
namespace detail {
namespace {

std::map<std::string, std::string, std::less<>>& Failures() {
  static std::map<std::string, std::string, std::less<>> failures;
  return failures;
}

}  // namespace

// Only the last error of each table is remembered, so the errors A, A, B, A are reported as A, B,
// A.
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

}  // namespace detail

void TableDeclaration::Read(std::string_view text) const {
  Json table;
  try {
    table = Json::Parse(text);
  } catch (const JsonSyntaxError&) {
    // Text that is not JSON is the reader's to tell, or to leave to the table's own reader.
    m_Read(text);
    throw;
  }
  // Counted before the rows are read. A lone number or string counts as 0 rows and is left to
  // m_Read to judge.
  const size_t rows = table.IsArray() ? table.Items().size() : table.IsObject() ? table.Members().size() : 0;
  if (int64_t(rows) > mostRows)
    throw JsonShapeError(fmt::format("its {} rows are more than its most, {}", rows, mostRows));
  m_Read(text);
}

bool ReadDeclared(std::string_view name, const TableDeclaration& declaration, const std::string& table) {
  // An empty text passes, and ReadTable then ignores it.
  if (table.empty()) return true;
  try {
    declaration.Read(table);
    return true;
  } catch (const JsonShapeError& error) {
    if (detail::IsNewFailure(name, error.what())) {
      Log::Warning("VL: the table \"{}\" was not used, the previous one is kept: {}", name,
                   EscapedForLog(error.what()));
    }
    return false;
  } catch (const JsonError&) {
    return true;  // Not JSON: its reader tells.
  }
}

void ReadTable(std::string_view name, const std::string& text, const std::function<void(const std::string&)>& read) {
  constexpr size_t kQuotedLength = 40;
  if (text.empty()) return;
  try {
    read(text);
    // A successful read clears the record, so the same failure is logged again if it returns
    // later.
    detail::ForgetFailure(name);
  } catch (const std::exception& error) {
    // The quoted beginning is part of what is compared, so a text that starts differently is
    // logged anew even when the error is the same.
    const std::string failure = fmt::format("the table \"{}\": {}; it begins {}", name, EscapedForLog(error.what()),
                                            EscapedForLog(text, kQuotedLength));
    if (detail::IsNewFailure(name, failure)) Log::Error("in the refresh of the data tables, {}", failure);
  }
}

}  // namespace velmora
