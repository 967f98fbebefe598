/*
 * Passes the server's answers and notices about item fusion, sixth senses and the two item garages
 * on to the game. Answers carry the request id of the call they belong to, which is copied through
 * so the asker can find its own; notices have none. Fusion and sixth-sense answers mostly become
 * message objects that are dispatched as events, while the two derive answers go to received::keep
 * instead. Garage calls and notices go straight to a feature port. No result is judged here: a
 * failed answer takes the same path as a successful one, and the receiver has to check it.
 */
#include "network/NetworkSession.h"

#include "network/ReceivedMessageSupport.h"
#include "network/ReceivedTypeCodes.h"
#include "network/fusion/ChangeEquippedSixthSenses_Response.h"
#include "network/fusion/CoreCandidates_Response.h"
#include "network/fusion/FusionAbandonResult_Response.h"
#include "network/fusion/FusionDeriveEstimate_Response.h"
#include "network/fusion/FusionEstimate_Response.h"
#include "network/fusion/FusionWriteback_Response.h"
#include "network/fusion/Fusion_Response.h"
#include "network/fusion/GetAvalableSixthSenses_Response.h"
#include "network/fusion/GetSixthSenseStatus_Response.h"
#include "network/fusion/LotCore_Response.h"
#include "network/port/AccomplishedItemGaragePort.h"
#include "network/port/FusionPort.h"
#include "network/port/GaragePort.h"
#include "network/port/SixthSensePort.h"

#include "protocol/common.h"
#include "protocol/item_fusion_garage.h"

namespace jqv {

using received::createWithTypeCode;
using received::dispatch;

namespace {

// Builds the message for both C_GMCL_FUSION_Response and C_GMCL_DERIVE_Response. The two share one
// class, so the type code given by the caller is what tells them apart afterwards. Sending the
// message on is left to the caller, because the two go different ways.
Fusion_Response* createFusionResponse(int typeCode, unsigned requestId,
                                      const GmClProto::fusion_result& status,
                                      const GmClProto::fusion_result_subject& subject,
                                      const GmClProto::fusion_result_detail& detail,
                                      const GmClProto::detailed_item_list& items)
{
    auto* pMessage = createWithTypeCode<Fusion_Response>(typeCode);
    pMessage->requestId = requestId;
    pMessage->status = status;
    pMessage->items = items;
    pMessage->statusSubject = subject;
    pMessage->statusDetail = detail;
    return pMessage;
}

} // namespace

// Two arguments have similar names: detail is the list of estimates and ends up in estimations,
// while status_detail belongs to the status and ends up in statusDetail. The amounts and the list
// are copied whatever the status says, so a receiver should read the status first.
void NetworkSession::C_GMCL_ESTIMATE_FUSION_RESULT_Response(unsigned int request_id,
                                                            ::GmClProto::fusion_result status,
                                                            ::GmClProto::fusion_result_subject status_subject,
                                                            ::GmClProto::fusion_result_detail status_detail,
                                                            unsigned int polo, unsigned int gem,
                                                            ::GmClProto::fusion_estimation_list detail)
{
    logReceivedProcedure(__func__);
    auto* pMessage = createWithTypeCode<FusionEstimate_Response>(kFusionEstimateTypeCode);
    pMessage->requestId = request_id;
    pMessage->status = status;
    pMessage->polo = polo;
    pMessage->gem = gem;
    pMessage->estimations = detail;
    pMessage->statusSubject = status_subject;
    pMessage->statusDetail = status_detail;
    // Written with ReceiveEventType:: because the bare name would mean this method itself, not the
    // event type.
    dispatch(ReceiveEventType::C_GMCL_ESTIMATE_FUSION_RESULT_Response, pMessage);
}

// What the protocol calls detail is here the list of resulting items; createFusionResponse stores
// it as items. The status trio goes in ahead of it, in the order status, subject, detail.
void NetworkSession::C_GMCL_FUSION_Response(unsigned int request_id, ::GmClProto::fusion_result status,
                                            ::GmClProto::fusion_result_subject status_subject,
                                            ::GmClProto::fusion_result_detail status_detail,
                                            ::GmClProto::detailed_item_list detail)
{
    logReceivedProcedure(__func__);
    dispatch(
        ReceiveEventType::C_GMCL_FUSION_Response,
        createFusionResponse(kFusionTypeCode, request_id, status, status_subject, status_detail, detail));
}

// The answer has only the status trio and no items. A receiver that needs the fused item has to
// keep it from the earlier C_GMCL_FUSION_Response and use the request id only to match this answer
// to its own request.
void NetworkSession::C_GMCL_WRITEBACK_FUSION_RESULT_Response(
    unsigned int request_id, ::GmClProto::fusion_result status,
    ::GmClProto::fusion_result_subject status_subject, ::GmClProto::fusion_result_detail status_detail)
{
    logReceivedProcedure(__func__);
    auto* pMessage = createWithTypeCode<FusionWriteback_Response>(kFusionWritebackTypeCode);
    pMessage->requestId = request_id;
    pMessage->status = status;
    pMessage->statusSubject = status_subject;
    pMessage->statusDetail = status_detail;
    dispatch(ReceiveEventType::C_GMCL_WRITEBACK_FUSION_RESULT_Response, pMessage);
}

// Unlike the write-back answer, this one brings items: those the abandoning touched, passed on as
// affectedItems so the receiver can update its own copies.
void NetworkSession::C_GMCL_ABANDON_FUSION_RESULT_Response(unsigned int request_id,
                                                           ::GmClProto::fusion_result status,
                                                           ::GmClProto::fusion_result_subject status_subject,
                                                           ::GmClProto::fusion_result_detail status_detail,
                                                           ::GmClProto::t_arrItemInfoOne affected_items)
{
    logReceivedProcedure(__func__);
    auto* pMessage = createWithTypeCode<FusionAbandonResult_Response>(kFusionAbandonResultTypeCode);
    pMessage->requestId = request_id;
    pMessage->status = status;
    pMessage->statusSubject = status_subject;
    pMessage->statusDetail = status_detail;
    pMessage->affectedItems = affected_items;
    dispatch(ReceiveEventType::C_GMCL_ABANDON_FUSION_RESULT_Response, pMessage);
}

// Index and max are copied as they came, without comparing them or collecting anything between
// calls. Each call gives one message of its own, so if names come in several portions, putting
// them together is up to the receiver.
void NetworkSession::C_GMCL_GET_CORE_CANDIDATES_Response(unsigned int request_id, unsigned int index,
                                                         unsigned int max, ::GmClProto::item_result result,
                                                         ::GmClProto::lotcore_table_t table_type,
                                                         ::GmClProto::core_names names)
{
    logReceivedProcedure(__func__);
    auto* pMessage = CoreCandidates_Response::create();
    pMessage->requestId = request_id;
    pMessage->result = result;
    pMessage->index = index;
    pMessage->max = max;
    pMessage->tableType = table_type;
    pMessage->names = names;
    dispatch(ReceiveEventType::C_GMCL_GET_CORE_CANDIDATES_Response, pMessage);
}

// Goes to FusionPort alone and raises no event, in contrast to C_GMCL_GET_CORE_CANDIDATES_Response
// above. The drawn item is copied even when the result is a failure, so the result decides whether
// the item means anything.
void NetworkSession::C_GMCL_LOT_CORE_Response(unsigned int request_id, ::GmClProto::item_result result,
                                              ::GmClProto::t_ItemInfoOne detail)
{
    logReceivedProcedure(__func__);
    auto* pMessage = LotCore_Response::create();
    pMessage->requestId = request_id;
    pMessage->result = result;
    pMessage->item = detail;
    FeaturePorts::get<FusionPort>().recv(pMessage);
}

// The counterpart of C_GMCL_ESTIMATE_FUSION_RESULT_Response for deriving, with a single estimation
// in place of a list.
void NetworkSession::C_GMCL_ESTIMATE_DERIVE_RESULT_Response(unsigned int request_id,
                                                            ::GmClProto::fusion_result status,
                                                            ::GmClProto::fusion_result_subject status_subject,
                                                            ::GmClProto::fusion_result_detail status_detail,
                                                            unsigned int polo, unsigned int gem,
                                                            ::GmClProto::derive_estimation detail)
{
    logReceivedProcedure(__func__);
    auto* pMessage = createWithTypeCode<FusionDeriveEstimate_Response>(kFusionDeriveEstimateTypeCode);
    pMessage->requestId = request_id;
    pMessage->status = status;
    pMessage->polo = polo;
    pMessage->deriveEstimation = detail;
    pMessage->statusSubject = status_subject;
    pMessage->statusDetail = status_detail;
    // Handed to received::keep, not to dispatch, so no event type is named here and a listener
    // waiting for an event would not be called by this handler.
    received::keep(pMessage);
}

// Uses the same message class as a fusion answer and differs in two points: the type code is
// kDeriveTypeCode, and the message goes to received::keep without an event. Code that handles a
// Fusion_Response must therefore look at the type code to know which of the two it holds.
void NetworkSession::C_GMCL_DERIVE_Response(unsigned int request_id, ::GmClProto::fusion_result status,
                                            ::GmClProto::fusion_result_subject status_subject,
                                            ::GmClProto::fusion_result_detail status_detail,
                                            ::GmClProto::detailed_item_list detail)
{
    logReceivedProcedure(__func__);
    received::keep(
        createFusionResponse(kDeriveTypeCode, request_id, status, status_subject, status_detail, detail));
}

// A notice without a request id, so it can arrive when nothing was asked for. The four
// coefficients and the gem count are handed over together in one call, which lets FusionPort
// replace them as a set.
void NetworkSession::S_GMCL_NOTIFY_FUSION_CAMPAIGN_BONUS(::GmClProto::grow_coef grow,
                                                         ::GmClProto::extend_coef extend,
                                                         ::GmClProto::evolve_coef evolve,
                                                         ::GmClProto::derive_coef derive,
                                                         unsigned int gems_required_to_lotcore)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<FusionPort>().receiveFusionCampaignBonus(grow, extend, evolve, derive,
                                                               gems_required_to_lotcore);
}

void NetworkSession::C_GMCL_LOT_CORE_FOR_GEMS_Response(unsigned int request_id,
                                                       ::GmClProto::item_result result,
                                                       ::GmClProto::t_ItemInfoOne detail)
{
}

void NetworkSession::S_GMCL_NOTIFY_SIXTH_SENSE_LEVEL(::GmClProto::sixth_sense_levels_t list)
{
    logReceivedProcedure(__func__);
    // The port's method says MODIFY where the protocol's says NOTIFY. Searching for the handler's
    // name alone will not lead to it.
    FeaturePorts::get<SixthSensePort>().S_GMCL_MODIFY_SIXTH_SENSE_LEVEL(list);
}

void NetworkSession::S_GMCL_NOTIFY_SIXTH_SENSE_GROUPS(::GmClProto::sixth_sense_group_list list)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<SixthSensePort>().S_GMCL_NOTIFY_SIXTH_SENSE_GROUPS(list);
}

void NetworkSession::S_GMCL_NOTIFY_SIXTH_SENSE_HAND_BONUS_TABLE(
    ::GmClProto::sixth_sense_hand_bonus_table list)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<SixthSensePort>().S_GMCL_NOTIFY_SIXTH_SENSE_HAND_BONUS_TABLE(list);
}

// The port receives the id and the bank only. Its code can rely on neither the result nor the
// active flag, since both end here.
void NetworkSession::S_GMCL_NOTIFY_EQUIPPED_SIXTH_SENSE(::GmClProto::item_result result, bool active,
                                                        unsigned int id, ::GmClProto::sixth_sense_bank bank)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<SixthSensePort>().S_GMCL_NOTIFY_EQUIPPED_SIXTH_SENSE(id, bank);
}

void NetworkSession::C_GMCL_GET_AVAILABLE_SIXTH_SENSES_Response(unsigned int request_id,
                                                                ::GmClProto::item_result result,
                                                                ::GmClProto::sixth_senses_t list)
{
    logReceivedProcedure(__func__);
    auto* pMessage = GetAvalableSixthSenses_Response::create();
    pMessage->requestId = request_id;
    pMessage->result = result;
    // Through set, so an answer over its maximum is refused here and never dispatched.
    pMessage->sixthSenses.set(list.get());
    dispatch(ReceiveEventType::C_GMCL_GET_AVAILABLE_SIXTH_SENSES_Response, pMessage);
}

// Says only whether the change was accepted, not which sixth senses are now equipped. That state
// comes separately, through S_GMCL_NOTIFY_EQUIPPED_SIXTH_SENSE.
void NetworkSession::C_GMCL_CHANGE_EQUIPPED_SIXTH_SENSES_Response(unsigned int request_id,
                                                                  ::GmClProto::item_result result)
{
    logReceivedProcedure(__func__);
    auto* pMessage = ChangeEquippedSixthSenses_Response::create();
    pMessage->requestId = request_id;
    pMessage->result = result;
    dispatch(ReceiveEventType::C_GMCL_CHANGE_EQUIPPED_SIXTH_SENSES_Response, pMessage);
}

void NetworkSession::C_GMCL_GET_SIXTH_SENSE_STATUS_Response(unsigned int request_id,
                                                            ::GmClProto::item_result result,
                                                            ::GmClProto::sixth_sense_status_list status)
{
    logReceivedProcedure(__func__);
    auto* pMessage = GetSixthSenseStatus_Response::create();
    pMessage->requestId = request_id;
    pMessage->result = result;
    // Filled through set like the sixthSenses list above, and before the dispatch for the same
    // reason.
    pMessage->statuses.set(status.get());
    dispatch(ReceiveEventType::C_GMCL_GET_SIXTH_SENSE_STATUS_Response, pMessage);
}

// Four unsigned values in a row, told apart by position alone: first the acceptable unique and
// same-item counts, then the possible ones. The compiler would accept them in any order, so a
// change here has to be checked against the port's own parameter order.
void NetworkSession::S_GMCL_NOTIFY_MAX_GARAGE_SIZE(unsigned int acceptable_unique_item_count,
                                                   unsigned int acceptable_same_item_count,
                                                   unsigned int possible_unique_item_count,
                                                   unsigned int possible_same_item_count)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<GaragePort>().receiveMaxGarageSize(
        acceptable_unique_item_count, acceptable_same_item_count, possible_unique_item_count,
        possible_same_item_count);
}

// Again told apart by position alone: a call with 501, 2, 7 means item 501 at level cap step 2
// with a count of 7, and swapping the last two would still compile. A count of zero is not treated
// specially and reaches the port too.
void NetworkSession::S_GMCL_NOTIFY_GARAGE_MODIFIED(unsigned int item_id, unsigned int level_cap_step,
                                                   unsigned int count)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<GaragePort>().receiveNotifyGarageModified(item_id, level_cap_step, count);
}

// The same notice with the item's data added. It goes to a separate port method, so a change to
// how modifications are handled has to be made for both.
void NetworkSession::S_GMCL_NOTIFY_GARAGE_MODIFIED_WITH_DETAIL(unsigned int item_id,
                                                               unsigned int level_cap_step,
                                                               unsigned int count,
                                                               ::GmClProto::imaginary_item_with_result item)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<GaragePort>().receiveNotifyGarageModifiedWithDetail(item_id, level_cap_step, count,
                                                                          item);
}

// First of the three snapshot answers. It is the one that brings the session id and the number of
// blocks, and neither is kept here, so GaragePort must hold on to them for the fetches and the
// delete that follow.
void NetworkSession::C_GMCL_SYNC_GARAGE_CREATE_SNAPSHOT_Response(unsigned int request_id,
                                                                 ::GmClProto::item_result result,
                                                                 unsigned int session_id,
                                                                 unsigned int block_count)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<GaragePort>().receiveCreateSnapshot(request_id, result, session_id, block_count);
}

// Carries neither the session id nor a block number. The request id is the only thing that ties
// the items to the block that was asked for, so the port has to remember which request went out
// for which block.
void NetworkSession::C_GMCL_SYNC_GARAGE_FETCH_SNAPSHOT_Response(
    unsigned int request_id, ::GmClProto::item_result result, ::GmClProto::imaginary_items_with_result items)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<GaragePort>().receiveFetchSnapshot(request_id, result, items);
}

// Ends the exchange with a bare result. The request id again has to lead back to the snapshot, as
// its session id is not repeated.
void NetworkSession::C_GMCL_SYNC_GARAGE_DELETE_SNAPSHOT_Response(unsigned int request_id,
                                                                 ::GmClProto::item_result result)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<GaragePort>().receiveDeleteSnapshot(request_id, result);
}

// The result type is the plural item_results, handed over together with the list of uids and not
// reduced to one verdict. The port's method is spelled Responce, while the one for moving out is
// spelled Response; both spellings have to match the port.
void NetworkSession::C_GMCL_MOVE_TO_GARAGE_Response(unsigned int request_id, ::GmClProto::item_results result,
                                                    ::GmClProto::item_uids uids)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<GaragePort>().receiveMoveToGarageResponce(request_id, result, uids);
}

void NetworkSession::C_GMCL_MOVE_FROM_GARAGE_Response(unsigned int request_id,
                                                      ::GmClProto::item_results result,
                                                      ::GmClProto::item_uids uids)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<GaragePort>().receiveMoveFromGarageResponse(request_id, result, uids);
}

// The log line is the whole effect: fragments are not joined and GaragePort is not called. Items
// of this same type reach the port through C_GMCL_SYNC_GARAGE_FETCH_SNAPSHOT_Response.
void NetworkSession::C_GMCL_GET_ITEMS_IN_THE_GARAGE_Response(unsigned int request_id,
                                                             unsigned int fragment_index,
                                                             unsigned int fragment_count,
                                                             ::GmClProto::item_result result,
                                                             ::GmClProto::imaginary_items_with_result items)
{
    logReceivedProcedure(__func__);
}

// Same four counts in the same order as S_GMCL_NOTIFY_MAX_GARAGE_SIZE, but for the other port. The
// two garages have separate limits, so sending one notice to the other's port would compile and
// overwrite the wrong ones.
void NetworkSession::S_GMCL_NOTIFY_MAX_ACCOMPLISHED_ITEM_GARAGE_SIZE(
    unsigned int acceptable_unique_item_count, unsigned int acceptable_same_item_count,
    unsigned int possible_unique_item_count, unsigned int possible_same_item_count)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<AccomplishedItemGaragePort>().receiveMaxSize(
        acceptable_unique_item_count, acceptable_same_item_count, possible_unique_item_count,
        possible_same_item_count);
}

// Names one particular item by its uid and says through operation what was done, where the
// ordinary garage's notice gives a count. The port therefore has to act on the operation and
// cannot simply store a number.
void NetworkSession::S_GMCL_NOTIFY_ACCOMPLISHED_ITEM_GARAGE_MODIFIED(
    unsigned int item_id, unsigned int level_cap_step, ::GmClProto::t_ItemUID item_uid,
    ::GmClProto::accomplished_item_garage_operation_t operation)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<AccomplishedItemGaragePort>().receiveNotifyModified(item_id, level_cap_step, item_uid,
                                                                          operation);
}

// Adds the item's data to the uid and the operation. All values are passed on whatever the
// operation is, so it is the port that decides when the data is of use.
void NetworkSession::S_GMCL_NOTIFY_ACCOMPLISHED_ITEM_GARAGE_MODIFIED_WITH_DETAIL(
    unsigned int item_id, unsigned int level_cap_step, ::GmClProto::t_ItemUID item_uid,
    ::GmClProto::accomplished_item_garage_operation_t operation, ::GmClProto::imaginary_item_with_result item)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<AccomplishedItemGaragePort>().receiveNotifyModifiedWithDetail(
        item_id, level_cap_step, item_uid, operation, item);
}

// The accomplished-item garage's create, fetch, delete and move-to answers log their name without
// the "_Response" ending.
void NetworkSession::C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_CREATE_SNAPSHOT_Response(
    unsigned int request_id, ::GmClProto::item_result result, unsigned int session_id,
    unsigned int block_count)
{
    // Being a literal, this text does not follow a rename of the method, as __func__ would. The
    // three handlers below that also use a literal need the same care.
    logReceivedProcedure("C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_CREATE_SNAPSHOT");
    FeaturePorts::get<AccomplishedItemGaragePort>().receiveCreateSnapshot(request_id, result, session_id,
                                                                          block_count);
}

// The items come with uids here, where the ordinary garage's fetch brings them with results. That
// fits the modify notices above, which address a stored item by its uid. As there, no session id
// or block number is repeated.
void NetworkSession::C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_FETCH_SNAPSHOT_Response(
    unsigned int request_id, ::GmClProto::item_result result, ::GmClProto::imaginary_items_with_uids items)
{
    logReceivedProcedure("C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_FETCH_SNAPSHOT");
    FeaturePorts::get<AccomplishedItemGaragePort>().receiveFetchSnapshot(request_id, result, items);
}

void NetworkSession::C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_DELETE_SNAPSHOT_Response(
    unsigned int request_id, ::GmClProto::item_result result)
{
    logReceivedProcedure("C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_DELETE_SNAPSHOT");
    FeaturePorts::get<AccomplishedItemGaragePort>().receiveDeleteSnapshot(request_id, result);
}

// One item_result covers the whole move, whereas C_GMCL_MOVE_TO_GARAGE_Response brings
// item_results. Code shared between the two garages cannot expect a result for each uid here.
void NetworkSession::C_GMCL_MOVE_TO_ACCOMPLISHED_ITEM_GARAGE_Response(unsigned int request_id,
                                                                      ::GmClProto::item_result result,
                                                                      ::GmClProto::item_uids uids)
{
    logReceivedProcedure("C_GMCL_MOVE_TO_ACCOMPLISHED_ITEM_GARAGE");
    FeaturePorts::get<AccomplishedItemGaragePort>().receiveMoveToGarageResponce(request_id, result, uids);
}

void NetworkSession::C_GMCL_MOVE_FROM_ACCOMPLISHED_ITEM_GARAGE_Response(unsigned int request_id,
                                                                        ::GmClProto::item_result result,
                                                                        ::GmClProto::item_uids uids)
{
    // Logged through __func__, so this entry keeps the _Response ending that the move-to answer
    // above leaves out. A log search for both directions has to allow for the two forms.
    logReceivedProcedure(__func__);
    FeaturePorts::get<AccomplishedItemGaragePort>().receiveMoveFromGarageResponse(request_id, result, uids);
}

} // namespace jqv
