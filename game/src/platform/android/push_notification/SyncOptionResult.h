#pragma once

namespace jqv::push_notification {

// What the synchronise-option event publishes.
struct SyncOptionResult {
    bool success = false;
};

} // namespace jqv::push_notification
