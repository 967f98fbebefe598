// Arbitrary bytes as one received message of the game protocol, through the dispatcher into the
// game's real session with the community managers behind its community port: party
// synchronisations and answers of unknown or repeated numbers, the black list and its answers, and
// the location answers, while a bonus search waits.
#include "community_model/BlackListMgr.h"
#include "community_model/CommunityReceiver.h"
#include "community_model/GpsInfoController.h"
#include "community_model/PartyManager.h"
#include "network/NetworkSession.h"
#include "network/port/FeaturePorts.h"

#include "engine/base/AutoreleasePool.h"
#include "fuzz/support/QuietHarness.h"
#include "fuzz/support/ReceivedProcedure.h"

#include <cstdint>
#include <memory>

namespace {

bool wireCommunity()
{
    jqv::FeaturePorts::install<jqv::CommunityPort>(std::make_unique<jqv::CommunityReceiver>());
    return true;
}

// The managers start every input empty and are emptied after it, so nothing one input kept is there
// for the next.
void clearCommunity()
{
    jqv::PartyManager::getInstance()->terminate();
    jqv::BlackListMgr::getInstance()->terminate();
    jqv::GpsInfoController::clear();
    engine::AutoreleasePool::getInstance().clear();
}

// Without a connection the search fails on the next frame; an answer within the frame finds it.
void keepASearchWaiting()
{
    jqv::GpsInfoController::requestSearchLocationBonus(1, [](jqv::GpsSearchLocationBonus_Response*) {});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (fuzzsupport::isWarp(data, size)) {
        return 0;
    }
    static fuzzsupport::QuietHarness harness;
    static jqv::NetworkSession session(nullptr);
    static const bool s_wired = wireCommunity();
    (void)s_wired;
    keepASearchWaiting();
    fuzzsupport::dispatch(session, data, size);
    harness.step();
    clearCommunity();
    return 0;
}
