#pragma once

#include "item/ItemUID.h"
#include "item/favorite/FavoriteSet.h"
#include "item/status/BasicStatus.h"
#include "network/NetworkObject.h"

#include "protocol/item_fusion_garage/fav_result.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace GmClProto {
class fav_sets;
}

namespace jqv {

class ItemStatusCalculator;

// The favourite equipment sets the server holds, the number of slots it allows and the favourite
// requests waiting for their answers. One process-wide instance; main thread only.
class FavoriteEquipments {
public:
    using Callback = std::function<void(NetworkObject*)>;

    // An unanswered request is answered here with UNKNOWN after this time.
    static constexpr double kAnswerTimeoutSeconds = 15.0;

    enum class RequestKind { StoreSet, EquipSet, StoreName };

    struct PendingRequest {
        Callback callback;
        RequestKind kind = RequestKind::StoreSet;
        double deadline = 0.0;
    };
    using RequestCallbacks = std::unordered_map<std::uint32_t, PendingRequest>;

    FavoriteEquipments(const FavoriteEquipments&) = delete;
    FavoriteEquipments& operator=(const FavoriteEquipments&) = delete;
    ~FavoriteEquipments();

    // Replaces any instance (its sets and pending requests) by a fresh one.
    static void initialize();
    // Destroys the instance; a later use makes a fresh empty one.
    static void terminate();

    // The server's list: status and slot count are kept whatever the status, the sets replaced.
    static void receiveFavorites(const GmClProto::fav_result& status, unsigned int maxSize,
                                 const GmClProto::fav_sets& sets);
    static GmClProto::fav_result getLastStatus();
    // The number of sets held, which can differ from the slot count.
    static unsigned int getSize();
    static unsigned int getMaxSize();
    // The first held set of the slot, or `FavoriteSet::s_empty`.
    static const FavoriteSet& getSet(unsigned int slot);
    // Overwrites the first held set of the set's slot, or appends the set.
    static void setSet(const FavoriteSet& set);
    // "favorite_texts.name" of "equipment_texts" filled with the slot.
    static std::string createSetName(unsigned int slot);

    // The character status the set would give.
    static common::gmcl::BasicStatus calculatorStatus(const FavoriteSet& set);
    static common::gmcl::BasicStatus calculatorStatus(unsigned int slot);
    // The summed status of the owned items of the ids, each found in the first box holding it.
    static common::gmcl::BasicStatus sumStatusInBox(const std::vector<uidItemUID>& uids,
                                                    const ItemStatusCalculator& calculator);
    static void popupError(const GmClProto::fav_result& result);

    // Each sends its procedure and keeps the callback under the number (an entry already there stays).
    // false, with nothing kept or sent, without a game-server contract or with a list over the
    // protocol's maximum.
    static bool requestGmClStoreSetInFavorites(std::uint32_t requestId, const GmClProto::fav_set& set,
                                               const Callback& callback);
    static bool requestGmClEquipSetInFavorites(std::uint32_t requestId, unsigned int slot,
                                               const Callback& callback);
    static bool requestGmClStoreFavoriteSetName(std::uint32_t requestId, unsigned int slot,
                                                const std::string& name, const Callback& callback);

    // A request's callback that takes its answer as `Answer`; an answer of another class is logged and
    // goes no further.
    template <class Answer> static Callback answeredAs(std::function<void(Answer&)> onAnswer)
    {
        return [onAnswer = std::move(onAnswer)](NetworkObject* pObject) {
            if (auto* pAnswer = dynamic_cast<Answer*>(pObject)) {
                onAnswer(*pAnswer);
                return;
            }
            logUnexpectedAnswer(pObject);
        };
    }

    static void receiveGmClStoreSetInFavorites(NetworkObject* pObject);
    static void receiveGmClEquipSetInFavorites(NetworkObject* pObject);
    static void receiveGmClStoreFavoriteSetName(NetworkObject* pObject);

    static const RequestCallbacks& getRequestCallback();

private:
    FavoriteEquipments() = default;

    static FavoriteEquipments& instance();
    static void logUnexpectedAnswer(const NetworkObject* pObject);
    template <class Answer> static void routeAnswer(Answer& answer);
    bool keep(std::uint32_t requestId, RequestKind kind, const Callback& callback);
    // Runs the answer's callback and forgets it; shows the error pop-up of a failed result first.
    void route(std::uint32_t requestId, const GmClProto::fav_result& status, NetworkObject* pObject);
    // Answers every request past its deadline with UNKNOWN.
    void expire();
    void watchDeadlines();

    GmClProto::fav_result m_lastStatus;
    std::vector<FavoriteSet> m_sets;
    unsigned int m_maxSize = 0;
    RequestCallbacks m_requestCallbacks;

    static std::unique_ptr<FavoriteEquipments> s_pInstance;
};

} // namespace jqv
