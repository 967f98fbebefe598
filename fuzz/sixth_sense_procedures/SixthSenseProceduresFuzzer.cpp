// Arbitrary bytes as one received message of the game protocol, through the dispatcher into the
// game's real session with the sixth-sense model behind its port: level, group, hand bonus and
// equipped notices, and the answers of status queries, source batches and equipped changes while
// a list and a change request wait for theirs.
#include "network/NetworkSession.h"
#include "network/port/FeaturePorts.h"
#include "sixth_sense/ChangeEquippedRequest.h"
#include "sixth_sense/List.h"
#include "sixth_sense/SixthSense.h"
#include "sixth_sense/SixthSenseNotices.h"

#include "engine/testing/Harness.h"
#include "fuzz/support/ReceivedProcedure.h"

#include <cstdint>
#include <memory>

namespace {

bool wireSixthSense()
{
    jqv::sixth_sense::initialize();
    jqv::FeaturePorts::install<jqv::SixthSensePort>(std::make_unique<jqv::sixth_sense::SixthSenseNotices>());
    return true;
}

// Keeps the model's sets bounded across runs, and a list and a change request in the queues.
void prepare()
{
    if (jqv::sixth_sense::getItemContainer().getItemSets().size() > 200) {
        jqv::sixth_sense::initialize();
    }
    jqv::sixth_sense::List::create(
        "", jqv::sixth_sense::getItemContainer(), jqv::sixth_sense::getSrcCache(),
        jqv::sixth_sense::getEquippedSixthSense(jqv::sixth_sense::EquippedRegion::Default),
        [](const std::shared_ptr<jqv::sixth_sense::List>& pList) {
            if (pList) {
                for (const auto& item : pList->selectItems()) {
                    (void)item.equipable();
                    (void)item.getAvailableSkillCount();
                }
            }
        });
    jqv::sixth_sense::ChangeEquippedRequest::requestAsync(1, jqv::sixth_sense::EquippedRegion::PvP,
                                                          [](const auto&) {});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (fuzzsupport::isWarp(data, size)) {
        return 0;
    }
    static engine::testing::Harness harness;
    static jqv::NetworkSession session(nullptr);
    static const bool s_wired = wireSixthSense();
    (void)s_wired;
    prepare();
    fuzzsupport::dispatch(session, data, size);
    harness.step(3);
    return 0;
}
