/*
 * Fetches skill details from the game server and shares each answer among all who asked. request
 * queues a listener and sends at most one message per skill at a time; the answer comes in through
 * Session, and receive stores it and dispatches it to the queue. A timer per skill ends a wait
 * that gets no answer. The entries in m_details stay until the table is destroyed, so an owner
 * that goes away first has to call cancel.
 */
#include "item/ItemSkillDetailTable.h"

#include "base/logging/Log.h"
#include "base/utility/StringUtility.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"

#include "engine/loop/Director.h"
#include "protocol/item_fusion_garage.h"

#include <algorithm>
#include <string>

namespace jqv {
namespace {

// One key per skill, such as "ItemSkillDetailTable.answerBound.12", lets an answer stop its own
// timer and leave the others running.
std::string boundKey(std::uint32_t skill)
{
    return "ItemSkillDetailTable.answerBound." + std::to_string(skill);
}

template <class Text> std::string text(const Text& value)
{
    return std::string(value.begin(), value.end());
}

} // namespace

std::unique_ptr<ItemSkillDetailTable> ItemSkillDetailTable::s_pInstance;

ItemSkillDetailTable::~ItemSkillDetailTable()
{
    // The timers capture this as a raw pointer, so they must not outlive the table.
    if (engine::Director::hasInstance()) {
        engine::Director::getInstance().getScheduler().unscheduleAllForTarget(this);
    }
}

void ItemSkillDetailTable::initialize()
{
    // Drops the old entries and their waiting listeners without calling them.
    terminate();
    s_pInstance.reset(new ItemSkillDetailTable());
}

void ItemSkillDetailTable::terminate()
{
    s_pInstance.reset();
}

ItemSkillDetailTable& ItemSkillDetailTable::instance()
{
    if (!s_pInstance) {
        s_pInstance.reset(new ItemSkillDetailTable());
    }
    return *s_pInstance;
}

void ItemSkillDetailTable::request(MultiID skill, void* pOwner, const Callback& callback)
{
    if (!skill.isValid() || pOwner == nullptr) {
        return;
    }
    std::shared_ptr<DetailData>& pData = m_details[skill.getValue()];
    if (!pData) {
        pData = std::make_shared<DetailData>();
    }
    // Queued before the answered test, so that dispatch reaches this listener too.
    pData->listeners.emplace_back(pOwner, callback);
    // A failure sent by the server counts as answered as well: later requests get it at once and
    // nothing is sent again.
    if (pData->answered) {
        dispatch(skill);
        return;
    }
    // The request id is 0 for every skill, since answers are matched by skill id. If the message
    // cannot be sent the listener stays queued, and the next request for this skill tries again.
    if (!pData->requestInFlight && Session::requestSkillDetail(0, static_cast<int>(skill.getValue()))) {
        pData->requestInFlight = true;
        startBound(skill.getValue());
    }
}

void ItemSkillDetailTable::dispatch(MultiID skill)
{
    const auto found = m_details.find(skill.getValue());
    if (found == m_details.end()) {
        return;
    }
    // The data stays alive and the list is taken first, so a callback that asks again is kept.
    const std::shared_ptr<DetailData> pData = found->second;
    std::vector<Listener> listeners;
    listeners.swap(pData->listeners);
    const Result result{pData->success, pData->detail};
    for (const Listener& listener : listeners) {
        if (listener.callback) {
            listener.callback(result);
        }
    }
}

void ItemSkillDetailTable::cancel(const void* pOwner)
{
    for (auto& entry : m_details) {
        std::vector<Listener>& listeners = entry.second->listeners;
        listeners.erase(
            std::remove_if(listeners.begin(), listeners.end(),
                           [pOwner](const Listener& listener) { return listener.pOwner == pOwner; }),
            listeners.end());
    }
}

const ItemSkillDetailTable::DetailData* ItemSkillDetailTable::find(MultiID skill) const
{
    const auto found = m_details.find(skill.getValue());
    return found == m_details.end() ? nullptr : found->second.get();
}

void ItemSkillDetailTable::receive(MultiID skill, bool success, const GmClProto::t_SkillDetail& detail)
{
    // An answer to a skill nobody asked for is dropped. One that comes after the time limit is
    // still stored, because requestInFlight is not tested here.
    const auto found = m_details.find(skill.getValue());
    if (found == m_details.end()) {
        return;
    }
    DetailData& data = *found->second;
    if (success) {
        auto pDetail = std::make_shared<ItemSkillDetail>();
        pDetail->skillID = skill;
        pDetail->name = text(detail.strName);
        pDetail->explain = replaceNewLineString(text(detail.strExplain));
        pDetail->recastTime = detail.iRecastTime;
        pDetail->effectShowKind = detail.iEffectShowKind;
        pDetail->actionType = detail.iActionType;
        pDetail->actionAttribute = detail.iActionAttribute;
        pDetail->element = detail.iElement;
        data.detail = pDetail;
    } else {
        data.detail.reset();
    }
    // The state is complete before dispatch runs, so a callback that requests the same skill finds
    // it answered and sends nothing.
    data.success = success;
    data.answered = true;
    data.requestInFlight = false;
    engine::Director::getInstance().getScheduler().unschedule(boundKey(skill.getValue()), this);
    dispatch(skill);
}

void ItemSkillDetailTable::startBound(std::uint32_t skill)
{
    engine::Director::getInstance().getScheduler().scheduleOnce(
        [this, skill](float) { onAnswerBound(skill); }, this, kAnswerBoundSeconds, boundKey(skill));
}

void ItemSkillDetailTable::onAnswerBound(std::uint32_t skill)
{
    const auto found = m_details.find(skill);
    // The entry may have been answered since the timer was set.
    if (found == m_details.end() || !found->second->requestInFlight) {
        return;
    }
    log::push(log::Item, log::Warning, "[item] no answer to the detail of skill %u in 15 s", skill);
    // Neither answered nor in flight: the waiting parties hear of a failure, the next request sends.
    found->second->requestInFlight = false;
    // The list is taken out after the flag is cleared, so a callback that asks again sends a new
    // request and waits in the new list.
    std::vector<Listener> listeners;
    listeners.swap(found->second->listeners);
    const Result result{false, nullptr};
    for (const Listener& listener : listeners) {
        if (listener.callback) {
            listener.callback(result);
        }
    }
}

bool ItemSkillDetailTable::Session::requestSkillDetail(int requestId, int skillId)
{
    GmClContract* pContract = NetworkManager::getGmCl();
    if (pContract == nullptr) {
        return false;
    }
    pContract->C_GMCL_SKILL_DETAIL_REQ(requestId, skillId);
    return true;
}

void ItemSkillDetailTable::Session::receiveSkillDetailResponse(int /*requestId*/, int skillId, bool success,
                                                               const GmClProto::t_SkillDetail& detail)
{
    // Tests the pointer instead of calling instance(), so an answer after terminate creates no new
    // table.
    if (s_pInstance) {
        s_pInstance->receive(MultiID(static_cast<std::uint32_t>(skillId)), success, detail);
    }
}

} // namespace jqv
