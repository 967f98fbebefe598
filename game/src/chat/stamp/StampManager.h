#pragma once

#include "base/event/EventDispatcher.h"
#include "chat/stamp/StampInfo.h"

#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace GmClProto {
class stamps;
} // namespace GmClProto

namespace jqv::stamp {

// The stamps the server announced and whether the player may send each; every change is announced
// with a capsule of the changed record. Lives from the preparation of a game session to the end of
// the in-game components; main thread.
class StampManager {
public:
    enum EventType : int { kEvent_UpdateInfo = 0 };
    using Listener = std::function<void(engine::Ref*)>;
    using Dispatcher = EventDispatcher<EventType, Listener>;
    using InfoList = std::map<std::uint32_t, std::shared_ptr<StampInfo>>;

    // Elements of one message beyond it are not applied.
    static constexpr std::size_t kMaxStampsPerMessage = 256;
    // New ids beyond it are dropped.
    static constexpr std::size_t kMaxStamps = 512;

    static void initialize();
    static void terminate();
    // Made first when missing.
    static StampManager* getInstance();
    static bool hasInstance() { return s_pInstance != nullptr; }

    const InfoList& getInfoList() const { return m_infoList; }

    void receiveUpdateAvailability(const GmClProto::stamps& stamps);

    // Listeners are identified by their owner.
    void addEventListener(const void* pOwner, Listener listener);
    void removeEventListener(const void* pOwner);

private:
    StampManager() = default;

    static std::unique_ptr<StampManager> s_pInstance;

    // False when the id is new and the table is full.
    bool store(const StampInfo& info);

    InfoList m_infoList;
    Dispatcher m_event;
};

} // namespace jqv::stamp
