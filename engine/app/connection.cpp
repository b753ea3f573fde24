// The subscription handle's disconnection.
#include "engine/app/connection.hpp"

namespace terrarch::engine::app {

// Ends a subscription at most once, by calling its stored function or by detaching its id while
// the source still lives.
Connection::~Connection() {
    Dispose();
}

void Connection::Dispose() {
    if (auto* disconnect = std::get_if<std::function<void()>>(&how_)) {
        // Emptied before the call, so a nested Dispose() finds nothing left to run.
        if (auto d = std::exchange(*disconnect, nullptr)) d();
        return;
    }
    ById byId = std::move(std::get<ById>(how_));
    how_ = How();
    if (!byId.detach) return;
    if (auto source = byId.source.lock()) byId.detach(source.get(), byId.id);
}

}  // namespace terrarch::engine::app
