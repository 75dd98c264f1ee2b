#pragma once

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

namespace velmora::generator {

/// The words of one line, read from left to right. Reading a missing or wrong one throws.
class Words {
 public:
  explicit Words(const std::string& line) : m_Stream(line) {}

  bool AtEnd() { return (m_Stream >> std::ws).eof(); }

  template <class T = std::string>
  T Next() {
    T value{};
    if (!(m_Stream >> value)) throw std::runtime_error("a value is missing, or is not of the right kind");
    return value;
  }

 private:
  std::istringstream m_Stream;
};

/// Calls back with each line that has words before its `#`. What that throws gets the file and the line added.
void ReadTable(const std::filesystem::path& file, const std::function<void(Words&)>& readLine);

}  // namespace velmora::generator
