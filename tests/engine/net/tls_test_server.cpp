// The loopback HTTPS server of the tests.
#include "tls_test_server.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include <fmt/format.h>

namespace terrarch::testing {

namespace {

void Require(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(fmt::format("[TlsTestServer] {} failed", what));
}

void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    Require(ext != nullptr, "an extension");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

X509* MakeCertificate(EVP_PKEY* key, const std::string& commonName, X509* issuer, EVP_PKEY* issuerKey,
                      long serial, bool isAuthority) {
    X509* cert = X509_new();
    Require(cert != nullptr, "X509_new");
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
    X509_set_issuer_name(cert, issuer ? X509_get_subject_name(issuer) : name);
    X509* signer = issuer ? issuer : cert;
    AddExtension(cert, signer, NID_subject_key_identifier, "hash");
    if (isAuthority) {
        AddExtension(cert, signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(cert, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        AddExtension(cert, signer, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(cert, signer, NID_authority_key_identifier, "keyid");
        AddExtension(cert, signer, NID_subject_alt_name, "IP:127.0.0.1");
        AddExtension(cert, signer, NID_ext_key_usage, "serverAuth");
    }
    Require(X509_sign(cert, issuerKey ? issuerKey : key, EVP_sha256()) > 0, "X509_sign");
    return cert;
}

bool ReadSome(SSL* ssl, std::string& into) {
    char buffer[4096];
    const int n = SSL_read(ssl, buffer, sizeof buffer);
    if (n <= 0) return false;
    into.append(buffer, static_cast<std::size_t>(n));
    return true;
}

}  // namespace

struct TestCertificateAuthority::Keys {
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    long nextSerial = 2;
    ~Keys() {
        X509_free(cert);
        EVP_PKEY_free(key);
    }
};

TestCertificateAuthority::TestCertificateAuthority(const std::filesystem::path& folder,
                                                   const std::string& name)
    : keys_(std::make_unique<Keys>()), caFile_(folder / (name + "-ca.pem")) {
    keys_->key = EVP_EC_gen("P-256");
    Require(keys_->key != nullptr, "EVP_EC_gen");
    keys_->cert = MakeCertificate(keys_->key, name + " test authority", nullptr, nullptr, 1, true);
    std::FILE* file = std::fopen(caFile_.c_str(), "w");
    Require(file != nullptr, "opening the authority's file");
    PEM_write_X509(file, keys_->cert);
    std::fclose(file);
}

TestCertificateAuthority::~TestCertificateAuthority() = default;

std::string ReceivedRequest::Header(std::string_view name) const {
    auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return s;
    };
    const std::string headers = lower(Headers);
    const std::string wanted = lower(std::string(name)) + ":";
    std::size_t at = 0;
    while (at < headers.size()) {
        const std::size_t end = std::min(headers.find("\r\n", at), headers.size());
        if (headers.compare(at, wanted.size(), wanted) == 0) {
            std::string value = Headers.substr(at + wanted.size(), end - at - wanted.size());
            value.erase(0, value.find_first_not_of(' '));
            return value;
        }
        at = end + 2;
    }
    return {};
}

struct TlsTestServer::Tls {
    SSL_CTX* ctx = nullptr;
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    ~Tls() {
        SSL_CTX_free(ctx);
        X509_free(cert);
        EVP_PKEY_free(key);
    }
};

TlsTestServer::TlsTestServer(const TestCertificateAuthority& authority, int status)
    : tls_(std::make_unique<Tls>()), status_(status) {
    auto& keys = authority.Get();
    tls_->key = EVP_EC_gen("P-256");
    Require(tls_->key != nullptr, "EVP_EC_gen");
    tls_->cert = MakeCertificate(tls_->key, "127.0.0.1", keys.cert, keys.key, keys.nextSerial++, false);
    tls_->ctx = SSL_CTX_new(TLS_server_method());
    Require(tls_->ctx != nullptr, "SSL_CTX_new");
    Require(SSL_CTX_use_certificate(tls_->ctx, tls_->cert) == 1, "SSL_CTX_use_certificate");
    Require(SSL_CTX_use_PrivateKey(tls_->ctx, tls_->key) == 1, "SSL_CTX_use_PrivateKey");

    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    Require(listener_ >= 0, "socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    Require(::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0, "bind");
    Require(::listen(listener_, 8) == 0, "listen");
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

TlsTestServer::~TlsTestServer() {
    stop_ = true;
    thread_.join();
    ::close(listener_);
}

std::string TlsTestServer::Url(std::string_view path) const {
    return fmt::format("https://127.0.0.1:{}{}", port_, path);
}

std::vector<ReceivedRequest> TlsTestServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

bool TlsTestServer::WaitForRequests(std::size_t count, double seconds) const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        {
            std::lock_guard lock(mutex_);
            if (requests_.size() >= count) return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::lock_guard lock(mutex_);
    return requests_.size() >= count;
}

void TlsTestServer::Serve() {
    while (!stop_) {
        pollfd waiting{listener_, POLLIN, 0};
        if (::poll(&waiting, 1, 50) <= 0) continue;
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        timeval limit{5, 0};
        ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        SSL* ssl = SSL_new(tls_->ctx);
        SSL_set_fd(ssl, client);
        if (SSL_accept(ssl) != 1) {
            ++failedHandshakes_;
        } else {
            std::string data;
            std::size_t headerEnd = std::string::npos;
            while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos && ReadSome(ssl, data)) {
            }
            if (headerEnd != std::string::npos) {
                ReceivedRequest request;
                const std::size_t lineEnd = data.find("\r\n");
                request.RequestLine = data.substr(0, lineEnd);
                request.Headers = data.substr(lineEnd + 2, headerEnd - lineEnd);
                const std::string lengthText = request.Header("Content-Length");
                const std::size_t length = lengthText.empty() ? 0 : std::stoul(lengthText);
                while (data.size() < headerEnd + 4 + length && ReadSome(ssl, data)) {
                }
                request.Body = data.substr(headerEnd + 4, length);
                {
                    std::lock_guard lock(mutex_);
                    requests_.push_back(std::move(request));
                }
                std::string reply =
                    fmt::format("HTTP/1.1 {} Test\r\nContent-Length: 0\r\nConnection: close\r\n", status_);
                if (status_ >= 300 && status_ < 400) reply += fmt::format("Location: {}\r\n", Url("/moved"));
                reply += "\r\n";
                SSL_write(ssl, reply.data(), static_cast<int>(reply.size()));
                SSL_shutdown(ssl);
            }
        }
        SSL_free(ssl);
        ::close(client);
    }
}

}  // namespace terrarch::testing
