// A loopback HTTPS server for tests: a certificate authority and a server certificate for 127.0.0.1 made
// at test time, and a thread that records every request it is sent and answers with a fixed status.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace terrarch::testing {

/// A certificate authority of the test: its certificate as PEM, and the key that signs server
/// certificates. Each is new and trusted by nobody but a client given `CaFile`.
class TestCertificateAuthority {
  public:
    explicit TestCertificateAuthority(const std::filesystem::path& folder, const std::string& name);
    ~TestCertificateAuthority();
    TestCertificateAuthority(const TestCertificateAuthority&) = delete;
    TestCertificateAuthority& operator=(const TestCertificateAuthority&) = delete;
    /// The PEM file a client trusts this authority through.
    const std::filesystem::path& CaFile() const { return caFile_; }

    struct Keys;
    Keys& Get() const { return *keys_; }

  private:
    std::unique_ptr<Keys> keys_;
    std::filesystem::path caFile_;
};

struct ReceivedRequest {
    std::string RequestLine;  // "POST /gelf HTTP/1.1"
    std::string Headers;      // as sent, lower case not enforced
    std::string Body;

    /// The value of a header, found without regard to case; empty when absent.
    std::string Header(std::string_view name) const;
};

/// Serves 127.0.0.1 on a free port with a certificate of `authority` until destroyed.
class TlsTestServer {
  public:
    /// `status` answers every request; a 3xx answer carries "Location: https://127.0.0.1:port/moved".
    TlsTestServer(const TestCertificateAuthority& authority, int status = 200);
    ~TlsTestServer();
    TlsTestServer(const TlsTestServer&) = delete;
    TlsTestServer& operator=(const TlsTestServer&) = delete;

    int Port() const { return port_; }
    std::string Url(std::string_view path = "/gelf") const;
    /// The requests read whole so far.
    std::vector<ReceivedRequest> Requests() const;
    /// Connections whose TLS handshake failed.
    int FailedHandshakes() const { return failedHandshakes_.load(); }
    /// Waits up to `seconds` for `count` requests; true when they came.
    bool WaitForRequests(std::size_t count, double seconds) const;

  private:
    void Serve();

    struct Tls;
    std::unique_ptr<Tls> tls_;
    int listener_ = -1;
    int port_ = 0;
    int status_;
    std::atomic<bool> stop_{false};
    std::atomic<int> failedHandshakes_{0};
    mutable std::mutex mutex_;
    std::vector<ReceivedRequest> requests_;
    std::thread thread_;
};

}  // namespace terrarch::testing
