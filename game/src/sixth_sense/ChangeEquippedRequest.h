#pragma once

#include "sixth_sense/AnsweredQuery.h"
#include "sixth_sense/ScheduledUpdate.h"

#include "network/fusion/ChangeEquippedSixthSenses_Response.h"

#include <boost/signals2/connection.hpp>

#include <functional>
#include <memory>

namespace jqv::sixth_sense {

// Asks the server to change the equipped sixth sense of a region and records a success in the model.
// An answer that does not come within kAnswerTimeoutSeconds, or a disconnection, fails it.
class ChangeEquippedRequest : public std::enable_shared_from_this<ChangeEquippedRequest> {
public:
    using Callback = std::function<void(const std::shared_ptr<ChangeEquippedRequest>&)>;

    // The callback runs once with the request, at once when there is no connection.
    static std::shared_ptr<ChangeEquippedRequest> requestAsync(ID&& id, EquippedRegion region,
                                                               Callback&& callback);

    ChangeEquippedRequest(ID id, EquippedRegion region, Callback&& callback);
    ~ChangeEquippedRequest();
    ChangeEquippedRequest(const ChangeEquippedRequest&) = delete;
    ChangeEquippedRequest& operator=(const ChangeEquippedRequest&) = delete;

    ID getId() const { return m_id; }
    EquippedRegion getRegion() const { return m_region; }
    ResultStatus getStatus() const { return m_status; }
    std::uint32_t getRequestId() const { return m_requestId; }

private:
    class Query : public AnsweredQuery<ChangeEquippedSixthSenses_Response> {
    public:
        explicit Query(std::uint32_t requestId);

    private:
        void receiveAnswer(const ChangeEquippedSixthSenses_Response& answer) override;
    };

    void send();
    void complete();
    void update();

    ID m_id;
    EquippedRegion m_region;
    Callback m_callback;
    ResultStatus m_status = ResultStatus::None;
    std::uint32_t m_requestId = 0;
    std::unique_ptr<Query> m_pQuery;
    std::unique_ptr<ScheduledUpdate> m_pUpdate;
    boost::signals2::scoped_connection m_disconnection;
};

// Stores a successful change as the model's equipped id of its region.
void receiveChangeEquippedRequest(const ChangeEquippedRequest& request);

} // namespace jqv::sixth_sense
