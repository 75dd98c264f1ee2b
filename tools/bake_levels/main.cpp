// Enciphers every level in a folder of plain JSON files, under the `levelKey` of a settings file.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "levels/level_cipher.h"

namespace {

namespace fs = std::filesystem;

// Adds the file's path to the parser's message. A file that cannot be opened reads as empty input,
// which fails to parse and is reported the same way.
nlohmann::ordered_json ReadJson(const fs::path& file) {
  try {
    return nlohmann::ordered_json::parse(std::ifstream(file));
  } catch (const nlohmann::json::exception& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
  }
}

void Bake(const fs::path& settings, const fs::path& sources, const fs::path& output) {
  const std::string key = ReadJson(settings).at("levelKey");
  // The key is read first, so bad settings leave the old output in place. Clearing the folder then
  // drops levels whose source has gone.
  fs::remove_all(output);
  fs::create_directories(output);
  for (const fs::path& source : fs::directory_iterator(sources)) {
    if (source.extension() != ".json") continue;
    const fs::path target = (output / source.filename()).replace_extension(".jld");
    std::ofstream file(target, std::ios::binary);
    // Parsing and dumping strips the layout but keeps the order of the keys.
    file << velmora::LevelCipher::Close(ReadJson(source).dump(), key);
    // Flushing here brings out write errors that the stream's destructor would swallow.
    if (!file.flush()) throw std::runtime_error("cannot write " + target.string());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: velmora-bake-levels SETTINGS_FILE SOURCE_FOLDER OUTPUT_FOLDER\n";
    return 2;
  }
  try {
    Bake(argv[1], argv[2], argv[3]);
  } catch (const std::exception& error) {
    std::cerr << "velmora-bake-levels: " << error.what() << '\n';
    return 1;
  }
}
