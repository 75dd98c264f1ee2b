/*
 * Downloads levels over real TLS from a server thread in the test's own process, and checks what
 * is sent, what is cached and what is refused. SetUp starts the server, which writes its
 * certificate to a file, and points the game's settings at its URL and that file. Request then
 * runs RequestLevel as a task while the server's thread answers. The answer and the list of
 * requests are shared by the two threads under one mutex.
 */
#include <arpa/inet.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <unistd.h>

#include <csignal>
#include <mutex>
#include <thread>

#include "engine/host/files.h"
#include "levels/level_cipher.h"
#include "levels/level_files.h"
#include "levels/level_json.h"
#include "levels/sample_levels.h"
#include "platform/settings.h"
#include "support/game_test.h"

namespace velmora {
namespace {

using testing::HasSubstr;

// Ties an OpenSSL object to its C release function. The function must be passed along with the
// pointer, as the deleter's type alone does not name it.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// An HTTPS server on a local port, under a certificate of its own making. It gives every request the same answer.
class LevelServer {
 public:
  // The context and the socket are member initialisers, so they exist before this body runs. The
  // thread starts last, when the certificate, the listening socket and the URL are ready.
  explicit LevelServer(const Files::Path& certificateFile) {
    // Keeps HTTP clients that heed this variable from sending the local request through a proxy.
    setenv("no_proxy", "*", 1);
    // A write to a connection that the client has closed would otherwise end the whole test
    // process with a signal.
    std::signal(SIGPIPE, SIG_IGN);
    Certify(certificateFile);
    // No port is given, so it is zero and the system picks a free one, which lets several runs
    // share a machine.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    EXPECT_EQ(bind(m_Socket, generic, size) | listen(m_Socket, 1) | getsockname(m_Socket, generic, &size), 0);
    url = fmt::format("https://localhost:{}", ntohs(address.sin_port));
    m_Thread = std::thread([this] {
      // Clients are served one at a time. The close stands in the loop's step, so it also runs
      // when Serve returns early. A negative result from accept ends the thread.
      for (int client; (client = accept(m_Socket, nullptr, nullptr)) >= 0; close(client)) Serve(client);
    });
  }

  ~LevelServer() {
    // Shutting the socket down wakes the thread from accept, and the join waits for it. The
    // descriptor is closed only then, so the thread cannot use a number that has been given out
    // again.
    shutdown(m_Socket, SHUT_RDWR);
    m_Thread.join();
    close(m_Socket);
  }

  // The answer stays in force for every later request until the next call. The length counts
  // bytes: "<html>" gives Content-Length: 6.
  void Answer(std::string_view status, std::string_view body) {
    const std::scoped_lock lock(m_Mutex);
    m_Answer = fmt::format("HTTP/1.0 {}\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
  }

  // Those since the last call.
  std::vector<std::string> Requests() {
    const std::scoped_lock lock(m_Mutex);
    return std::exchange(m_Requests, {});
  }

  std::string url;

 private:
  // Issuer and subject are the same name, so the certificate signs itself and the client can trust
  // it only through the written file. The name matches the host in the URL. It is valid for an
  // hour either side of now, and is signed after its fields are set, since the signature covers
  // them. The private key goes to the context and not to the file.
  void Certify(const Files::Path& file) {
    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const Owned<X509> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    SSL_CTX_use_certificate(m_Context.get(), certificate.get());
    SSL_CTX_use_PrivateKey(m_Context.get(), key.get());
    PEM_write_bio_X509(Owned<BIO>(BIO_new_file(file.c_str(), "w"), BIO_free_all).get(), certificate.get());
  }

  void Serve(int client) {
    const Owned<SSL> connection(SSL_new(m_Context.get()), SSL_free);
    SSL_set_fd(connection.get(), client);
    std::array<char, 4096> request{};
    // One byte is held back, so the zero-filled buffer always ends as a C string. A client that
    // rejects the certificate makes one of these calls fail, and no request is recorded.
    if (SSL_accept(connection.get()) != 1 || SSL_read(connection.get(), request.data(), request.size() - 1) <= 0)
      return;
    const std::scoped_lock lock(m_Mutex);
    m_Requests.emplace_back(request.data());
    SSL_write(connection.get(), m_Answer.data(), static_cast<int>(m_Answer.size()));
    SSL_shutdown(connection.get());
  }

  Owned<SSL_CTX> m_Context{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
  int m_Socket = socket(AF_INET, SOCK_STREAM, 0);
  std::mutex m_Mutex;
  std::string m_Answer;
  std::vector<std::string> m_Requests;
  std::thread m_Thread;
};

class DownloadTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Prepare();
    const Files::Path certificate = Files::DataFolder() / "server.pem";
    server.emplace(certificate);
    setenv("VELMORA_LEVEL_SERVER_SECRET", "sesame", 1);
    // Set takes JSON text, so strings pass through Dump or bring their own quotes.
    Set("levelServerUrl", Json(server->url).Dump());
    Set("levelServerKeyId", R"("KEYID")");
    Set("levelServerCaFile", Json(certificate.string()).Dump());
    // The body is enciphered with the key from the game's own settings, so the client can open it.
    level = LevelCipher::Close(LevelToJson(samples::LevelOf({{samples::Tray(ElementColor::Red)}})),
                               Settings::Get().levelKey);
    server->Answer("200 OK", level);
  }

  // The answer comes from another thread in real time, hence the short sleep between frames. The
  // outer value() unwraps the call's result, and has_value() tells whether a level came with it.
  bool Request(const std::string& name) {
    bool found = false;
    const RoutineHandle task =
        App().StartTask([&]() -> Routine { found = (co_await RequestLevel(name)).value().has_value(); });
    for (; task.IsRunning(); Step()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return found;
  }

  static Files::Path Cache(const std::string& name) { return Files::DataFolder() / (name + ".jld"); }

  std::optional<LevelServer> server;
  std::string level;
};

TEST_F(DownloadTest, ALevelIsFetchedOnceAndKeptAsItCame) {
  EXPECT_TRUE(Request("new one?"));
  EXPECT_TRUE(Request("new one?"));
  // One matcher for two calls: the second was met from the cache. The path has the name in
  // capitals and percent-encoded, while the cache file keeps it as given.
  EXPECT_THAT(server->Requests(),
              testing::ElementsAre(testing::AllOf(HasSubstr("GET /velmora/levels/NEW%20ONE%3F.jld "),
                                                  HasSubstr("\r\nKEYID: sesame\r\n"))));
  EXPECT_EQ(Files::Read(Cache("new one?")), level);
  EXPECT_THAT(Files::Read(Files::DataFolder() / "velmora.log").value(), testing::Not(HasSubstr("sesame")));
}

TEST_F(DownloadTest, OnlyAUsableBodyIsKeptAndABadCacheIsReplaced) {
  // Three ways to be unusable: a good body under a 404, a body that is not enciphered, and one
  // that deciphers to JSON without a level.
  const std::pair<const char*, std::string> answers[] = {
      {"404 Not Found", level}, {"200 OK", "<html>"}, {"200 OK", LevelCipher::Close("{}", Settings::Get().levelKey)}};
  for (const auto& [status, body] : answers) {
    server->Answer(status, body);
    EXPECT_FALSE(Request("X1"));
    EXPECT_FALSE(Files::Exists(Cache("X1")));
  }
  Files::Write(Cache("X1"), "damaged");
  // The listener is not removed here and may outlive the test, so it shares ownership of the list.
  auto warnings = std::make_shared<std::vector<std::string>>();
  Log::AddListener([warnings](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings->emplace_back(line);
  });
  server->Answer("200 OK", level);
  EXPECT_TRUE(Request("X1"));
  EXPECT_EQ(Files::Read(Cache("X1")), level);
  EXPECT_THAT(*warnings, testing::Contains(testing::AllOf(HasSubstr("X1.jld"), HasSubstr("cannot be deciphered"))));
}

TEST_F(DownloadTest, NothingIsSentForABadNameOrToAnUnprovenServer) {
  // A name becomes part of a file path and of the request, so separators, line breaks and an empty
  // name are refused before anything is sent.
  for (const char* name : {"../X1", "a/b", "a\\b", "a\r\nb", ""}) EXPECT_FALSE(Request(name)) << name;
  Set("levelServerCaFile", R"("")");
  EXPECT_FALSE(Request("X1"));
  EXPECT_THAT(server->Requests(), testing::IsEmpty());

  ExpectError("must begin with https://");
  Set("levelServerUrl", R"("http://localhost:1")");
  EXPECT_FALSE(Request("X1"));
}

}  // namespace
}  // namespace velmora
