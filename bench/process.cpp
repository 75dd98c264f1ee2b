/*
 * Starts a child program with fork and exec, talks to it over two pipes if asked, and reaps it. A
 * positive m_Id means a child not yet reaped. Running and Wait both reap: they keep the status in
 * m_Status and set m_Id to -1, so a later Stop, End or Wait still answers the same status and no
 * signal goes to a stale process number.
 */
#include "process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "measure.h"

namespace velmora::bench {

Process::Process(const std::vector<std::string>& arguments, const std::vector<std::string>& environment, bool talking) {
  int input[2] = {-1, -1}, output[2] = {-1, -1};
  // O_CLOEXEC closes the child's spare pipe ends at exec, while the copies that dup2 makes stay
  // open. Otherwise the child would hold the write end of its own input and never see it end.
  if (talking && (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0)) {
    throw std::runtime_error("cannot make a pipe");
  }
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  std::fflush(nullptr);
  m_Started = std::chrono::system_clock::now();
  m_Id = fork();
  if (m_Id < 0) throw std::runtime_error("cannot fork");
  if (m_Id == 0) {
    const int nothing = open("/dev/null", O_RDWR);
    dup2(talking ? input[0] : nothing, STDIN_FILENO);
    dup2(talking ? output[1] : nothing, STDOUT_FILENO);
    dup2(nothing, STDERR_FILENO);
    for (const std::string& variable : environment) putenv(const_cast<char*>(variable.c_str()));
    execvp(argv[0], argv.data());
    // Reached only when execvp fails, so a missing program shows up as exit status 127 and not as
    // an exception here.
    _exit(127);
  }
  if (talking) {
    // While we held the child's write end, ReadLine would never see the end of its output.
    close(input[0]);
    close(output[1]);
    m_Input = input[1];
    m_Output = output[0];
  }
}

Process::~Process() {
  if (m_Input >= 0) close(m_Input);
  if (m_Output >= 0) close(m_Output);
  if (Running()) kill(m_Id, SIGKILL);
  if (m_Id > 0) waitpid(m_Id, nullptr, 0);
}

void Process::Send(const std::string& line) {
  const std::string text = line + "\n";
  for (std::size_t written = 0; written < text.size();) {
    const ssize_t wrote = write(m_Input, text.data() + written, text.size() - written);
    if (wrote <= 0) throw std::runtime_error("the program has stopped reading");
    written += std::size_t(wrote);
  }
}

// One read may bring part of a line or several: from "a\nb" this returns "a" and keeps "b" in
// m_Buffer for the next call.
std::string Process::ReadLine() {
  for (std::size_t end; (end = m_Buffer.find('\n')) == std::string::npos;) {
    char buffer[4096];
    const ssize_t got = read(m_Output, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) throw std::runtime_error("the program has closed its output");
    m_Buffer.append(buffer, std::size_t(got));
  }
  const std::size_t end = m_Buffer.find('\n');
  std::string line = m_Buffer.substr(0, end);
  m_Buffer.erase(0, end + 1);
  return line;
}

int Process::Stop() {
  if (Running()) kill(m_Id, SIGTERM);
  return Wait();
}

int Process::End(std::chrono::milliseconds patience) {
  if (Running()) kill(m_Id, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (Running() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (Running()) kill(m_Id, SIGKILL);
  return Wait();
}

int Process::Wait() {
  if (m_Id > 0 && waitpid(m_Id, &m_Status, 0) == m_Id) m_Id = -1;
  // A child ended by a signal answers 128 plus its number: SIGKILL, 9, gives 137.
  return WIFEXITED(m_Status) ? WEXITSTATUS(m_Status) : 128 + WTERMSIG(m_Status);
}

bool Process::Running() {
  if (m_Id <= 0) return false;
  if (waitpid(m_Id, &m_Status, WNOHANG) != m_Id) return true;
  m_Id = -1;
  return false;
}

double Process::CpuSeconds() const {
  std::ifstream file("/proc/" + std::to_string(m_Id) + "/stat");
  const std::string stat((std::istreambuf_iterator<char>(file)), {});
  // The name in parentheses may hold spaces; the fields after it are counted from its end.
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::vector<std::string> words{std::istream_iterator<std::string>(fields), {}};
  if (words.size() < 13) return 0;
  // The words start at the third field, the state, so 11 and 12 are user and system time in clock
  // ticks: 150 and 50 at 100 ticks a second make 2 seconds.
  return double(std::stoll(words[11]) + std::stoll(words[12])) / double(sysconf(_SC_CLK_TCK));
}

// Read it before the child is reaped: with m_Id at -1 there is no such file, and the answer is 0.
double Process::PeakMegabytes() const { return StatusMegabytes(std::to_string(m_Id), "VmHWM"); }

double Process::ProportionalMegabytes() const {
  std::ifstream rollup("/proc/" + std::to_string(m_Id) + "/smaps_rollup");
  for (std::string line; std::getline(rollup, line);) {
    if (line.starts_with("Pss:")) return std::stod(line.substr(4)) / 1024;
  }
  return 0;
}

bool Run(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
  Process process(arguments, environment);
  return process.Wait() == 0;
}

}  // namespace velmora::bench
