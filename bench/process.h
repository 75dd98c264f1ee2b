#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace velmora::bench {

// Another program, started with its arguments (the first is looked up on the PATH) and these extra variables of the
// environment. A talking one reads lines from us and writes lines back; any other writes to /dev/null. It is killed, if
// need be, when it goes out of scope.
class Process {
 public:
  Process(const std::vector<std::string>& arguments, const std::vector<std::string>& environment, bool talking = false);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  pid_t Id() const { return m_Id; }
  std::chrono::system_clock::time_point Started() const { return m_Started; }
  void Send(const std::string& line);
  // Throws when the program has closed its output.
  std::string ReadLine();
  // SIGTERM, then the exit status.
  int Stop();
  // SIGTERM, and SIGKILL only if it has not ended within `patience`; then the exit status.
  int End(std::chrono::milliseconds patience);
  // Waits for it to end, and answers its exit status.
  int Wait();
  bool Running();
  // What it has used of the processor so far, user and system.
  double CpuSeconds() const;
  // VmHWM: the most memory it has held.
  double PeakMegabytes() const;
  // Pss: the memory that it holds now, with each page that it shares with other processes divided among them.
  double ProportionalMegabytes() const;

 private:
  pid_t m_Id = -1;
  int m_Status = 0;
  int m_Input = -1;
  int m_Output = -1;
  std::string m_Buffer;
  std::chrono::system_clock::time_point m_Started;
};

// Runs a program to its end; true when it exits with 0.
bool Run(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {});

}  // namespace velmora::bench
