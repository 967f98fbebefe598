#pragma once

#include "network/NetworkObject.h"
#include "protocol/login_social_field/e_AppReviewResult.h"

namespace jqv {

// The result of posting an application review.
class RpcAppReviewPost_Response : public NetworkObject {
public:
    // Autoreleased.
    static RpcAppReviewPost_Response* create()
    {
        return engine::finishCreate(new RpcAppReviewPost_Response(), true);
    }

    GmClProto::e_AppReviewResult eResult;

private:
    RpcAppReviewPost_Response() = default;
};

} // namespace jqv
