#pragma once

#include <map>
#include <string>

namespace velmora {

/// Makes a report of every logged error and of a fatal signal.
class CrashReporter {
 public:
  using Attributes = std::map<std::string, std::string>;

  static CrashReporter& Get();

  virtual ~CrashReporter() = default;

  virtual void Start() = 0;
  /// They go with every report from now on.
  virtual void SetAttributes(Attributes attributes) = 0;
};

}  // namespace velmora
