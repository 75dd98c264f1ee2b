/*
 * Turns delimited text into typed cells in two stages. InitializeDataSet picks the remote or the
 * shipped text, and ReadRows fills Entries and Data with strings and checks them against the
 * declaration. DataSetParsedData then converts those strings into a map of one type, so it has to
 * be built after the read and sees no later change of Data. Single cells can still be replaced in
 * it, and RefusalWith tells beforehand whether the table would accept the new value.
 */
#include "config/database/data_set.h"

#include "config/registry/data_files.h"
#include "config/remote/remote_config_helper.h"
#include "core/string_extensions.h"
#include "engine/base/strings.h"

namespace velmora {
namespace {

template <class T>
std::optional<T> Convert(const std::string& cell) {
  if constexpr (std::same_as<T, std::string>) {
    return cell;
  } else if constexpr (std::same_as<T, bool>) {
    return ParseBool(cell);
  } else if constexpr (std::same_as<T, float>) {
    // Commas count as thousands separators: "1,250.5" is read as 1250.5, and "1,5" as 15. Integer
    // cells go to the parser with their commas in place.
    return ParseNumber<float>(ReplaceAll(cell, ",", ""));
  } else {
    return ParseNumber<T>(cell);
  }
}

/// What the declaration finds wrong with the cells, if anything: "B3.easySeeds[1]: -1 is below its least, 0".
std::optional<std::string> Refusal(const std::optional<TableDeclaration>& declaration,
                                   const DataSetCells<std::string>& cells) {
  if (!declaration) return std::nullopt;
  try {
    // The result is dropped, as only the exception matters here. An exception of another type is
    // not turned into a refusal and reaches the caller.
    declaration->Read(ToJsonText(cells));
  } catch (const JsonShapeError& error) {
    return std::string(error.what());
  }
  return std::nullopt;
}

/// Null for an unknown entry or key.
auto* FindCell(auto& cells, const std::string& entryId, const std::string& key) {
  // Looks up with find and at, because operator[] would insert the missing entry. The pointer
  // leads into the map itself, so OverrideField can write through it.
  const auto entry = cells.find(entryId);
  return entry != cells.end() && entry->second.contains(key) ? &entry->second.at(key) : nullptr;
}

}  // namespace

char DataSetConfig::GetCurrentSplitSymbol() const {
  switch (_separatorType) {
    case EDataSetSeparatorType::Tsv: return '\t';
    case EDataSetSeparatorType::Semicolon: return ';';
    default: return ',';
  }
}

void DataSetConfig::InitializeDataSet() {
  if (!_customData.empty()) {
    const std::optional<std::string> unusable = ReadRows(_customData);
    if (!unusable) return;
    Log::Warning("Data set \"{}\": the remote table \"{}\" was not used, the shipped one is kept: {}", id,
                 remoteFileName, *unusable);
  }
  if (const std::optional<std::string> unusable = ReadRows(ReadDataText(_dataAsset))) {
    Log::Error("Data set \"{}\": {}", id, *unusable);
  }
}

std::optional<std::string> DataSetConfig::ReadRows(const std::string& text) {
  // Clears what an earlier read left, such as the rows of a refused remote table, before the
  // shipped one is read.
  Entries.clear();
  Data.clear();
  std::vector<std::string> lines = Split(text, '\n');
  for (std::string& line : lines) {
    // With Windows line ends the last column's name would otherwise keep a '\r' and match no key.
    if (line.ends_with('\r')) line.pop_back();
  }

  const std::vector<std::string> header = Split(lines.at(0), GetCurrentSplitSymbol());
  std::map<std::string, size_t> columns;
  // One more than the rightmost column to read. For the header "id,easy,note,hard" and the keys
  // easy and hard it is 4, so a row of three cells is skipped. Columns after "hard" may be absent.
  // Of two columns with the same name, the first counts.
  size_t cellsNeeded = 1;
  for (size_t column = 1; column < header.size(); ++column) {
    const bool expected = std::ranges::find(_serializedKeys, header[column]) != _serializedKeys.end();
    if (expected && columns.emplace(header[column], column).second) cellsNeeded = column + 1;
  }
  for (const std::string& key : _serializedKeys) {
    if (!columns.contains(key)) return fmt::format("its header lacks the column \"{}\"", EscapedForLog(key));
  }

  for (size_t line = 1; line < lines.size(); ++line) {
    const auto cells = StringExtensions::SplitIgnoringInnerCommas(lines[line], GetCurrentSplitSymbol());
    // Blank lines, such as the one after a final line break, are passed over without a warning.
    if (cells.empty() || cells.front().empty()) continue;
    if (const bool isShort = cells.size() < cellsNeeded; isShort || Data.contains(cells.front())) {
      Log::Warning("Data set \"{}\": line {} is skipped, as {}", id, line + 1,
                   isShort ? "it has too few cells" : "its id is taken");
      continue;
    }
    Entries.push_back(cells.front());
    auto& row = Data[cells.front()];
    for (const std::string& key : _serializedKeys) row[key] = cells[columns.at(key)];
  }
  if (Entries.empty()) return "it has no row";
  return Refusal(declaration, Data);
}

std::optional<std::string> DataSetConfig::RefusalWith(const std::string& entryId, const std::string& key,
                                                      const std::string& cell) const {
  if (!FindCell(Data, entryId, key)) return std::nullopt;  // The views change nothing for it.
  // Works on a copy, so each value is judged against the rows as read, without other replacements.
  DataSetCells<std::string> changed = Data;
  changed[entryId][key] = cell;
  return Refusal(declaration, changed);
}

template <class T>
DataSetParsedData<T>::DataSetParsedData(const DataSetConfig& dataSet) {
  for (const std::string& entryId : dataSet.Entries) {
    for (const std::string& key : dataSet._serializedKeys) {
      const std::string* cell = FindCell(dataSet.Data, entryId, key);
      parsedData[entryId][key] = cell ? Convert<T>(*cell).value_or(T{}) : T{};
    }
  }
}

template <class T>
T DataSetParsedData<T>::Get(const std::string& entryId, const std::string& parameterId) const {
  const T* cell = FindCell(parsedData, entryId, parameterId);
  return cell ? *cell : T{};
}

template <class T>
void DataSetParsedData<T>::OverrideField(const std::string& entryId, const std::string& parameterId,
                                         const std::string& newValue) {
  // A text that does not convert to T leaves the old cell, so one value can change the string view
  // and not the int view.
  if (T* cell = FindCell(parsedData, entryId, parameterId)) *cell = Convert<T>(newValue).value_or(*cell);
}

// The member templates are defined in this source, so only the types listed here link. A view of a
// new type needs a line of its own.
template class DataSetParsedData<int>;
template class DataSetParsedData<float>;
template class DataSetParsedData<bool>;
template class DataSetParsedData<std::string>;

}  // namespace velmora
