#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
  std::string url;
  /// Name and value. A request with headers follows no redirect, since they may hold a secret.
  std::vector<std::pair<std::string, std::string>> headers = {};
  float timeoutSeconds = 10;
  size_t maxBytes = 4 << 20;
  /// The certificates to trust in place of the system's. The server's is always verified.
  std::string caFile = {};
};

struct HttpResponse {
  /// 0 if no answer came.
  int status = 0;
  std::string body;
  /// Empty on success; any status but 2xx is an error.
  std::string error;

  bool Ok() const { return error.empty(); }
};

namespace Http {

/// Sends an HTTP(S) GET off the main thread. `onDone` runs on the main thread, on a later frame.
void Get(HttpRequest request, std::function<void(HttpResponse)> onDone);

}  // namespace Http
}  // namespace engine
