#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/registry/checked_table.h"
#include "engine/base/fields.h"

namespace velmora {

enum class EDataSetSeparatorType { Csv, Tsv, Semicolon };

template <class T>
using DataSetCells = std::map<std::string, std::map<std::string, T>>;

/// A text table with a header row: each row is an entry, named by its first cell.
struct DataSetConfig {
  std::string id;
  /// The shipped table, a file of assets/data/.
  std::string _dataAsset;
  EDataSetSeparatorType _separatorType = EDataSetSeparatorType::Csv;
  /// The columns to read.
  std::vector<std::string> _serializedKeys;
  std::string remoteFileName;
  std::string remoteFeatureName;

  // Filled by InitializeDataSet: the entry ids in row order, and their cells by key.
  std::vector<std::string> Entries;
  DataSetCells<std::string> Data;
  /// Replaces the shipped table unless it is empty, or lacks a column to read, or has no row, or breaks the
  /// declaration.
  std::string _customData;
  /// What the rows must be: its reader takes the cells, by entry and column, as JSON (DataSetCells<std::string>).
  std::optional<TableDeclaration> declaration;

  /// A short row, or a second one with the same id, is logged and skipped. A remote table that cannot stand in for
  /// the shipped one is logged, and the shipped one is read.
  void InitializeDataSet();
  void OverrideData(std::string text) { _customData = std::move(text); }
  char GetCurrentSplitSymbol() const;
  /// Reads a table's rows; what keeps it from being used, if anything.
  std::optional<std::string> ReadRows(const std::string& text);
  /// What keeps the rows from being used with one cell changed, if anything: for a remote value that replaces it.
  std::optional<std::string> RefusalWith(const std::string& entryId, const std::string& key,
                                         const std::string& cell) const;

  STORED_FIELDS(id, _dataAsset, _separatorType, _serializedKeys, remoteFileName, remoteFeatureName)
};

/// A table's cells as int, float, bool or std::string. One that is missing or does not convert is T's default.
template <class T>
class DataSetParsedData {
 public:
  DataSetParsedData(const DataSetConfig& dataSet);

  T Get(const std::string& entryId, const std::string& parameterId) const;
  /// Changes nothing for an unknown cell, or a text that does not convert.
  void OverrideField(const std::string& entryId, const std::string& parameterId, const std::string& newValue);

 private:
  DataSetCells<T> parsedData;
};

}  // namespace velmora
