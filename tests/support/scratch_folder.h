/*
 * Makes a uniquely named directory in the constructor and deletes the whole tree in the
 * destructor; copying is ruled out because two owners would delete the same folder.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

/// An empty folder that goes with its contents when the test ends.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "velmora-test-XXXXXX";
    // mkdtemp replaces the six X in place, so the path is taken from `pattern` only after this
    // call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot create " + pattern);
    m_Path = pattern;
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    // Passing an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
  }

  const std::filesystem::path& Path() const { return m_Path; }
  std::filesystem::path operator/(const char* name) const { return m_Path / name; }

 private:
  std::filesystem::path m_Path;
};
