// Posting a body to an HTTPS address: the verified, redirect-free sender behind the remote log.
#pragma once

#include <string>
#include <string_view>

namespace terrarch::engine::net {

/// What became of one post.
struct PostResult {
    bool Sent = false;  // the peer answered 2xx
    long Status = 0;    // the HTTP status, 0 when none came
    std::string Error;  // why it was not sent, empty when it was
};

/// Whether `url` may be posted to: "https://", a host, no user and no password.
bool IsAcceptableHttpsUrl(std::string_view url);

/// Posts one body; implementations may be called from any thread.
class IHttpPoster {
  public:
    virtual ~IHttpPoster() = default;
    virtual PostResult Post(const std::string& url, std::string_view contentType, std::string_view body) = 0;
};

/// libcurl over HTTPS only: the peer's certificate and host name are verified (TLS 1.2 or later), no
/// redirect is followed, no proxy is taken from the environment, 5 s to connect and 10 s in all; the
/// reply's body is not read.
class CurlHttpsPoster final : public IHttpPoster {
  public:
    struct Options {
        std::string CaFile;  // trusted certificates in place of the system's; empty: the system's
        long ConnectTimeoutMs = 5000;
        long TotalTimeoutMs = 10000;
    };
    CurlHttpsPoster();
    explicit CurlHttpsPoster(Options options);
    PostResult Post(const std::string& url, std::string_view contentType, std::string_view body) override;

  private:
    Options options_;
};

}  // namespace terrarch::engine::net
