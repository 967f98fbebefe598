#pragma once

#include "base/utility/MultiID.h"
#include "item/ItemOne.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace jqv {

class GetItems_Response;

// The converted imaginary items by master id, with a queue of requests served 20 ids a round.
class ImaginaryItemCache {
public:
    using Items = std::vector<std::shared_ptr<ItemOne>>;
    using Callback = std::function<void(const Items&)>;

    static constexpr unsigned kIdsPerRound = 20;
    // A round without an answer (or one that cannot be sent) completes as an answer without items.
    static constexpr float kAnswerBoundSeconds = 15.0F;

    ImaginaryItemCache() = default;
    ImaginaryItemCache(const ImaginaryItemCache&) = delete;
    ImaginaryItemCache& operator=(const ImaginaryItemCache&) = delete;
    virtual ~ImaginaryItemCache();

    static void initialize();
    static void terminate();
    static ImaginaryItemCache* getInstance();

    void reset();
    // true when every id is cached (also for none), false otherwise.
    bool isCachedItems(const std::vector<MultiID>& ids) const;
    void getNonCachedItemIDs(const std::vector<MultiID>& ids, std::vector<MultiID>& out, unsigned max) const;
    void getCachedItems(const std::vector<MultiID>& ids, Items& out) const;
    void requestItem(const std::vector<MultiID>& ids, Callback callback);
    void execRequest();
    void requestGetImaginaryItems(const std::vector<MultiID>& ids);
    void receiveItem(GetItems_Response* pResponse);
    std::uint32_t getRequestID() const { return m_requestID; }

private:
    struct Request {
        std::vector<MultiID> ids;
        Callback callback;
    };

    void startBound();
    void cancelBound();
    void onAnswerBound();
    void takeAnswer(const GetItems_Response* pResponse);

    std::map<MultiID, std::shared_ptr<ItemOne>> m_items;
    std::deque<std::shared_ptr<Request>> m_requests;
    std::uint32_t m_requestID = 0;
    std::vector<MultiID> m_requestedIDs;

    static std::unique_ptr<ImaginaryItemCache> s_pInstance;
};

} // namespace jqv
