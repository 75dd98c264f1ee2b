/*
 * Keeps up to `jobs` forked children running, starting a new one whenever there is room and
 * otherwise waiting for one to end, then counts its failure and removes its folder.
 */
#include "drive/processes.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>

namespace velmora {

int RunEachInProcess(int count, int jobs, const std::string& tool, const std::function<std::string(int job)>& title,
                     const std::function<void(int job, const engine::Files::Path& dataFolder)>& run) {
  // Named by process id, so parent and child arrive at the same folder without passing it on.
  const auto folderOf = [&](pid_t child) {
    return std::filesystem::temp_directory_path() / fmt::format("{}-{}", tool, child);
  };
  std::map<pid_t, int> running;
  int failures = 0;
  for (int next = 0; next < count || !running.empty();) {
    if (next < count && std::ssize(running) < jobs) {
      // Output still buffered here would be copied into the child and could be written twice.
      std::fflush(nullptr);
      const pid_t child = fork();
      if (child < 0) throw std::runtime_error("cannot start a process");
      if (child == 0) {
        try {
          run(next, folderOf(getpid()));
          // Leaves without the parent's exit handlers and without returning into this loop.
          _exit(EXIT_SUCCESS);
        } catch (const std::exception& error) {
          fmt::print(stderr, "{}: {}\n", title(next), error.what());
          _exit(EXIT_FAILURE);
        }
      }
      running[child] = next++;
      continue;
    }
    int status = 0;
    const pid_t child = wait(&status);
    // A killed child could not report itself.
    if (WIFSIGNALED(status)) fmt::print(stderr, "{}: the game crashed\n", title(running.at(child)));
    failures += status != 0 ? 1 : 0;
    running.erase(child);
    std::filesystem::remove_all(folderOf(child));
  }
  return failures;
}

}  // namespace velmora
