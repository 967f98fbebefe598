#pragma once

#include "system/warp/IWarpObserver.h"

#include <boost/signals2/connection.hpp>

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace jqv {
class NetworkObject;
class Scene;
} // namespace jqv

namespace jqv::warp {

class WarpObject;
class WarpState;

// Runs the server's warps one at a time, oldest first. The registered observers hear of each warp
// message as it arrives; the one bound scene hears of the warp from its current state, again every
// frame until a scene takes the notice. When a scene bound after the warp began takes its end, the
// client answers the server with the warp's elapsed time and ends the network manager's count of
// relogins in a row. Lives for the whole process; main thread.
class WarpMediator {
public:
    static constexpr int kUpdatePriority = -100;
    static constexpr std::uint64_t kMaxResponseMilliseconds = 2147483647;

    static WarpMediator& getInstance();

    WarpMediator(const WarpMediator&) = delete;
    WarpMediator& operator=(const WarpMediator&) = delete;

    void initialize();
    // Queued warps stay.
    void terminate();

    // Not owned; neither is checked for duplicates.
    void addObserver(IWarpObserver* pObserver);
    void removeObserver(IWarpObserver* pObserver);
    void bindScene(Scene* pScene, IWarpObserver* pObserver);
    void unbindScene(Scene* pScene, IWarpObserver* pObserver);
    bool isDuringWarp() const { return !m_warps.empty(); }
    bool isDisconnected() const { return m_disconnected; }
    std::uint32_t getBindCount() const { return m_bindCount; }
    Scene* getBoundScene() const { return m_pBoundScene; }
    std::size_t getWarpCount() const { return m_warps.size(); }
    const std::deque<std::shared_ptr<WarpObject>>& getWarps() const { return m_warps; }
    // Drops every queued warp without a notice.
    void releaseAllWarp();

    void update(float dt);
    void receiveWarpRequest(NetworkObject* pObject);
    void receiveAreaEnter(NetworkObject* pObject);
    void receiveWarpFinish(NetworkObject* pObject);

    // Each answers whether the bound scene took the notice.
    bool notifyWarpBegan(const WarpData& data, bool observers, bool scene);
    bool notifyWarpInfoReceived(const WarpDestinationData& data, bool observers, bool scene);
    bool notifyWarpEnded(const WarpState& state, const WarpDestinationData& data, bool observers, bool scene);
    std::shared_ptr<WarpObject> getWarpObject(const uidWarpUID& warpUID) const;
    void sendWarpFinishResponse(std::uint64_t elapsedMilliseconds) const;

    // Monotonic milliseconds: what a warp's elapsed time is measured on.
    static std::uint64_t now();

private:
    WarpMediator() = default;

    template <class Data>
    void notifyObservers(bool (IWarpObserver::*pOperation)(const Data&), const Data& data);
    void onChangedBindScene();
    void listenToNetwork();
    void stopListening();

    std::deque<std::shared_ptr<WarpObject>> m_warps;
    Scene* m_pBoundScene = nullptr;
    IWarpObserver* m_pBoundObserver = nullptr;
    std::uint32_t m_bindCount = 0;
    bool m_disconnected = false;
    bool m_initialized = false;
    boost::signals2::connection m_disconnection;
    std::vector<IWarpObserver*> m_observers;
};

// The process's mediator.
WarpMediator& mediator();

} // namespace jqv::warp
