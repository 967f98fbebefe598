// Arbitrary bytes as a sequence of steps against both garage copies behind their ports: a received
// message of the game protocol through the dispatcher into the game's real session, a sync of
// either garage, move requests of either garage, frames, or the disconnection event; a working box,
// an item list and the move callbacks watch what the copies do.
#include "base/schedule/Synchronizer.h"
#include "garage/GarageLimits.h"
#include "garage/GarageManager.h"
#include "garage/GarageRpcOperation.h"
#include "garage/WorkingGarageItemBox.h"
#include "garage/WorkingGarageItemOne.h"
#include "garage/accomplished/AccomplishedItemGarage.h"
#include "garage/accomplished/ItemList.h"
#include "network/NetworkManager.h"
#include "network/NetworkSession.h"

#include "engine/testing/Harness.h"
#include "fuzz/support/ReceivedProcedure.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>

namespace {

// A step's first byte modulo kStepCount picks one of these, so their order is part of the input
// format: byte 9 gives 9 % 7 = 2, SyncAccomplished. Reordering them changes what an existing input
// does.
enum Step : std::uint8_t {
    Receive,
    SyncGarage,
    SyncAccomplished,
    MoveGarage,
    MoveAccomplished,
    Frames,
    Disconnect
};
// Must equal the number of Step values. Smaller, and the last steps are never reached; larger, and
// some bytes pick a value without a case.
constexpr std::uint8_t kStepCount = 7;

// How often each move callback was answered, by the order it was made in.
std::map<unsigned, int> s_answers;
// Runs on from input to input while s_answers is cleared after each, so a later input's requests
// don't share numbers with earlier ones.
unsigned s_requests = 0;

// Returns a value only so that a static local can run it once.
bool wireGarages()
{
    jqv::schedule::Synchronizer::initialize();
    jqv::garage::GarageManager::initialize();
    jqv::accomplished_item_garage::initialize();
    return true;
}

void check(bool holds)
{
    if (!holds) {
        std::abort();
    }
}

// Runs after every step. A row's key holds the item ID in the upper 32 bits and the level cap step
// in the lower, so item 5 at step 2 is 0x500000002. The insert fails on a key already there, which
// aborts when two rows show the same item at the same step.
void checkCopies(const jqv::garage::WorkingGarageItemBox& box,
                 const jqv::accomplished_item_garage::ItemList& list)
{
    const unsigned state = jqv::garage::GarageManager::getInstance()->getState();
    check(state >= 1 && state <= 3);
    const unsigned accomplishedState = jqv::accomplished_item_garage::Garage().getState();
    check(accomplishedState >= 1 && accomplishedState <= 3);
    check(jqv::garage::GarageManager::getInstance()->getUniqueItemCount() <= jqv::garage::kMaxGarageKinds);
    std::set<std::uint64_t> keys;
    for (const auto& pRow : box.selectItems()) {
        check(keys.insert(std::uint64_t{pRow->id.getItemID().getValue()} << 32U | pRow->id.getLevelCapStep())
                  .second);
    }
    keys.clear();
    for (const auto& pEntry : list.selectItems()) {
        check(keys.insert(std::uint64_t{pEntry->id.getItemID().getValue()} << 32U |
                          pEntry->id.getLevelCapStep())
                  .second);
    }
    // Between steps a callback may still be waiting, so 0 is as good as 1 here; the demand for
    // exactly one answer comes after the last frames.
    for (const auto& [request, count] : s_answers) {
        check(count <= 1);
    }
}

// The count is a body byte, 0 to 255, so empty requests occur, and since every uid is 1, any count
// above one is a list of duplicates.
void move(bool accomplishedGarage, std::size_t count)
{
    const unsigned request = s_requests++;
    // Set before the request goes out, so that a callback run during the call is counted instead
    // of being overwritten with 0.
    s_answers[request] = 0;
    const std::vector<jqv::uidItemUID> uids(count, 1);
    if (accomplishedGarage) {
        jqv::accomplished_item_garage::Garage().getRpcOperation().requestMoveToGarage(
            uids, [request](const auto&) { ++s_answers[request]; });
        return;
    }
    jqv::garage::GarageRpcOperation::getInstance()->requestMoveToGarage(
        uids, [request](engine::Ref*) { ++s_answers[request]; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // These three are built once, in this order, and shared by all inputs; the box and the list
    // below are new for each.
    static engine::testing::Harness harness;
    static jqv::NetworkSession session(nullptr);
    static const bool s_wired = wireGarages();
    (void)s_wired;
    jqv::garage::WorkingGarageItemBox box;
    jqv::accomplished_item_garage::ItemList list;
    std::size_t at = 0;
    while (at + 3 <= size) {
        const auto step = static_cast<Step>(data[at] % kStepCount);
        // The length is little-endian and cut to the bytes left: 0x10 0x01 asks for 272, but with
        // 20 left the body is 20. The loop condition guarantees the three header bytes, so the
        // subtraction cannot wrap.
        const std::size_t length =
            std::min<std::size_t>(data[at + 1] | (std::size_t{data[at + 2]} << 8U), size - at - 3);
        const std::uint8_t* pBody = data + at + 3;
        at += 3 + length;
        const std::uint8_t first = length > 0 ? pBody[0] : 0;
        switch (step) {
        case Receive:
            if (!fuzzsupport::isWarp(pBody, length)) {
                fuzzsupport::dispatch(session, pBody, length);
            }
            break;
        case SyncGarage:
            jqv::garage::GarageManager::getInstance()->syncItemListWithServer();
            break;
        case SyncAccomplished:
            jqv::accomplished_item_garage::Garage().syncItemListWithServer();
            break;
        case MoveGarage:
            move(false, first);
            break;
        case MoveAccomplished:
            move(true, first);
            break;
        case Frames:
            // Between 1 and 8 frames; an empty body gives 1.
            harness.step(1 + first % 8);
            break;
        case Disconnect:
            jqv::NetworkManager::getInstance()->disconnectedFromServer();
            break;
        }
        checkCopies(box, list);
    }
    // Refused requests are answered on the next frame.
    harness.step(2);
    checkCopies(box, list);
    // After the two frames above no request may still be waiting: 0 is a lost callback, 2 a
    // repeated one.
    for (const auto& [request, count] : s_answers) {
        check(count == 1);
    }
    s_answers.clear();
    return 0;
}
