/*
 * Feeds a text table to a callback line by line, and insists that the callback uses up every word.
 */
#include "generate_levels/table_file.h"

#include <fmt/core.h>

#include <fstream>

namespace velmora::generator {

void ReadTable(const std::filesystem::path& file, const std::function<void(Words&)>& readLine) {
  std::ifstream stream(file);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  int number = 0;
  for (std::string line; std::getline(stream, line);) {
    // Skipped lines are counted too, so that errors show the true line number.
    ++number;
    // Without a `#`, find gives npos and the whole line is kept.
    Words words(line.substr(0, line.find('#')));
    try {
      if (!words.AtEnd()) readLine(words);
      if (!words.AtEnd()) throw std::runtime_error("there are too many values");
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), number, error.what()));
    }
  }
}

}  // namespace velmora::generator
