/*
 * Answers the client's two gift requests from a list of gifts kept in memory. Gifts enter the list
 * through send, which the constructor also uses for the first one; a page request copies the list
 * out, and an accept request empties it and hands the contents to the equipment world and the
 * character's record. The list and the id counter are shared under one mutex, which is held only
 * while they are touched and not while anything is sent to the client.
 */
#include "localworld/GiftWorld.h"

#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"

#include "localworld/Procedure.h"
#include "testing/peer/GameProcedureReader.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace vardel::localworld {

namespace {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

// Received on 2026-01-01 and kept until 2036-01-01 (UTC), so that the page's picture never changes.
constexpr int kReceived = 1767225600;
constexpr int kExpires = 2082758400;

// Fills in only what is particular to this gift; the uid, the receive kind and the times are set
// by send.
GmClProto::t_GiftInfo staffGift()
{
    GmClProto::t_GiftInfo gift;
    gift.strSenderName = "Staff";
    gift.strTitle = "Welcome, hunter";
    gift.strMessage = "Something for your first hunt.";
    gift.iMoney = GiftWorld::kGiftMoney;
    gift.giftIconID = GiftWorld::kMoneyIcon;
    gift.giftType = GmClProto::e_GmClGiftType::E_GMCL_GIFT_TYPE_SYSTEM;
    return gift;
}

GmClProto::t_GiftAcceptInfo acceptance(const GmClProto::t_GiftInfo& gift)
{
    GmClProto::t_GiftAcceptInfo accepted;
    accepted.giftUID = gift.giftUID;
    accepted.giftReceiveKind = gift.giftReceiveKind;
    return accepted;
}

} // namespace

GiftWorld::GiftWorld(std::shared_ptr<EquipmentWorld> pItems, std::shared_ptr<OwnRecord> pRecord)
    : m_pItems(std::move(pItems)), m_pRecord(std::move(pRecord))
{
    send(staffGift());
}

// The handler's copy of the pointer keeps the gifts alive as long as the handler exists, and the
// returned one lets the caller put more gifts in the same box.
std::shared_ptr<GiftWorld> GiftWorld::serve(testkit::LocalLoginWorld& world,
                                            std::shared_ptr<EquipmentWorld> pItems,
                                            std::shared_ptr<OwnRecord> pRecord)
{
    auto pGifts = std::make_shared<GiftWorld>(std::move(pItems), std::move(pRecord));
    world.addGameAnswers(
        testkit::answersOf([pGifts](testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit) {
            pGifts->answer(peer, unit);
        }));
    return pGifts;
}

// Procedures with other ids pass without an answer. In the accept branch acceptAll runs while the
// arguments are being prepared, so the items and money are told to the client before the response
// goes out.
void GiftWorld::answer(testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit)
{
    const std::uint32_t id = testkit::GameProcedureReader(unit.payload).procedureId();
    if (id == Ids::FUNCTION_ID_C_GMCL_GIFT_PAGE_REQ) {
        peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_C_GMCL_GIFT_PAGE_REQ_Response, firstPage()));
    } else if (id == Ids::FUNCTION_ID_C_GMCL_TW_GIFT_MULTIPLE_ACCEPT_REQ) {
        // Whatever the page asks to accept, the gifts there are are what it receives.
        peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_C_GMCL_TW_GIFT_MULTIPLE_ACCEPT_REQ_Response,
                                         acceptAll(peer),
                                         GmClProto::e_GmClGiftResultCode::E_GMCL_GIFT_RESULT_SUCCESS));
    }
}

void GiftWorld::send(GmClProto::t_GiftInfo gift)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Overwrites any uid the caller set. The counter is raised before use, so the first gift gets
    // 1001 and the next 1002.
    gift.giftUID = GmClProto::t_GiftUID(0, ++m_lastGiftID);
    gift.giftReceiveKind = GmClProto::e_GmClGiftReceiveKind::E_GMCL_GIFT_RECEIVE_KIND_CHAR;
    gift.iReceiveTime = kReceived;
    gift.iExpireReceiveTime = kExpires;
    m_gifts.push_back(std::move(gift));
}

GmClProto::t_GiftPageInfo GiftWorld::firstPage() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    GmClProto::t_GiftPageInfo page;
    for (const GmClProto::t_GiftInfo& gift : m_gifts) {
        page.arrGiftInfoList.add(gift);
    }
    // However many gifts there are, they all go on one page, so the page number and the maximum
    // are both 1.
    page.iPageNo = 1;
    page.iPageNoMax = 1;
    page.iGiftNum = static_cast<int>(m_gifts.size());
    page.iCharacterGiftNum = page.iGiftNum;
    return page;
}

GmClProto::t_arrGiftAcceptInfoList GiftWorld::acceptAll(testkit::ScriptedPeer& peer)
{
    std::vector<GmClProto::t_GiftInfo> gifts;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // Takes the whole list in one step and then lets go of the lock. A gift sent while these
        // are being given lands in the emptied box and waits for the next accept, and a second
        // accept cannot give the same gift twice.
        gifts = std::exchange(m_gifts, {});
    }
    GmClProto::t_arrGiftAcceptInfoList accepted;
    for (const GmClProto::t_GiftInfo& gift : gifts) {
        // An item id of 0 marks a gift without an item. A gift may hold both an item and money, so
        // the two checks are independent.
        if (gift.item.itemID != 0) {
            m_pItems->receive(peer, gift.item);
        }
        // The test also protects the cast: -1 would turn into 4294967295.
        if (gift.iMoney > 0) {
            m_pRecord->earn(peer, static_cast<std::uint32_t>(gift.iMoney));
        }
        accepted.add(acceptance(gift));
    }
    return accepted;
}

} // namespace vardel::localworld
