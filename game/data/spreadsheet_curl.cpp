// The spreadsheet service's web form poster over libcurl.
#include <curl/curl.h>

#include <mutex>

#include "game/data/spreadsheet.hpp"

namespace terrarch::data {

namespace {

// Drives one form post through curl's multi interface, so that the caller's thread never waits on
// the network. The constructor encodes the form and attaches the transfer, each Poll moves it on
// and collects its result, and Write gathers the answer as it arrives. Curl holds raw pointers
// into the CurlRequest, so the object must stay at one address until its destructor detaches the
// transfer.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

class CurlRequest final : public IWebRequest {
  public:
    CurlRequest(const std::string& url, const WebForm& form) {
        GlobalInit();
        easy_ = curl_easy_init();
        multi_ = curl_multi_init();
        // Either handle may still exist here; the destructor frees whichever one does. Poll then
        // reports a finished request at once, with this error.
        if (!easy_ || !multi_) {
            error_ = "cannot start a web request";
            done_ = true;
            return;
        }
        for (const auto& [key, value] : form) {
            // Keys and values are escaped separately so that '&' and '=' inside them cannot split
            // a field: type with "a b" becomes type=a%20b.
            if (!fields_.empty()) fields_ += '&';
            fields_ += Escape(key) + '=' + Escape(value);
        }
        curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "https");
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        // Curl keeps this pointer without copying the text, hence a member rather than a local
        // string.
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, fields_.c_str());
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlRequest::Write);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_);
        // Keeps curl from using signals for timeouts, which matters in a program with several
        // threads.
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_multi_add_handle(multi_, easy_);
    }

    ~CurlRequest() override {
        // The easy handle has to leave the multi handle before either is cleaned up.
        if (multi_ && easy_) curl_multi_remove_handle(multi_, easy_);
        if (easy_) curl_easy_cleanup(easy_);
        if (multi_) curl_multi_cleanup(multi_);
    }

    bool Poll() override {
        if (done_) return true;
        int running = 0;
        if (curl_multi_perform(multi_, &running) != CURLM_OK) {
            error_ = "the web request failed";
            done_ = true;
            return true;
        }
        int queued = 0;
        // Completion is taken from the message queue rather than from the running count, because
        // only the message carries the transfer's result code.
        while (CURLMsg* msg = curl_multi_info_read(multi_, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            done_ = true;
            const CURLcode code = msg->data.result;
            long status = 0;
            curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
            // Curl counts an HTTP error page as a successful transfer, so the status is checked as
            // well: 404 gives "HTTP status 404" and the page stays in the body.
            if (code != CURLE_OK)
                error_ = errorBuffer_[0] ? std::string(errorBuffer_) : curl_easy_strerror(code);
            else if (status >= 400)
                error_ = fmt::format("HTTP status {}", status);
        }
        return done_;
    }

    std::optional<std::string> Error() const override { return error_; }
    const std::string& Body() const override { return body_; }

  private:
    std::string Escape(const std::string& text) {
        char* escaped = curl_easy_escape(easy_, text.data(), static_cast<int>(text.size()));
        std::string out = escaped ? escaped : "";
        curl_free(escaped);
        return out;
    }

    static size_t Write(char* data, size_t size, size_t count, void* self) {
        static_cast<CurlRequest*>(self)->body_.append(data, size * count);
        // Returning any other number would make curl abort the transfer.
        return size * count;
    }

    CURL* easy_ = nullptr;
    CURLM* multi_ = nullptr;
    std::string fields_;  // must outlive the transfer
    std::string body_;
    std::optional<std::string> error_;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
    bool done_ = false;
};

}  // namespace

WebFormPoster CurlFormPoster() {
    return [](const std::string& url, const WebForm& form) -> std::unique_ptr<IWebRequest> {
        return std::make_unique<CurlRequest>(url, form);
    };
}

}  // namespace terrarch::data
