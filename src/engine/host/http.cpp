/*
 * Runs each GET on a worker thread of its own, with a libcurl that is loaded at run time. Get
 * loads the library, puts a Pending entry in a list and starts the worker, which builds a Download
 * and runs it to an HttpResponse. The answer goes back through Frame::Post, and there the entry is
 * removed and the callback called. Only the main thread touches the list; a worker merely carries
 * its iterator.
 */
#include "engine/host/http.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include <algorithm>
#include <list>
#include <memory>
#include <thread>

#include "engine/frame.h"

namespace engine::Http {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kPollMs = 50;
constexpr char kProtocols[] = "http,https";

// The network library, loaded with the first request: a game that has no level server or country service to ask never
// maps it, nor the libraries that it brings along.
struct Curl {
  // decltype takes the type from curl's header without calling the function, so these pointers
  // need no linking against the library.
  decltype(&::curl_global_init) curl_global_init = nullptr;
  decltype(&::curl_easy_init) curl_easy_init = nullptr;
  decltype(&::curl_easy_cleanup) curl_easy_cleanup = nullptr;
  decltype(&::curl_easy_setopt) curl_easy_setopt = nullptr;
  decltype(&::curl_easy_getinfo) curl_easy_getinfo = nullptr;
  decltype(&::curl_easy_strerror) curl_easy_strerror = nullptr;
  decltype(&::curl_slist_append) curl_slist_append = nullptr;
  decltype(&::curl_slist_free_all) curl_slist_free_all = nullptr;
  decltype(&::curl_multi_init) curl_multi_init = nullptr;
  decltype(&::curl_multi_cleanup) curl_multi_cleanup = nullptr;
  decltype(&::curl_multi_add_handle) curl_multi_add_handle = nullptr;
  decltype(&::curl_multi_remove_handle) curl_multi_remove_handle = nullptr;
  decltype(&::curl_multi_perform) curl_multi_perform = nullptr;
  decltype(&::curl_multi_poll) curl_multi_poll = nullptr;
  decltype(&::curl_multi_info_read) curl_multi_info_read = nullptr;

  // Empty when the library or one of its functions is missing.
  static const Curl* Loaded() {
    // Initialised once, failure included: a library that could not be loaded is not tried again.
    // It also puts curl_global_init ahead of the first worker.
    static const std::optional<Curl> curl = Load();
    return curl ? &*curl : nullptr;
  }

 private:
  static std::optional<Curl> Load() {
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) return std::nullopt;
    bool complete = true;
    // Takes the pointer's type from the member passed in, and remembers a missing function in
    // `complete`, so that one test after the last lookup covers them all.
    const auto find = [&]<class Function>(Function& function, const char* name) {
      function = reinterpret_cast<Function>(dlsym(library, name));
      complete = complete && function != nullptr;
    };
    Curl curl;
    find(curl.curl_global_init, "curl_global_init");
    find(curl.curl_easy_init, "curl_easy_init");
    find(curl.curl_easy_cleanup, "curl_easy_cleanup");
    find(curl.curl_easy_setopt, "curl_easy_setopt");
    find(curl.curl_easy_getinfo, "curl_easy_getinfo");
    find(curl.curl_easy_strerror, "curl_easy_strerror");
    find(curl.curl_slist_append, "curl_slist_append");
    find(curl.curl_slist_free_all, "curl_slist_free_all");
    find(curl.curl_multi_init, "curl_multi_init");
    find(curl.curl_multi_cleanup, "curl_multi_cleanup");
    find(curl.curl_multi_add_handle, "curl_multi_add_handle");
    find(curl.curl_multi_remove_handle, "curl_multi_remove_handle");
    find(curl.curl_multi_perform, "curl_multi_perform");
    find(curl.curl_multi_poll, "curl_multi_poll");
    find(curl.curl_multi_info_read, "curl_multi_info_read");
    if (!complete || curl.curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return std::nullopt;
    return curl;
  }
};

/// One GET, from its options to its answer.
class Download {
 public:
  Download(const Curl& curl, const HttpRequest& request) : m_Library(curl), m_MaxBytes(request.maxBytes) {
    for (const auto& [name, value] : request.headers) {
      const std::string line = name + ": " + value;
      // A line break would let a value add header lines of its own. The error set here makes Run
      // return before anything is sent.
      if (line.find_first_of("\r\n") != std::string::npos) m_Response.error = "A header holds a line break";
      m_Headers.reset(m_Library.curl_slist_append(m_Headers.release(), line.c_str()));
    }
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    // A request that starts on https may not be redirected down to http.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : kProtocols);
    // With headers a 302 is not followed and so ends as the error "HTTP status 302".
    Set(CURLOPT_FOLLOWLOCATION, long{request.headers.empty()});
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    Set(CURLOPT_HTTPHEADER, m_Headers.get());
    // To curl a timeout of 0 means none, so 0.0005 seconds, which truncates to 0, becomes 1 ms.
    Set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeoutSeconds * 1000)));
    // Without this curl may use signals for its timeouts, which does not suit a process with
    // several threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_WRITEFUNCTION, &Download::Receive);
    Set(CURLOPT_WRITEDATA, this);
    if (!request.caFile.empty()) {
      Set(CURLOPT_CAINFO, request.caFile.c_str());
      // Cleared as well, or curl's default certificate folder would still be trusted beside the
      // given file.
      Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
  }

  // To be called once, as it moves the response out. The body stays in the response even when the
  // status makes it an error.
  HttpResponse Run(const std::stop_token& stop) {
    if (!m_Response.Ok()) return m_Response;
    const CURLcode result = Transfer(stop);
    long status = 0;
    m_Library.curl_easy_getinfo(m_Curl.get(), CURLINFO_RESPONSE_CODE, &status);
    m_Response.status = static_cast<int>(status);
    // Receive refuses bytes only when the limit is passed, hence the message.
    if (result == CURLE_WRITE_ERROR) {
      m_Response.error = fmt::format("The answer is larger than {} bytes", m_MaxBytes);
    } else if (result != CURLE_OK) {
      m_Response.error = m_Library.curl_easy_strerror(result);
    } else if (status / 100 != 2) {
      m_Response.error = fmt::format("HTTP status {}", status);
    }
    return std::move(m_Response);
  }

 private:
  // curl_easy_setopt is variadic and converts nothing, so a caller must pass the exact type the
  // option expects: 1L rather than 1, and a typed null pointer.
  void Set(CURLoption option, auto value) { m_Library.curl_easy_setopt(m_Curl.get(), option, value); }

  /// In short steps, so that quitting does not wait for a slow server.
  CURLcode Transfer(const std::stop_token& stop) {
    const Curl& curl = m_Library;
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl.curl_multi_init(), curl.curl_multi_cleanup);
    curl.curl_multi_add_handle(multi.get(), m_Curl.get());
    int count = 0;
    while (curl.curl_multi_perform(multi.get(), &count) == CURLM_OK && count > 0 && !stop.stop_requested()) {
      // Returns early when the network has something, and otherwise after kPollMs, so a stop is
      // noticed within about 50 ms.
      curl.curl_multi_poll(multi.get(), nullptr, 0, kPollMs, nullptr);
    }
    // There is no message if the loop was left before the transfer ended, which counts as aborted.
    // The result is copied before the handle is removed, since the message does not outlive that.
    const CURLMsg* done = curl.curl_multi_info_read(multi.get(), &count);
    const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl.curl_multi_remove_handle(multi.get(), m_Curl.get());
    return result;
  }

  static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* download) {
    Download& self = *static_cast<Download*>(download);
    // Checked before appending, so the body never exceeds the limit; an answer of exactly
    // m_MaxBytes still fits.
    if (self.m_Response.body.size() + count > self.m_MaxBytes) return CURL_WRITEFUNC_ERROR;
    self.m_Response.body.append(bytes, count);
    return count;
  }

  // The order of the members matters: the two handles are initialised from m_Library, and m_Curl
  // is destroyed before m_Headers, the list that it points to without a copy.
  const Curl& m_Library;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_Headers{nullptr, m_Library.curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_Curl{m_Library.curl_easy_init(), m_Library.curl_easy_cleanup};
  size_t m_MaxBytes;
  HttpResponse m_Response;
};

/// A request under way. Its callback holds handles, and so never leaves the main thread.
struct Pending {
  std::function<void(HttpResponse)> onDone;
  // Declared last and so destroyed first: its destructor asks for a stop and joins.
  std::jthread worker;
};

}  // namespace

void Get(HttpRequest request, std::function<void(HttpResponse)> onDone) {
  const Curl* curl = Curl::Loaded();
  if (!curl) {
    return Frame::Post(
        [onDone = std::move(onDone)] { onDone({.error = "The network library libcurl.so.4 cannot be loaded"}); });
  }
  // Made after the library and so destroyed before it, which stops the workers.
  static std::list<Pending> pending;

  // Inserted before the thread starts, because the worker carries the iterator, which in a list
  // stays valid while other entries come and go.
  const auto entry = pending.insert(pending.end(), {std::move(onDone)});
  entry->worker = std::jthread([curl, request = std::move(request), entry](const std::stop_token& stop) {
    HttpResponse response = Download(*curl, request).Run(stop);
    // The entry is being destroyed, so the answer is dropped.
    if (stop.stop_requested()) return;
    Frame::Post([entry, response = std::move(response)] {
      // The callback is moved out before erase destroys the entry, and runs after it, so it may
      // call Get again. The erase joins a worker that has nothing left to do but return.
      const auto answer = std::move(entry->onDone);
      pending.erase(entry);
      answer(response);
    });
  });
}

}  // namespace engine::Http
