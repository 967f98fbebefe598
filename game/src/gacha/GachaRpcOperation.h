#pragma once

#include "base/event/Delegate.h"
#include "base/event/Event.h"

#include "protocol/common/e_VarnisaClientType.h"

#include <boost/signals2/connection.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace jqv {

class BoxGachaItemList_Response;
class Gacha2LotResult_Response;

// The gacha request singleton: one first-in first-out queue of callbacks per request kind, each answer
// going to the oldest waiting callback of its kind, and the draw-result event raised with every draw
// result before its callback runs. Answers are matched by order alone: the game server answers the
// requests of one kind in the order they were sent. A lost connection empties both queues, since the
// server answers nothing of it. Main thread only.
class GachaRpcOperation {
public:
    using DrawCallback = std::function<void(Gacha2LotResult_Response*)>;
    using BoxItemListCallback = std::function<void(BoxGachaItemList_Response*)>;
    using DrawResultDelegate = event::Delegate<void(Gacha2LotResult_Response*)>;

    virtual ~GachaRpcOperation();

    // Creates the singleton unless it exists and puts it behind the network's gacha port.
    static void initialize();
    static void terminate();
    static GachaRpcOperation* getInstance();
    // The serial the next sent box item-list request carries.
    static std::uint32_t getRequestSerial();

    // Each request is true when its callback was queued and the request sent, false without a
    // game-server connection (nothing queued, nothing sent).
    [[nodiscard]] bool requestDraw(int gachaID, int count, DrawCallback callback);
    [[nodiscard]] bool requestDraw(int gachaID, int count, std::string openID,
                                   const GmClProto::e_VarnisaClientType& clientType, std::string accessToken,
                                   DrawCallback callback);
    [[nodiscard]] bool requestBoxGachaItemList(std::uint32_t gachaID, BoxItemListCallback callback);

    void receiveGachaLotResult(Gacha2LotResult_Response* pResult);
    void receiveBoxGachaItemList(BoxGachaItemList_Response* pAnswer);

    // Drops every waiting callback: at the relogin and when the connection is lost.
    void reset();

    std::size_t getWaitingDrawCount() const { return m_drawCallbacks.size(); }
    std::size_t getWaitingBoxItemListCount() const { return m_boxItemListCallbacks.size(); }

    event::Event<DrawResultDelegate> drawResultEvent{m_drawResult};

private:
    GachaRpcOperation();

    static std::unique_ptr<GachaRpcOperation> s_pInstance;

    std::deque<DrawCallback> m_drawCallbacks;
    std::deque<BoxItemListCallback> m_boxItemListCallbacks;
    // Raised by every reset, so that a callback that resets the queues removes no later entry.
    unsigned m_generation = 0;
    DrawResultDelegate m_drawResult;
    boost::signals2::scoped_connection m_disconnection;
};

} // namespace jqv
