#pragma once

#include "system/warp/WarpData.h"
#include "system/warp/WarpDestinationData.h"

#include <cstdint>

namespace jqv::warp {

// One step of a warp. The current state offers its notice to the bound scene until a scene takes
// it, which ends the state; an ended state gives way once a later state is queued.
class WarpState {
public:
    enum Type : unsigned { kNotWarp = 0, kWarpIn = 1, kWarpInfoReceived = 2, kWarpOut = 3, kWarpStop = 4 };
    // Who hears a notice: the bound scene, the registered observers, or both.
    enum NotifyTarget : unsigned { kNotifyScene = 1, kNotifyObservers = 2 };

    explicit WarpState(std::uint32_t sceneID) : m_sceneID(sceneID) {}
    virtual ~WarpState() = default;
    WarpState(const WarpState&) = delete;
    WarpState& operator=(const WarpState&) = delete;

    // False ends the whole warp.
    virtual bool onEnter() { return true; }
    virtual void onExit() {}
    virtual void update(float) {}
    virtual bool isEnded() const { return m_ended; }
    virtual Type getType() const = 0;

    std::uint32_t sceneID() const { return m_sceneID; }
    bool isWarpOut() const { return getType() == kWarpOut; }

protected:
    void setEnded() { m_ended = true; }
    // Each offers the notice unless the state has ended, and ends it when the scene takes it.
    void notifyWarpBegan(const WarpData& data, unsigned target);
    void notifyWarpInfoReceived(const WarpDestinationData& data, unsigned target);
    void notifyWarpEnded(const WarpDestinationData& data, unsigned target);

private:
    std::uint32_t m_sceneID;
    bool m_ended = false;
};

} // namespace jqv::warp
