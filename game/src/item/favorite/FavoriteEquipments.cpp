/*
 * Holds the player's favorite equipment sets in one shared instance, sums the status a set would
 * give, and sends the requests that store, equip or name a set. A request's callback is kept under
 * its request id before the request goes out; the answer comes back through a receive method to
 * route(), which takes the callback out and runs it. A scheduled check, expire(), feeds a made-up
 * UNKNOWN answer through the same route() when the deadline passes, so a waiting caller hears back
 * either way. Received sets replace the held ones as a whole.
 */
#include "item/favorite/FavoriteEquipments.h"

#include "base/logging/Log.h"
#include "base/utility/CheckedFormat.h"
#include "character/OwnManager.h"
#include "item/EquipmentBuilder.h"
#include "item/ItemAuxiliaryStatusCalculator.h"
#include "item/ItemBox.h"
#include "item/ItemBoxManager.h"
#include "item/ItemJobAbilityAndPassiveSkillEnhancementStatusCalculator.h"
#include "item/ItemOne.h"
#include "item/ItemSrcOne.h"
#include "item/ItemStatusCalculator.h"
#include "item/ItemText.h"
#include "item/job/JobAbilityStatusChangeCalculator.h"
#include "item/job/JobInfoDictionary.h"
#include "item/port/ItemNoticePort.h"
#include "item/status/StatusCalculator.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/item/EquipSetInFavorites_Response.h"
#include "network/item/StoreFavoriteSetName_Response.h"
#include "network/item/StoreSetInFavorites_Response.h"

#include "engine/loop/Director.h"
#include "engine/scheduling/Scheduler.h"
#include "engine/time/Clock.h"
#include "protocol/item_fusion_garage/fav_sets.h"

namespace jqv {
namespace {

using common::gmcl::BasicStatus;

constexpr const char* kTexts = "equipment_texts";
constexpr const char* kDeadlineKey = "FavoriteEquipments::expire";

// Deadlines use the monotonic clock, so a change of the device's date or time neither expires a
// request early nor keeps it waiting. 1500000000 nanoseconds become 1.5.
double monotonicSeconds()
{
    constexpr double kNanosecondsPerSecond = 1e9;
    return static_cast<double>(engine::Clock::current().monotonicNanoseconds()) / kNanosecondsPerSecond;
}

const char* errorTextKey(int result)
{
    switch (result) {
    case GmClProto::fav_result::BAD_REQUEST:
        return "favorite_texts.respons_errors.bad_request";
    case GmClProto::fav_result::FORBIDDEN:
        return "favorite_texts.respons_errors.forbidden";
    case GmClProto::fav_result::NOT_FOUND:
        return "favorite_texts.respons_errors.not_func";
    case GmClProto::fav_result::INTERNAL_SERVER_ERROR:
        return "favorite_texts.respons_errors.internal_server";
    case GmClProto::fav_result::NOT_READY:
        return "favorite_texts.respons_errors.not_ready";
    case GmClProto::fav_result::NO_SPACE_LEFT:
        return "favorite_texts.respons_errors.no_space_left";
    // Codes without a text of their own end here, so a popup has a text key for whatever value
    // arrives.
    default:
        return "favorite_texts.respons_errors.unknown";
    }
}

const char* kindName(FavoriteEquipments::RequestKind kind)
{
    switch (kind) {
    case FavoriteEquipments::RequestKind::StoreSet:
        return "C_GMCL_STORE_SET_IN_FAVORITES";
    case FavoriteEquipments::RequestKind::EquipSet:
        return "C_GMCL_EQUIP_SET_IN_FAVORITES";
    case FavoriteEquipments::RequestKind::StoreName:
        return "C_GMCL_STORE_FAVORITE_SET_NAME";
    }
    // Reached only by a value outside the enumerators. A new RequestKind needs its own case above,
    // or its timeout is logged without a name.
    return "";
}

// The server refuses nothing over the protocol's list maximum; the encoder would, after the callback
// was kept, so such a set is refused before anything is kept.
bool fitsTheProtocol(const GmClProto::fav_set& set)
{
    // The lists are walked by address, so none of them is copied for the check.
    for (const GmClProto::fav_items* pList :
         {&set.items, &set.weapons, &set.auxiliaries, &set.shapes, &set.auxiliaries_for_protectors,
          &set.auxiliaries_for_accessories}) {
        // A list of exactly kMaxItems entries still passes; one more refuses the whole set.
        if (pList->get().size() > FavoriteSet::kMaxItems) {
            log::push(log::Item, log::Error, "[Favorite] list of %zu items over 50 in set %u",
                      pList->get().size(), set.index);
            return false;
        }
    }
    return true;
}

} // namespace

std::unique_ptr<FavoriteEquipments> FavoriteEquipments::s_pInstance;

FavoriteEquipments::~FavoriteEquipments()
{
    // The scheduled check captures this, so it must be removed before the object goes. The guard
    // covers destruction when no Director exists, such as late in shutdown.
    if (engine::Director::hasInstance()) {
        engine::Director::getInstance().getScheduler().unschedule(kDeadlineKey, this);
    }
}

// Creates the object on first use, so a call after terminate() starts again with an empty
// instance.
FavoriteEquipments& FavoriteEquipments::instance()
{
    if (!s_pInstance) {
        s_pInstance.reset(new FavoriteEquipments());
    }
    return *s_pInstance;
}

void FavoriteEquipments::initialize()
{
    // The old instance is destroyed first, which removes its scheduled check and drops its waiting
    // callbacks without running them.
    s_pInstance.reset();
    s_pInstance.reset(new FavoriteEquipments());
}

void FavoriteEquipments::terminate()
{
    s_pInstance.reset();
}

void FavoriteEquipments::receiveFavorites(const GmClProto::fav_result& status, unsigned int maxSize,
                                          const GmClProto::fav_sets& sets)
{
    FavoriteEquipments& self = instance();
    self.m_lastStatus = status;
    self.m_maxSize = maxSize;
    // References handed out earlier by getSet() end here.
    self.m_sets.clear();
    for (const GmClProto::fav_set& set : sets.get()) {
        self.m_sets.emplace_back(set);
    }
}

GmClProto::fav_result FavoriteEquipments::getLastStatus()
{
    return instance().m_lastStatus;
}

unsigned int FavoriteEquipments::getSize()
{
    return static_cast<unsigned int>(instance().m_sets.size());
}

unsigned int FavoriteEquipments::getMaxSize()
{
    return instance().m_maxSize;
}

const FavoriteSet& FavoriteEquipments::getSet(unsigned int slot)
{
    for (const FavoriteSet& set : instance().m_sets) {
        // The sign is tested before the cast, because a slot of -1 would otherwise turn into
        // 4294967295 and match a request for that number.
        if (set.slot >= 0 && static_cast<unsigned int>(set.slot) == slot) {
            return set;
        }
    }
    // An unknown slot gives the shared empty set rather than an error, so the caller can use the
    // reference without a null check.
    return FavoriteSet::s_empty;
}

// Replaces the held set with the same slot or appends a new one. This changes only the local copy:
// nothing is sent, and the maximum size is not consulted.
void FavoriteEquipments::setSet(const FavoriteSet& set)
{
    for (FavoriteSet& held : instance().m_sets) {
        if (held.slot == set.slot) {
            held = set;
            return;
        }
    }
    instance().m_sets.push_back(set);
}

std::string FavoriteEquipments::createSetName(unsigned int slot)
{
    const std::string format = item::getLocalizedText(kTexts, "favorite_texts.name");
    // The format comes from the localized texts, so it is checked to take exactly one number
    // before it is used.
    const checked_format::Result name =
        checked_format::formatSignature(format, {static_cast<std::int32_t>(slot)});
    if (!name.accepted) {
        // The flag is static, so a bad text is logged once per process and not each time a name is
        // built.
        static bool s_logged = false;
        if (!s_logged) {
            s_logged = true;
            log::push(log::Item, log::Error, "[Favorite] default set name is no format of one number: %s",
                      format.c_str());
        }
    }
    return name.text;
}

// Looks up each uid in the boxes of s_equipCheckBoxTypes, in that order, and adds the calculated
// status of the item found. A uid found in no box adds nothing, and one listed twice counts twice.
BasicStatus FavoriteEquipments::sumStatusInBox(const std::vector<uidItemUID>& uids,
                                               const ItemStatusCalculator& calculator)
{
    BasicStatus total;
    for (const uidItemUID& uid : uids) {
        for (const e_ItemBoxType type : s_equipCheckBoxTypes) {
            const ItemBox* pBox = ItemBoxManager::getItemBox(type);
            const ItemOne* pItem = pBox ? pBox->findItem(uid) : nullptr;
            if (pItem == nullptr) {
                continue;
            }
            // An item without src contributes an empty base status and category 0, but its own
            // status, cores and enhancements still go into the calculation.
            const BasicStatus base = pItem->src ? pItem->src->baseStatus : BasicStatus();
            const item::category::ID category = pItem->src ? pItem->src->category : 0;
            total +=
                calculator.calculate(base, pItem->getStatus(), pItem->coreInfo, pItem->getAuxiliaryRatio(),
                                     pItem->getPassiveSkillStatusEnhancement(), category);
            // Stops at the first box holding the item, so one that is present in two boxes is not
            // added twice.
            break;
        }
    }
    return total;
}

// Starts from the job's status and adds the equipment on top. Weapons and protectors go through
// the calculator made for the set's job, while the three auxiliary lists share the auxiliary
// calculator; a list passed to the other one would be summed by different rules.
BasicStatus FavoriteEquipments::calculatorStatus(const FavoriteSet& set)
{
    BasicStatus status;
    if (set.empty()) {
        return status;
    }
    // Before the OwnManager is initialized, the enhancement is asked for character id 0.
    const std::uint64_t cuid = OwnManager::isInitialized() ? OwnManager::getInstance()->getLoginCUID() : 0;
    common::gmcl::CharacterStatusParameter parameter;
    parameter.jobAbilityEnhancement =
        JobAbilityStatusChangeCalculator::calcCharacterStatusEnhancement(cuid, set.job);
    // A job missing from the dictionary leaves the character part empty; the items below are still
    // added.
    if (const JobInfo* pRecord = JobInfoDictionary::find(set.job)) {
        status = common::gmcl::StatusCalculator::calcCharacterStatus(pRecord->getBaseStatus(), parameter);
    }
    const ItemJobAbilityAndPassiveSkillEnhancementStatusCalculator jobCalculator(set.job);
    status += sumStatusInBox(set.weapons, jobCalculator);
    status += sumStatusInBox(set.protectors, jobCalculator);
    const ItemAuxiliaryStatusCalculator auxiliaryCalculator;
    status += sumStatusInBox(set.auxiliaries, auxiliaryCalculator);
    status += sumStatusInBox(set.auxiliariesForProtectors, auxiliaryCalculator);
    status += sumStatusInBox(set.auxiliariesForAccessories, auxiliaryCalculator);
    return status;
}

BasicStatus FavoriteEquipments::calculatorStatus(unsigned int slot)
{
    return calculatorStatus(getSet(slot));
}

void FavoriteEquipments::popupError(const GmClProto::fav_result& result)
{
    FeaturePorts::get<ItemNoticePort>().popUpWithOkButton(
        item::getLocalizedText(kTexts, errorTextKey(result.value)));
}

// Stores the callback with its kind and deadline, and returns false only when there is no
// connection. True does not mean a new entry: emplace leaves one already held under the same id in
// place. The kind is kept because expire() must later build an answer of the matching class.
bool FavoriteEquipments::keep(std::uint32_t requestId, RequestKind kind, const Callback& callback)
{
    if (NetworkManager::getGmCl() == nullptr) {
        return false;
    }
    const bool stored =
        m_requestCallbacks
            .emplace(requestId, PendingRequest{callback, kind, monotonicSeconds() + kAnswerTimeoutSeconds})
            .second;
    if (stored) {
        watchDeadlines();
    }
    return true;
}

void FavoriteEquipments::watchDeadlines()
{
    // Without a Director nothing checks the deadlines, and an entry then stays until its answer
    // arrives.
    if (!engine::Director::hasInstance()) {
        return;
    }
    engine::Scheduler& scheduler = engine::Director::getInstance().getScheduler();
    // One check serves all waiting requests, so it is scheduled only if it is not running yet.
    // expire() removes it once nothing waits, and the next kept request brings it back.
    if (!scheduler.isScheduled(kDeadlineKey, this)) {
        scheduler.schedule([this](float) { expire(); }, this, 0.0F, false, kDeadlineKey);
    }
}

bool FavoriteEquipments::requestGmClStoreSetInFavorites(std::uint32_t requestId,
                                                        const GmClProto::fav_set& set,
                                                        const Callback& callback)
{
    // The order matters: keep() comes last, so a set refused for its size leaves no entry behind
    // that would later expire and show an error. Returning false means nothing was sent and the
    // callback will not run.
    if (NetworkManager::getGmCl() == nullptr || !fitsTheProtocol(set) ||
        !instance().keep(requestId, RequestKind::StoreSet, callback)) {
        return false;
    }
    NetworkManager::getGmCl()->C_GMCL_STORE_SET_IN_FAVORITES(requestId, set.index, set);
    return true;
}

bool FavoriteEquipments::requestGmClEquipSetInFavorites(std::uint32_t requestId, unsigned int slot,
                                                        const Callback& callback)
{
    // keep() returns false without a connection, which is why the contract is used below without
    // another check. Keeping comes before sending, so the answer finds its callback.
    if (!instance().keep(requestId, RequestKind::EquipSet, callback)) {
        return false;
    }
    NetworkManager::getGmCl()->C_GMCL_EQUIP_SET_IN_FAVORITES(requestId, slot);
    return true;
}

bool FavoriteEquipments::requestGmClStoreFavoriteSetName(std::uint32_t requestId, unsigned int slot,
                                                         const std::string& name, const Callback& callback)
{
    GmClContract* pContract = NetworkManager::getGmCl();
    if (pContract == nullptr) {
        return false;
    }
    // The callback is optional here. Without one no entry and no deadline exist, so a lost answer
    // passes unnoticed, but an error answer still shows its popup in route().
    if (callback) {
        instance().keep(requestId, RequestKind::StoreName, callback);
    }
    pContract->C_GMCL_STORE_FAVORITE_SET_NAME(requestId, slot, name.c_str());
    return true;
}

// Takes both real answers and those made by expire(). An error status shows the popup even when no
// callback waits, while a successful answer with an unknown id, such as one arriving after its
// timeout, is dropped silently.
void FavoriteEquipments::route(std::uint32_t requestId, const GmClProto::fav_result& status,
                               NetworkObject* pObject)
{
    const auto found = m_requestCallbacks.find(requestId);
    if (status.value != GmClProto::fav_result::OK) {
        popupError(status);
    }
    if (found == m_requestCallbacks.end()) {
        return;
    }
    // The callback is moved out and its entry erased before the call, so it may send a new
    // request, even under the same id, without touching an entry in use.
    const Callback callback = std::move(found->second.callback);
    m_requestCallbacks.erase(found);
    if (callback) {
        callback(pObject);
    }
}

void FavoriteEquipments::logUnexpectedAnswer(const NetworkObject* pObject)
{
    log::push(log::Item, log::Warning, "[Favorite] answer %s, not handed on",
              pObject ? "of another class" : "missing");
}

// Reads requestId and status from the concrete class, as each answer type has its own members of
// those names; route() then needs only the base pointer.
template <class Answer> void FavoriteEquipments::routeAnswer(Answer& answer)
{
    instance().route(answer.requestId, answer.status, &answer);
}

void FavoriteEquipments::receiveGmClStoreSetInFavorites(NetworkObject* pObject)
{
    answeredAs<StoreSetInFavorites_Response>(routeAnswer<StoreSetInFavorites_Response>)(pObject);
}

void FavoriteEquipments::receiveGmClEquipSetInFavorites(NetworkObject* pObject)
{
    answeredAs<EquipSetInFavorites_Response>(routeAnswer<EquipSetInFavorites_Response>)(pObject);
}

void FavoriteEquipments::receiveGmClStoreFavoriteSetName(NetworkObject* pObject)
{
    answeredAs<StoreFavoriteSetName_Response>(routeAnswer<StoreFavoriteSetName_Response>)(pObject);
}

// Gives the live map, not a copy: its entries vanish as answers arrive or deadlines pass.
const FavoriteEquipments::RequestCallbacks& FavoriteEquipments::getRequestCallback()
{
    return instance().m_requestCallbacks;
}

// Answers each overdue request with an object of the class its callback expects, so a callback
// handles a timeout like any other failed answer. The UNKNOWN status is not OK, so route() also
// shows the error popup.
void FavoriteEquipments::expire()
{
    const double now = monotonicSeconds();
    // Ids are collected first because route() erases entries and callbacks may add new ones,
    // either of which would disturb a loop over the map itself.
    std::vector<std::pair<std::uint32_t, RequestKind>> expired;
    for (const auto& [requestId, pending] : m_requestCallbacks) {
        // The deadline itself already counts as overdue: a request kept at 100.0 expires on the
        // first check at or after 100.0 plus kAnswerTimeoutSeconds.
        if (now >= pending.deadline) {
            expired.emplace_back(requestId, pending.kind);
        }
    }
    for (const auto& [requestId, kind] : expired) {
        log::push(log::Item, log::Warning, "[Favorite] %s %u unanswered: answered as UNKNOWN", kindName(kind),
                  requestId);
        const GmClProto::fav_result unknown(GmClProto::fav_result::UNKNOWN);
        switch (kind) {
        case RequestKind::StoreSet: {
            StoreSetInFavorites_Response* pAnswer = StoreSetInFavorites_Response::create();
            pAnswer->requestId = requestId;
            pAnswer->status = unknown;
            route(requestId, unknown, pAnswer);
            break;
        }
        case RequestKind::EquipSet: {
            EquipSetInFavorites_Response* pAnswer = EquipSetInFavorites_Response::create();
            pAnswer->requestId = requestId;
            pAnswer->status = unknown;
            route(requestId, unknown, pAnswer);
            break;
        }
        case RequestKind::StoreName: {
            StoreFavoriteSetName_Response* pAnswer = StoreFavoriteSetName_Response::create();
            pAnswer->requestId = requestId;
            pAnswer->status = unknown;
            route(requestId, unknown, pAnswer);
            break;
        }
        }
    }
    // Tested after the callbacks have run, so a request sent by one of them keeps the check alive.
    if (m_requestCallbacks.empty() && engine::Director::hasInstance()) {
        engine::Director::getInstance().getScheduler().unschedule(kDeadlineKey, this);
    }
}

} // namespace jqv
