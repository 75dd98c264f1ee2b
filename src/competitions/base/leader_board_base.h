#pragma once

#include "core/sqlite_service.h"
#include "core/time_manager.h"

namespace velmora {

/// Base of a competition's screen: the player among simulated rivals, which are the rows T of one SQLite table, and a
/// countdown.
template <class T>
class LeaderBoardBase : public Component {
 protected:
  void OnEnable() override {
    TimeManager::onASecondPassedOnForeground.Add(this, &LeaderBoardBase::OnASecondPassedOnForeground);
  }
  void OnDisable() override { TimeManager::onASecondPassedOnForeground.Remove(this); }
  virtual void OnASecondPassedOnForeground() {}

  void LoadData() { m_Data = SQLiteService<T>::LoadData(saveFilePath); }
  void UpdateFileData() const { SQLiteService<T>::UpdateFileData(m_Data, saveFilePath); }
  /// Appends the rows.
  void SaveData(const std::vector<T>& rows) const { SQLiteService<T>::SaveData(rows, saveFilePath); }
  void ClearFileData() const { SQLiteService<T>::ClearFileData(saveFilePath); }

  Files::Path saveFilePath;
  std::vector<T> m_Data;
  /// The player's row, which is never stored.
  T myData;
  /// In seconds.
  int m_RemainTime = 0;
  Handle<Label> m_RemainTimeText;
};

}  // namespace velmora
