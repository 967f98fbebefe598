#pragma once

#include "item/pvp/PvPEquipmentSetData.h"
#include "item/pvp/PvPEquipmentSetDataID.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace jqv {
class GetPvPEquipments_Response;
class StorePvPEquipments_Response;
} // namespace jqv

namespace jqv::schedule {
class Injector;
} // namespace jqv::schedule

namespace jqv::item {

// The PvP set table's sender and receiver. Requests wait in a queue that one per-frame pump sends;
// answers come as network receive events 17 (store) and 18 (get). Every open request ends within
// `kAnswerTimeoutSeconds`: an unanswered one ends as failed and its late answer is dropped.
class PvPEquipmentSetNetworkClient {
public:
    using Callback = std::function<void(bool succeeded, const PvPEquipmentSetData& data)>;

    static constexpr int kUpdatePriority = 100;
    static constexpr double kAnswerTimeoutSeconds = 15.0;
    // The protocol's list maximum of a set's weapons.
    static constexpr std::size_t kMaxWeapons = 50;

    enum class RequestKind { Get, Store };

    // One request, shared between its queued closure and the table of open requests.
    struct RequestData {
        RequestKind m_kind = RequestKind::Get;
        // The id asked for by a get, kept apart from the answer's fields.
        PvPEquipmentSetDataID m_requestedID;
        PvPEquipmentSetData m_data;
        double m_deadline = 0.0;
    };

    PvPEquipmentSetNetworkClient(Callback storeCallback, Callback getCallback);
    PvPEquipmentSetNetworkClient(const PvPEquipmentSetNetworkClient&) = delete;
    PvPEquipmentSetNetworkClient& operator=(const PvPEquipmentSetNetworkClient&) = delete;
    ~PvPEquipmentSetNetworkClient();

    void requestGet(PvPEquipmentSetDataID id);
    void requestStore(const PvPEquipmentSetData& data);
    // Runs `closure` at the next pump, after the closures queued before it.
    void queue(std::function<void()> closure);

    // true while a get of some set is awaited, false otherwise.
    bool isLoading() const { return !m_loadingIDs.empty(); }
    std::size_t getOpenRequestCount() const { return m_requestTable.size(); }

    void receiveGetResponse(const GetPvPEquipments_Response& answer);
    void receiveStoreResponse(const StorePvPEquipments_Response& answer);

private:
    void attachObserver();
    void detachObserver();
    void attachUpdater();
    void detachUpdater();

    void pump();
    void expire();
    void sendGet(const std::shared_ptr<RequestData>& pRequest);
    void sendStore(const std::shared_ptr<RequestData>& pRequest);
    std::uint32_t pushRequest(const std::shared_ptr<RequestData>& pRequest);
    // The open request of that number and kind, removed; empty (and reported) when there is none.
    std::shared_ptr<RequestData> popRequest(std::uint32_t number, RequestKind kind);

    // The last request number sent; numbers are process-wide and never reset.
    static std::uint32_t s_lastRequestNumber;

    Callback m_storeCallback;
    Callback m_getCallback;
    std::shared_ptr<schedule::Injector> m_pUpdater;
    std::vector<std::function<void()>> m_requestQueue;
    std::unordered_map<std::uint32_t, std::shared_ptr<RequestData>> m_requestTable;
    std::unordered_set<PvPEquipmentSetDataID, PvPEquipmentSetDataIDHasher> m_loadingIDs;
    // Numbers ended by the time-out whose answers may still come.
    std::unordered_set<std::uint32_t> m_timedOutNumbers;
    // Expires with the client, so a pump stops when a closure ends the client.
    std::shared_ptr<char> m_pAlive = std::make_shared<char>();
};

} // namespace jqv::item
