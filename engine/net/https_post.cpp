// The libcurl sender.
#include "engine/net/https_post.hpp"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include <fmt/format.h>

namespace terrarch::engine::net {

namespace {

void InitCurlOnce() {
    // curl_global_init is not thread-safe: once for the process, before the first handle
    static std::once_flag once;
    // Threads that arrive during the first call wait until it has finished, so none makes a handle
    // too early.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// libcurl objects must go back through their own cleanup functions; these deleters let unique_ptr
// do that on every return path.
struct UrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
struct EasyDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// An empty part counts as absent. curl_url_get hands over an allocated copy, which is freed here
// whether or not it had content; curl_free accepts null.
bool HasPart(CURLU* url, CURLUPart part) {
    char* value = nullptr;
    const CURLUcode code = curl_url_get(url, part, &value, 0);
    const bool present = code == CURLUE_OK && value != nullptr && value[0] != '\0';
    curl_free(value);
    return present;
}

// Returning the full byte count tells libcurl the data was taken; a smaller number would abort the
// transfer. Without a callback the reply would be printed to stdout.
size_t DiscardReply(char*, size_t size, size_t count, void*) {
    return size * count;
}

}  // namespace

bool IsAcceptableHttpsUrl(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    if (url.size() <= kScheme.size() || url.substr(0, kScheme.size()) != kScheme) return false;
    // libcurl reads "https:///path" as a host named after the path: the host must follow the scheme
    const char first = url[kScheme.size()];
    if (first == '/' || first == '?' || first == '#') return false;
    // Refuses spaces, control characters and DEL. The cast matters where char is signed: bytes
    // from 0x80 up would be negative and fall under the limit too.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    if (!parsed) return false;
    // The view need not end in a zero byte, which curl_url_set requires.
    const std::string text(url);
    if (curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return false;
    return HasPart(parsed.get(), CURLUPART_HOST) && !HasPart(parsed.get(), CURLUPART_USER) &&
           !HasPart(parsed.get(), CURLUPART_PASSWORD);
}

CurlHttpsPoster::CurlHttpsPoster() : CurlHttpsPoster(Options{}) {}

CurlHttpsPoster::CurlHttpsPoster(Options options) : options_(std::move(options)) {
    InitCurlOnce();
}

// Blocks until the reply has arrived or a timeout ends it. Each call makes its own handle, so no
// connection is reused between calls.
PostResult CurlHttpsPoster::Post(const std::string& url, std::string_view contentType,
                                 std::string_view body) {
    PostResult result;
    if (!IsAcceptableHttpsUrl(url)) {
        result.Error = "not an https address with a host and without credentials";
        return result;
    }
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy) {
        result.Error = "libcurl could not make a handle";
        return result;
    }
    CURL* c = easy.get();
    const std::string header = fmt::format("Content-Type: {}", contentType);
    // libcurl does not copy the list; it has to live until the transfer is over.
    std::unique_ptr<curl_slist, ListDeleter> headers(curl_slist_append(nullptr, header.c_str()));
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    // A redirect is not followed, so a 302 ends as an unsent result with that status.
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    // an empty proxy turns off the environment's proxy variables
    curl_easy_setopt(c, CURLOPT_PROXY, "");
    // The first option checks the certificate chain, the second that the certificate names this
    // host.
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    // Sets the lowest version accepted; newer ones may still be negotiated.
    curl_easy_setopt(c, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    if (!options_.CaFile.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, options_.CaFile.c_str());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, options_.ConnectTimeoutMs);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, options_.TotalTimeoutMs);
    // no signals: the sender runs on a worker thread
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    // The body is not copied either, so the caller's bytes must stay valid until perform returns.
    // The explicit size allows zero bytes inside and no terminator.
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &DiscardReply);
    const CURLcode code = curl_easy_perform(c);
    // Covers failures of the transfer itself, such as a timeout; an HTTP error status still counts
    // as CURLE_OK and is judged below.
    if (code != CURLE_OK) {
        result.Error = curl_easy_strerror(code);
        return result;
    }
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &result.Status);
    // 204 counts as sent, 302 and 500 do not.
    result.Sent = result.Status >= 200 && result.Status < 300;
    if (!result.Sent) result.Error = fmt::format("the collector answered {}", result.Status);
    return result;
}

}  // namespace terrarch::engine::net
