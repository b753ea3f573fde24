// Importing tables from a spreadsheet web service: a form posted over HTTPS, polled once a frame until it
// answers or the time runs out. A development tool; nothing in the game calls it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/data/record_fields.hpp"

namespace terrarch::data {

/// The environment variable that holds the service's pass phrase; it is never stored in a file.
inline constexpr const char* kSpreadsheetPassVariable = "TERRARCH_SPREADSHEET_PASS";

struct SpreadsheetSettings {
    std::string Url;          // the service's address; must be https
    std::string Spreadsheet;  // identity of the spreadsheet, sent as "ssid"
    float Timeout = 20;       // seconds to wait for an answer
    TERRARCH_FIELDS(SpreadsheetSettings, Url, Spreadsheet, Timeout)

    /// The pass phrase from the environment; empty when the variable is not set.
    static std::string PasswordFromEnvironment();
};

using WebForm = std::vector<std::pair<std::string, std::string>>;

/// One request in flight.
class IWebRequest {
  public:
    virtual ~IWebRequest() = default;
    /// Advances the transfer without blocking; true once it has finished, with or without an error.
    virtual bool Poll() = 0;
    /// The error of a finished request, or none.
    virtual std::optional<std::string> Error() const = 0;
    /// What the server answered (possibly nothing).
    virtual const std::string& Body() const = 0;
};

/// Starts posting `form` to `url` as a web form.
using WebFormPoster =
    std::function<std::unique_ptr<IWebRequest>(const std::string& url, const WebForm& form)>;

/// The poster over libcurl: https only, no redirect to anything else.
WebFormPoster CurlFormPoster();

/// A routine run one step per frame; Step returns false once it has finished.
class SpreadsheetRoutine {
  public:
    virtual ~SpreadsheetRoutine() = default;
    /// Throws std::runtime_error "[SpreadsheetConnection] Time out: {seconds}" when the time ran out.
    virtual bool Step() = 0;
};

class SpreadsheetConnection {
  public:
    /// `realtime` gives real seconds since start-up. An address that is not https throws
    /// std::invalid_argument: the form carries the pass phrase.
    SpreadsheetConnection(SpreadsheetSettings settings, WebFormPoster poster,
                          std::function<double()> realtime);

    /// Posts `form` with "ssid" and "pass" added; when answered, hands the body to `callback` (also after
    /// an error, which is logged without any form field).
    std::unique_ptr<SpreadsheetRoutine> Create(WebForm form,
                                               std::function<void(const std::string&)> callback);

    const SpreadsheetSettings& Settings() const { return settings_; }

  private:
    SpreadsheetSettings settings_;
    WebFormPoster poster_;
    std::function<double()> realtime_;
};

class Spreadsheet {
  public:
    explicit Spreadsheet(SpreadsheetConnection& connection) : connection_(connection) {}
    /// Asks for the table `name` ("action" "GetTableMapped").
    std::unique_ptr<SpreadsheetRoutine> GetTable(const std::string& name,
                                                 std::function<void(const std::string&)> onComplete);

  private:
    SpreadsheetConnection& connection_;
};

}  // namespace terrarch::data
