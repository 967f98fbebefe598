#pragma once

#include "engine/base/RefPtr.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace GmClProto {
class t_TelopElements;
}

namespace jqv {

struct TelopInfo;

// Keeps the server's telops in step with the server: it asks for new ones every 30 s, holds them by
// priority and tells the strips on screen when a new one arrives. Main thread only.
class TelopBox {
public:
    class Impl;
    using SyncListener = std::function<void(const std::shared_ptr<TelopInfo>&)>;

    static constexpr float kRequestInterval = 30.0f;
    static constexpr std::uint64_t kRequestIntervalMilliseconds = 30000;

    TelopBox() = delete;

    // Spelled as the start-up calls it.
    static void initalize();
    static void terminate();
    static bool isInitialized();

    static void sync(const GmClProto::t_TelopElements& elements);
    // Asks at once only when the last list is 30 s old or older; else the next timer run asks.
    static void requestSync();
    static bool empty();
    // The first telop, marked touched; empty (and a request) when there is none.
    static std::shared_ptr<TelopInfo> front();
    static void pop(const std::shared_ptr<TelopInfo>& pInfo);
    static void addSyncEvent(void* pOwner, SyncListener listener);
    static void removeSyncEvent(void* pOwner);
    // The telops held, first to last.
    static std::size_t size();
    static std::shared_ptr<TelopInfo> at(std::size_t index);

private:
    static engine::RefPtr<Impl> s_pImpl;
};

} // namespace jqv
