#pragma once

#include "system/warp/WarpData.h"
#include "system/warp/WarpDestinationData.h"
#include "system/warp/uidWarpUID.h"

#include <cstdint>
#include <deque>
#include <memory>

namespace jqv::warp {

class WarpState;

// One running warp: its data and a queue of states, the front one current. It has ended when the
// queue is empty.
class WarpObject {
public:
    // Null when the warp cannot be set up.
    static std::shared_ptr<WarpObject> create(const std::shared_ptr<WarpData>& pData, std::uint32_t sceneID);

    WarpObject() = default;
    WarpObject(const WarpObject&) = delete;
    WarpObject& operator=(const WarpObject&) = delete;

    bool init(const std::shared_ptr<WarpData>& pData, std::uint32_t sceneID);
    void update(float dt);
    bool isEnded() const { return m_states.empty(); }
    // True once the warp has both its destination and its finish.
    bool isEndedReceive() const { return m_pDestinationData && m_finishReceived; }
    bool isFinishReceived() const { return m_finishReceived; }
    const uidWarpUID& getWarpUID() const { return m_warpUID; }
    const std::shared_ptr<WarpData>& getWarpData() const { return m_pData; }
    const std::shared_ptr<WarpDestinationData>& getWarpDestinationData() const { return m_pDestinationData; }
    // The type of the current state; false when the warp has ended.
    bool getFrontStateType(unsigned& type) const;

    void receiveWarpDestinationData(const std::shared_ptr<WarpDestinationData>& pData);
    void receiveWarpFinish();
    // A new scene was bound: the notices it must still hear are offered afresh.
    void onChangedScene();
    // True when the warp was cut short; a warp already past its beginning runs to its end.
    bool tryStopWarp();

private:
    void appendWarpOut();

    std::shared_ptr<WarpData> m_pData;
    std::shared_ptr<WarpDestinationData> m_pDestinationData;
    uidWarpUID m_warpUID;
    std::uint32_t m_sceneID = 0;
    bool m_finishReceived = false;
    bool m_stopped = false;
    std::deque<std::shared_ptr<WarpState>> m_states;
};

} // namespace jqv::warp
