#pragma once

#include "base/event/EventDispatcher.h"
#include "field_window/emotion/EmotionInfo.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace jqv {
class NetworkObject;
}

namespace jqv::emotion {

// The own character's emote slots as the server tells them, and the emotes characters play, handed
// on to their listeners. Exists from the start of a game until its components end; main thread.
class EmotionManager {
public:
    enum EventType : int { kEvent_UpdateInfo = 0, kEvent_Exec = 1, kEventTypeCount = 2 };
    using Dispatcher = EventDispatcher<EventType, std::function<void(engine::Ref*)>>;

    // Slots at or above it are never shown; the server's count is kept below it.
    static constexpr std::uint32_t kMaxEmotionSlots = 256;

    // Registers for the server's three emote messages.
    class NetworkEventListener : public engine::Ref {
    public:
        static constexpr std::array<int, 3> kHandlingEventTypes = {66, 67, 68};

        static NetworkEventListener* create(EmotionManager* pManager);

        void startHandling();
        void stopHandling();
        void onEventHandler(NetworkObject* pObject);
        void forgetManager() { m_pManager = nullptr; }

    private:
        explicit NetworkEventListener(EmotionManager* pManager) : m_pManager(pManager) {}
        ~NetworkEventListener() override = default;

        EmotionManager* m_pManager;
    };

    static void initialize();
    static void terminate();
    // Made by `initialize` when missing.
    static EmotionManager* getInstance();
    static bool hasInstance() { return s_pInstance != nullptr; }

    std::uint32_t getEmotionMaxNum() const { return m_emotionMaxNum; }
    const std::map<std::uint32_t, std::shared_ptr<EmotionInfo>>& getInfoList() const { return m_infoList; }

    void requestExec(std::uint32_t index) const;
    void receiveInitInfo(engine::Ref* pObject);
    void receiveUpdate(engine::Ref* pObject);
    void receiveExecute(engine::Ref* pObject);

    // Listeners are identified by the object that listens.
    Dispatcher::ListenerHandle addEventListener(EventType type, const void* pTarget,
                                                std::function<void(engine::Ref*)> listener);
    void removeEventListener(EventType type, const void* pTarget);

private:
    EmotionManager() = default;

    static std::unique_ptr<EmotionManager> s_pInstance;

    std::uint32_t m_emotionMaxNum = 0;
    std::map<std::uint32_t, std::shared_ptr<EmotionInfo>> m_infoList;
    std::array<Dispatcher::Event, kEventTypeCount> m_events;
    engine::RefPtr<NetworkEventListener> m_pNetworkListener;
};

} // namespace jqv::emotion
