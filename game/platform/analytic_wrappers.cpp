// The local analytics wrappers.
#include "game/platform/analytic_wrappers.hpp"

#include <nlohmann/json.hpp>

#include "engine/app/log.hpp"

namespace terrarch::platform::Impls {

namespace {
// Sends analytics events either to a local file or to the log. For the file, an event becomes an
// ordered JSON object, is dumped as compact text and goes through one write routine that flushes
// it and recovers the stream after a failure. The file stream stays open between events and is
// reopened only after a failure. The log variant builds a short readable text and keeps no state.
nlohmann::ordered_json ToOrderedJson(const AnalyticsParameters& parameters) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [name, value] : parameters) {
        // Each value is either a text or one nested map, so the else branch can take the map
        // without a further check. A repeated name keeps its first position and takes the last
        // value.
        if (const auto* text = std::get_if<std::string>(&value)) {
            out[name] = *text;
        } else {
            nlohmann::ordered_json nested = nlohmann::ordered_json::object();
            for (const auto& [k, v] : std::get<AnalyticsMap>(value)) nested[k] = v;
            out[name] = std::move(nested);
        }
    }
    return out;
}

std::string Dump(const nlohmann::ordered_json& j) {
    // a text that is no UTF-8 must not cost the event: its bad bytes are replaced
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
}  // namespace

namespace {
/// The file's folder is made when it is missing, as the profile stores do.
void OpenIn(std::ofstream& out, const std::filesystem::path& file, std::ios::openmode mode) {
    // A folder that cannot be made raises no exception; the open then fails, and the next Write
    // deals with it.
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    out.open(file, std::ios::binary | mode);
}
}  // namespace

LocalAnalyticWrapper::LocalAnalyticWrapper(std::filesystem::path file) : file_(std::move(file)) {
    OpenIn(out_, file_, std::ios::trunc);
}

void LocalAnalyticWrapper::Write(const std::string& line) {
    // Reopens after an earlier failure in append mode, because truncating here would lose the
    // events already written.
    if (!out_.is_open()) OpenIn(out_, file_, std::ios::app);
    out_ << line << '\n';
    out_.flush();
    if (out_) return;
    // Closing makes the next Write reopen the file, and clearing drops the error flags left by the
    // failure. The failed line itself is not retried.
    out_.close();
    out_.clear();
    if (!std::exchange(failureLogged_, true))
        engine::app::Log::Error("[LocalAnalyticWrapper] Cannot write the events to {}", file_.string());
}

void LocalAnalyticWrapper::Event(const std::string& key) {
    nlohmann::ordered_json line;
    line["key"] = key;
    Write(Dump(line));
}

void LocalAnalyticWrapper::Event(const std::string& key, const AnalyticsParameters& parameters) {
    nlohmann::ordered_json line;
    line["key"] = key;
    line["parameters"] = ToOrderedJson(parameters);
    Write(Dump(line));
}

void EditorAnalyticWrapper::Event(const std::string& key) {
    engine::app::Log::Info("[EditorAnalyticWrapper] " + key);
}

void EditorAnalyticWrapper::Event(const std::string& key, const AnalyticsParameters& parameters) {
    engine::app::Log::Info("[EditorAnalyticWrapper] Key: " + key + " Parameters: " + ToJson(parameters));
}

// Meant for reading, not parsing: names and values are neither quoted nor escaped.
std::string EditorAnalyticWrapper::ToJson(const AnalyticsParameters& parameters) {
    std::string text = "{";
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (i > 0) text += ',';
        const auto& [name, value] = parameters[i];
        const auto* plain = std::get_if<std::string>(&value);
        text += name + "=" + (plain ? *plain : std::string("{...}"));
    }
    return text + "}";
}

}  // namespace terrarch::platform::Impls
