// Arbitrary bytes as the job web API's two answers: the first byte picks the status code, the rest is
// the body of the "ability/" answer and of one "abilitydetail/%d" answer. Every list stays ordered by
// level and ability id, no list holds job -1 or more than the element cap, and the pending detail
// request hears exactly once.
#include "item/job/JobAbilityAnswer.h"
#include "item/job/JobAbilityDetailTable.h"
#include "item/job/JobAbilitySrcRequest.h"
#include "item/job/JobAbilitySrcTable.h"

#include "engine/base/MainThreadQueue.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using jqv::JobAbilityDetailTable;
using jqv::JobAbilitySrcTable;

void require(bool holds)
{
    if (!holds) {
        std::abort();
    }
}

template <class Ability> bool ordered(const Ability& before, const Ability& after)
{
    return before.level < after.level ||
           (before.level == after.level && before.abilityID.getValue() <= after.abilityID.getValue());
}

void checkSrcTable()
{
    std::size_t total = 0;
    for (const auto& pList : JobAbilitySrcTable::instance().getLists()) {
        require(pList && pList->getJob() != -1);
        const auto& abilities = pList->getAbilities();
        total += abilities.size();
        for (std::size_t at = 1; at < abilities.size(); ++at) {
            require(ordered(*abilities[at - 1], *abilities[at]));
        }
    }
    require(total <= jqv::job_ability_answer::kMaxJobAbilityElements);
}

void checkDetailList(int job)
{
    const jqv::JobAbilityDetailList* pList = JobAbilityDetailTable::getInstance().findJobList(job);
    if (!pList) {
        return;
    }
    const auto& abilities = pList->getAbilities();
    require(abilities.size() <= jqv::job_ability_answer::kMaxJobAbilityElements);
    for (std::size_t at = 1; at < abilities.size(); ++at) {
        require(ordered(abilities[at - 1].src, abilities[at].src));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    // 200 for most first bytes, so that bodies get parsed; the rest spread over other codes.
    const int status = pData[0] < 200 ? 200 : 100 + pData[0] * 2;
    const std::string body(reinterpret_cast<const char*>(pData + 1), size - 1);

    JobAbilitySrcTable::initialize();
    std::make_shared<jqv::JobAbilitySrcRequest>()->callbackWebAPI(status, body);
    checkSrcTable();
    JobAbilitySrcTable::terminate();

    JobAbilityDetailTable::initialize();
    int heard = 0;
    JobAbilityDetailTable::getInstance().requestAbilityDetailInfo(1,
                                                                  [&heard](jqv::ConnectState) { ++heard; });
    require(heard <= 1);
    JobAbilityDetailTable::callbackAbilityDetailInfo(status, body);
    JobAbilityDetailTable::getInstance().sendConnectResult(jqv::ConnectState::Replaced);
    require(heard == 1);
    require(JobAbilityDetailTable::getInstance().findJobList(-1) == nullptr);
    for (int job = 0; job < 8; ++job) {
        checkDetailList(job);
    }
    JobAbilityDetailTable::terminate();
    // No frame runs here, so the refused detail request's completion is dropped with its input.
    engine::MainThreadQueue::instance().clear();
    return 0;
}
