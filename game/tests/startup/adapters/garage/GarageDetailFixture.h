/*
 * Puts the equipment detail window and the garage deposit list on top of the real garage copy,
 * with both garage adapters installed and a scripted peer playing the server. A test usually logs
 * in, announces the capacities, fills the bag and starts a synchronisation, which answerSync then
 * carries to the ready state; after that it opens windows and taps their parts. Server messages
 * take effect while the harness runs, so the helpers wait for a log line, a new request or the
 * ready flag before they return. The managers are process-wide and are ended by the destructor.
 */
#pragma once

#include "../../../garage/GarageFixture.h"
#include "../../../garage/gui/SelectedItemListLayout.h"
#include "../../../item_gui/detail/DetailWindowFixture.h"

#include "character/OwnManager.h"
#include "garage/GarageManager.h"
#include "garage/GarageRpcOperation.h"
#include "garage/gui/GarageDepositSelectedItemListWindow.h"
#include "gui/GUIEvent.h"
#include "item/ItemBox.h"
#include "item/ItemBoxManager.h"
#include "item_gui/detail/port/EquipmentDetailGaragePort.h"
#include "network/NetworkManager.h"
#include "network/port/LoginPort.h"
#include "startup/adapters/garage/GarageDetailWindows.h"
#include "startup/adapters/item_gui/ItemGuiGarage.h"

#include "game/testing/login/LoggedInGame.h"
#include "game/testing/port/ScopedPort.h"
#include "protocol/item_fusion_garage.h"
#include "testing/peer/ScriptedPeer.h"

#include <gtest/gtest.h>

namespace garagedetailtest {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;
using DetailWindow = jqv::EquipmentDetailWindow;
using DepositList = jqv::garage::GarageDepositSelectedItemListWindow;

// The detail window and the garage lists over the real garage copy, both seams as start-up fills
// them, and a scripted game server on loopback.
class GarageDetailFixture : public detailtest::DetailWindowFixture {
protected:
    // The list layout and the button picture go into the extra files before startDetail, so they
    // are there when the detail fixture starts.
    GarageDetailFixture()
    {
        m_extra.file(DepositList::kLayoutFile, garagetest::listLayout());
        m_extra.file("gui/garage/button.png", png(8, 8, engine::Color4B(90, 90, 90, 255)));
        startDetail();
        jqv::garage::GarageManager::initialize();
        jqv::garage::GarageRpcOperation::initialize();
    }

    // Windows end first and synchronously, while the managers they work with still exist.
    // ItemBoxManager and OwnManager are started in ownWithDeposit but ended here for every test,
    // whether or not it called that helper.
    ~GarageDetailFixture() override
    {
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::garage::GarageRpcOperation::terminate();
        jqv::garage::GarageManager::terminate();
        jqv::ItemBoxManager::terminate();
        jqv::OwnManager::terminate();
    }

    void login() { m_game.login(); }

    // The owned bag, and event flag 46 that offers the deposit.
    void ownWithDeposit(const std::vector<std::shared_ptr<jqv::ItemOne>>& bag)
    {
        jqv::ItemBoxManager::initialize();
        // The inventory box is announced first because the result of getItemBox is dereferenced at
        // once below.
        jqv::ItemBoxManager::receiveItemBoxInfo(1, {jqv::ITEM_BOX_TYPE_INVENTORY});
        // receiveInfo is given its list by move, so the constant parameter is copied first.
        std::vector<std::shared_ptr<jqv::ItemOne>> items = bag;
        jqv::ItemBoxManager::getItemBox(jqv::ITEM_BOX_TYPE_INVENTORY)->receiveInfo(std::move(items));
        jqv::OwnManager::initialize();
        jqv::OwnManager::getInstance()->locallyOnFlag(46);
    }

    static jqv::garage::GarageManager& garage() { return *jqv::garage::GarageManager::getInstance(); }

    // Counts the requests the peer has received since the start, not just new ones. To wait for a
    // new request, take the count beforehand and wait for a larger one.
    std::size_t sentCount(std::uint32_t procedureId) const
    {
        return m_game.peer().receivedGameProcedures(procedureId).size();
    }

    // The server's size notice; it empties the copy, which then syncs again.
    void announceCapacities(unsigned uniqueCapacity, unsigned sameCapacity)
    {
        // An earlier notice with the same numbers would satisfy the wait below at once, so the log
        // is emptied before sending.
        log().clear();
        m_game.peer().sendGameProcedure(itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_NOTIFY_MAX_GARAGE_SIZE,
                                                            uniqueCapacity, sameCapacity, 0u, 0u));
        // The line must carry both numbers: for (10, 10) the wait ends at "cap_uniq:10
        // cap_same:10".
        ASSERT_TRUE(harness().runUntil([&] {
            return log().contains(
                "[ garage ] receive max garage size. cap_uniq:" + std::to_string(uniqueCapacity) +
                " cap_same:" + std::to_string(sameCapacity));
        }));
    }

    // Answers the running exchange with one block of these kinds, up to the ready copy.
    void answerSync(const std::vector<GmClProto::imaginary_item_with_result>& kinds)
    {
        // Both counts are taken before the first reply. If an earlier synchronisation already sent
        // one fetch, the wait below ends at the second, not at the old one.
        const std::size_t fetches = sentCount(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_FETCH_SNAPSHOT);
        const std::size_t deletes = sentCount(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_DELETE_SNAPSHOT);
        // A synchronisation must already be running, since this answers its create request without
        // waiting for it. The create reply brings the fetch request, the block of kinds brings the
        // delete request, and the delete reply makes the garage ready. Each later reply is held
        // back until its request has arrived, which keeps the client's order of steps.
        m_game.peer().sendGameProcedure(
            itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_CREATE_SNAPSHOT_Response, 0u,
                                GmClProto::item_result(garagetest::kOk), 7u, 1u));
        ASSERT_TRUE(harness().runUntil(
            [&] { return sentCount(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_FETCH_SNAPSHOT) > fetches; }));
        m_game.peer().sendGameProcedure(
            itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_FETCH_SNAPSHOT_Response, 0u,
                                GmClProto::item_result(garagetest::kOk), garagetest::block(kinds)));
        ASSERT_TRUE(harness().runUntil(
            [&] { return sentCount(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_DELETE_SNAPSHOT) > deletes; }));
        m_game.peer().sendGameProcedure(
            itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_DELETE_SNAPSHOT_Response, 0u,
                                GmClProto::item_result(garagetest::kOk)));
        ASSERT_TRUE(harness().runUntil([&] { return garage().isReady(); }));
    }

    // Opens the detail window of the item with the deposit wanted, as the equipment list does.
    std::shared_ptr<DetailWindow> openWithDeposit(const std::shared_ptr<jqv::ItemOne>& pItem)
    {
        DetailWindow::Parameter parameter;
        parameter.before = DetailWindow::ItemData(pItem);
        parameter.calculator = std::make_shared<jqv::ItemPassiveSkillEnhancementStatusCalculator>();
        parameter.viewMode = DetailWindow::kViewMode_Single;
        parameter.showGarageDeposit = true;
        std::shared_ptr<DetailWindow> pOpened;
        DetailWindow::createOrOpen(true, jqv::cc_make_shared(DetailWindow::Event::create()), parameter,
                                   [&pOpened](const std::shared_ptr<DetailWindow>& pWindow) {
                                       // The window can be null when opening fails; the flag is
                                       // then skipped and the caller receives the null to check.
                                       pOpened = pWindow;
                                       if (pWindow) {
                                           pWindow->setButtonViewFlg(DetailWindow::kButtonViewDeposit);
                                       }
                                   });
        // The callback writes to a local variable by reference, so it has to run before this
        // method returns; settling gives it the frames to do so.
        settle();
        return pOpened;
    }

    // Calls the part's own touch handlers directly, with no screen position involved, so a part
    // that is covered or out of view would react as well.
    static void tap(jqv::gui::Component* pPart)
    {
        pPart->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    }

    // The closing animation runs out and the opener hears of it.
    void closeOut() { harness().runFor(0.3); }

    // Both ports are members and are removed only after the destructor body, so they are still in
    // place while the windows are being terminated.
    testkit::ScopedPort<jqv::EquipmentDetailGaragePort> m_detailGarage{
        std::make_unique<jqv::ItemGuiGarage>()};
    testkit::ScopedPort<jqv::GarageEquipmentDetailPort> m_garageDetail{
        std::make_unique<jqv::GarageDetailWindows>()};
    testkit::LoggedInGame m_game{harness()};
    std::shared_ptr<jqv::ItemOne> m_pSword = equipmenttest::item(11, 101, 1002003, 3);
};

} // namespace garagedetailtest
