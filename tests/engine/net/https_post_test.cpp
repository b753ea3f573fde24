// The HTTPS sender against a loopback collector whose certificate is made here and trusted only through
// the CA file the test passes: nothing leaves the machine.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/net/https_post.hpp"
#include "tls_test_server.hpp"

namespace terrarch::engine::net {
namespace {

struct UrlCase {
    const char* url;
    bool acceptable;
};

TEST(HttpsPost, AcceptsOnlyHttpsWithAHostAndNoCredentials) {
    const UrlCase cases[] = {
        {"https://logs.example.org/gelf", true},
        {"https://logs.example.org:12201/gelf", true},
        {"https://127.0.0.1:8443/", true},
        {"http://logs.example.org/gelf", false},
        {"HTTPS-less://logs", false},
        {"https://", false},
        {"https:///gelf", false},
        {"https://user@logs.example.org/gelf", false},
        {"https://user:secret@logs.example.org/gelf", false},
        {"https://logs.example.org/a b", false},
        {"ftp://logs.example.org/", false},
        {"", false},
    };
    for (const UrlCase& c : cases)
        EXPECT_EQ(IsAcceptableHttpsUrl(c.url), c.acceptable) << c.url;
}

class HttpsPostServer : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ =
            std::filesystem::temp_directory_path() /
            ("terrarch-net-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path folder_;
};

TEST_F(HttpsPostServer, PostsTheBodyWithItsTypeToATrustedPeer) {
    testing::TestCertificateAuthority authority(folder_, "trusted");
    testing::TlsTestServer server(authority);
    CurlHttpsPoster poster({authority.CaFile().string()});
    const PostResult result = poster.Post(server.Url(), "application/json", R"({"a":"1"})");
    EXPECT_TRUE(result.Sent) << result.Error;
    EXPECT_EQ(result.Status, 200);
    ASSERT_EQ(server.Requests().size(), 1u);
    const testing::ReceivedRequest request = server.Requests()[0];
    EXPECT_EQ(request.RequestLine, "POST /gelf HTTP/1.1");
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    EXPECT_EQ(request.Body, R"({"a":"1"})");
}

TEST_F(HttpsPostServer, DoesNotFollowARedirect) {
    testing::TestCertificateAuthority authority(folder_, "trusted");
    testing::TlsTestServer server(authority, 302);
    CurlHttpsPoster poster({authority.CaFile().string()});
    const PostResult result = poster.Post(server.Url(), "application/json", "{}");
    EXPECT_FALSE(result.Sent);
    EXPECT_EQ(result.Status, 302);
    EXPECT_EQ(server.Requests().size(), 1u);  // the "moved" address was never asked
}

TEST_F(HttpsPostServer, SendsNothingToAPeerOfAnUntrustedAuthority) {
    testing::TestCertificateAuthority trusted(folder_, "trusted");
    testing::TestCertificateAuthority stranger(folder_, "stranger");
    testing::TlsTestServer server(stranger);
    CurlHttpsPoster poster({trusted.CaFile().string()});
    const PostResult result = poster.Post(server.Url(), "application/json", "{}");
    EXPECT_FALSE(result.Sent);
    EXPECT_EQ(result.Status, 0);
    EXPECT_FALSE(result.Error.empty());
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpsPostServer, RefusesAPlainHttpAddressWithoutConnecting) {
    testing::TestCertificateAuthority authority(folder_, "trusted");
    testing::TlsTestServer server(authority);
    CurlHttpsPoster poster({authority.CaFile().string()});
    const std::string plain = "http://127.0.0.1:" + std::to_string(server.Port()) + "/gelf";
    const PostResult result = poster.Post(plain, "application/json", "{}");
    EXPECT_FALSE(result.Sent);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(server.FailedHandshakes(), 0);
}

}  // namespace
}  // namespace terrarch::engine::net
