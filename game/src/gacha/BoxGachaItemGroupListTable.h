#pragma once

#include "gacha/BoxGachaItemGroupList.h"

#include <boost/signals2/connection.hpp>

#include <functional>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

namespace jqv {

class BoxGachaItemList_Response;
class Gacha2LotResult_Response;

// The box gachas' item groups, one list per gacha id: a cached list answers at once, a missing one is
// fetched once however many callers wait for it, and every successful draw lowers the cached counts
// before the draw's own callback runs. A lost connection drops the waiting requests, whose answers
// never come. Main thread only.
class BoxGachaItemGroupListTable {
public:
    // An empty pointer when the list could not be had (an answer that was not OK, or no connection).
    using Callback = std::function<void(const std::shared_ptr<BoxGachaItemGroupList>&)>;

    // One sent request and every caller waiting for it, the first caller first.
    struct RequestCallbacks {
        RequestCallbacks(int id, Callback callback) : gachaID(id)
        {
            callbacks.push_back(std::move(callback));
        }

        int gachaID;
        std::vector<Callback> callbacks;
    };

    virtual ~BoxGachaItemGroupListTable();

    // After the gacha request singleton: connects the draw-result slot.
    static void initialize();
    static void terminate();
    static BoxGachaItemGroupListTable* getInstance();
    // Empties the cache and the waiting requests; the draw-result slot stays.
    static void reset();

    void requestList(int gachaID, Callback callback);
    void receiveItemGroupList(BoxGachaItemList_Response* pAnswer);
    void onReceiveGachaLotResult(Gacha2LotResult_Response* pResult);

    std::shared_ptr<BoxGachaItemGroupList> getCachedList(int gachaID) const;
    std::size_t getPendingCount() const { return m_pendingRequests.size(); }

private:
    BoxGachaItemGroupListTable();

    static std::unique_ptr<BoxGachaItemGroupListTable> s_pInstance;

    std::unordered_map<int, std::shared_ptr<BoxGachaItemGroupList>> m_lists;
    std::list<std::shared_ptr<RequestCallbacks>> m_pendingRequests;
    boost::signals2::scoped_connection m_drawResultConnection;
    boost::signals2::scoped_connection m_disconnection;
};

} // namespace jqv
