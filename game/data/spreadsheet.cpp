// Importing tables from a spreadsheet web service.
#include "game/data/spreadsheet.hpp"

#include <cstdlib>
#include <stdexcept>

#include "engine/app/log.hpp"

namespace terrarch::data {

// Turns a table request into a routine that the caller steps until it ends. Spreadsheet names the
// table, SpreadsheetConnection adds the identity and pass phrase and starts the post, and Routine
// polls the request, watches the clock and delivers the body. The pass phrase is read from the
// environment anew for each request.
std::string SpreadsheetSettings::PasswordFromEnvironment() {
    const char* value = std::getenv(kSpreadsheetPassVariable);
    return value ? std::string(value) : std::string();
}

namespace {

class Routine final : public SpreadsheetRoutine {
  public:
    Routine(std::unique_ptr<IWebRequest> request, float timeout, std::function<double()> realtime,
            std::function<void(const std::string&)> callback)
        : request_(std::move(request)),
          timeout_(timeout),
          realtime_(std::move(realtime)),
          start_(realtime_()),
          callback_(std::move(callback)) {}

    // Polls before checking the clock, so an answer found on a late step is still delivered. With
    // a timeout of 20, an unanswered step at 19.9 seconds returns true and one at 20 throws.
    bool Step() override {
        if (finished_) return false;
        const double elapsed = realtime_() - start_;
        if (!request_->Poll()) {
            if (elapsed >= timeout_)
                throw std::runtime_error(fmt::format("[{}] Time out: {}", "SpreadsheetConnection", elapsed));
            return true;
        }
        // Set before the callback runs, so a callback that throws is not called a second time by a
        // later Step.
        finished_ = true;
        if (const auto error = request_->Error())
            engine::app::Log::Error(
                fmt::format("Connection error after {} seconds: {} {}", elapsed, *error, elapsed));
        // Runs after a failed request too, so the callback must cope with an empty body or an
        // error page.
        if (callback_) callback_(request_->Body());
        return false;
    }

  private:
    std::unique_ptr<IWebRequest> request_;
    float timeout_;
    std::function<double()> realtime_;
    double start_;
    std::function<void(const std::string&)> callback_;
    bool finished_ = false;
};

}  // namespace

SpreadsheetConnection::SpreadsheetConnection(SpreadsheetSettings settings, WebFormPoster poster,
                                             std::function<double()> realtime)
    : settings_(std::move(settings)), poster_(std::move(poster)), realtime_(std::move(realtime)) {
    if (!settings_.Url.starts_with("https://"))
        throw std::invalid_argument(
            "[SpreadsheetConnection] The service address must start with https://; the form carries a pass "
            "phrase");
}

std::unique_ptr<SpreadsheetRoutine> SpreadsheetConnection::Create(
    WebForm form, std::function<void(const std::string&)> callback) {
    form.emplace_back("ssid", settings_.Spreadsheet);
    form.emplace_back("pass", SpreadsheetSettings::PasswordFromEnvironment());
    auto request = poster_(settings_.Url, form);
    // The routine gets its own copy of the clock and owns the request, so it can outlive this
    // connection.
    return std::make_unique<Routine>(std::move(request), settings_.Timeout, realtime_, std::move(callback));
}

std::unique_ptr<SpreadsheetRoutine> Spreadsheet::GetTable(
    const std::string& name, std::function<void(const std::string&)> onComplete) {
    return connection_.Create({{"action", "GetTableMapped"}, {"type", name}}, std::move(onComplete));
}

}  // namespace terrarch::data
