/*
 * Tests the window that offers to save, load or rename one stored PvP set. Its buttons close it
 * with an action number and the set, which `open` records, while a rename keeps it open and sends
 * a store request. During that request the window locks its parts and refuses to close. The
 * server's answer, or the lack of a connection, decides which name remains.
 */
#include "item_favorite/pvp/PvPFavoriteOperationSelect.h"

#include "../../item/ItemProcedures.h"
#include "PvPFavoriteFixture.h"

#include "gui/Button.h"
#include "gui/TextInput.h"
#include "item/pvp/PvPEquipmentSet.h"
#include "item/pvp/PvPEquipmentSetDataTable.h"

#include <gtest/gtest.h>

namespace jqv {
namespace {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

class PvPFavoriteOperationSelectTest : public pvpfavoritetest::PvPFavoriteFixture {
protected:
    // Set 2 has a name and job 1, which is not the opener's job; set 3 has job 3 but no name. The
    // tests on sealing and on generated names depend on these differences.
    void SetUp() override
    {
        startPvPFavorites();
        storeSet(2, "Pair", 1, {kWeapon});
        storeSet(3, "", 3, {kWeapon});
    }

    std::shared_ptr<PvPFavoriteOperationSelect> open(const std::shared_ptr<item::PvPEquipmentSet>& pSet)
    {
        PvPFavoriteOperationSelect::createOrOpen(engine::Rect(0, 0, 720, 1104), dataSet(), pSet,
                                                 [this](const PvPFavoriteOperationSelect::CloseParam& param) {
                                                     // Action and refresh flag are stored as a pair, so
                                                     // that a whole series of closes can be compared at
                                                     // once, in order.
                                                     m_closes.emplace_back(param.m_action, param.m_refresh);
                                                     m_closedSets.push_back(param.m_set);
                                                 });
        settle();
        return stacked<PvPFavoriteOperationSelect>();
    }

    std::vector<std::pair<int, bool>> m_closes;
    std::vector<std::shared_ptr<item::PvPEquipmentSet>> m_closedSets;
};

TEST_F(PvPFavoriteOperationSelectTest, EveryPartIsRequired)
{
    for (const char* part : {"btnClose", "btnSave", "btnLoad", "btnEdit", "groupBase", "textInputName"}) {
        SCOPED_TRACE(part);
        rewrite(PvPFavoriteOperationSelect::kLayoutFile,
                pvpfavoritetest::selectLayout(pvpfavoritetest::Layout(part)));
        EXPECT_EQ(
            PvPFavoriteOperationSelect::create(engine::Rect(0, 0, 720, 1104), dataSet(), set(2), nullptr),
            nullptr);
    }
}

TEST_F(PvPFavoriteOperationSelectTest, TheButtonsReportTheirActionWithTheSetAndAlwaysAskForARefresh)
{
    const auto pSet = set(2);
    auto pSelect = open(pSet);
    ASSERT_NE(pSelect, nullptr);
    EXPECT_EQ(pSelect->getTextInput()->getText(), "Pair");
    EXPECT_TRUE(active(pSelect->getLoadButton()));
    EXPECT_EQ(pSelect->getAttributes() & 0x10031U, 0x10030U);
    // The window must finish closing before it is opened again, hence a `settleClose` after each
    // action. Save reports 1, load 2, and both the back key and the close button 0.
    touch(pSelect->getSaveButton());
    settleClose();
    pSelect = open(pSet);
    back(*pSelect);
    settleClose();
    pSelect = open(pSet);
    touch(pSelect->getCloseButton());
    settleClose();
    pSelect = open(pSet);
    touch(pSelect->getLoadButton());
    settleClose();
    EXPECT_EQ(m_closes, (std::vector<std::pair<int, bool>>{{1, true}, {0, true}, {0, true}, {2, true}}));
    for (const auto& pClosed : m_closedSets) {
        EXPECT_EQ(pClosed, pSet);
    }
    EXPECT_FALSE(pSelect->isVisible());

    pSelect = open(set(3));
    EXPECT_EQ(pSelect->getTextInput()->getText(), "Set 3");
    // Set 3 holds a weapon, yet it cannot be loaded while it has no stored name. The generated
    // "Set 3" in the input does not count as one.
    EXPECT_FALSE(active(pSelect->getLoadButton()));
}

TEST_F(PvPFavoriteOperationSelectTest, TheNewContinentSealKeepsASetOfAnotherJobFromLoading)
{
    // With the flag on, loading needs a set of the opener's own job. Set 2 has job 1, so the touch
    // brings up a message and the window stays open.
    OwnManager::getInstance()->locallyOnFlag(PvPFavoriteOperationSelect::kNewContinentSealFlag);
    const auto pSet = set(2);
    auto pSelect = open(pSet);
    touch(pSelect->getLoadButton());
    settle();
    EXPECT_TRUE(m_closes.empty());
    EXPECT_EQ(m_popUps, (std::vector<std::string>{"Sealed on the new continent"}));
    EXPECT_TRUE(pSelect->isVisible());

    // The window holds this same set object and checks the job at the moment of the touch, so
    // changing it here is enough; no reopening is needed.
    pSet->getData().m_jobID = 3;
    touch(pSelect->getLoadButton());
    settleClose();
    EXPECT_EQ(m_closes, (std::vector<std::pair<int, bool>>{{2, true}}));
}

TEST_F(PvPFavoriteOperationSelectTest, ARenameStoresTheSetWhileTheWindowHoldsItsParts)
{
    goOnline();
    const auto pSet = set(2);
    auto pSelect = open(pSet);
    gui::TextInput* pInput = pSelect->getTextInput();
    // Returning with the name unchanged sends nothing. The short run gives a wrongly sent request
    // time to show up.
    pSelect->editingReturn(pInput);
    harness().runFor(0.2);
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(pSelect->isRequesting());

    // The escapes form one three-byte UTF-8 character. The input has eleven characters and is cut
    // to eight, which is ten bytes, without splitting that character. The "s" after \x82 also ends
    // the escape; a hex digit there would be read as part of it.
    pInput->setText("Renamed\xE3\x81\x82set");
    pSelect->editingReturn(pInput);
    EXPECT_EQ(pInput->getText(), "Renamed\xE3\x81\x82");
    EXPECT_TRUE(pSelect->isRequesting());
    for (gui::Component* pPart :
         std::initializer_list<gui::Component*>{pInput, pSelect->getEditButton(), pSelect->getCloseButton(),
                                                pSelect->getSaveButton(), pSelect->getLoadButton()}) {
        EXPECT_FALSE(active(pPart));
    }
    // Neither the back key nor a direct `closeUI` may close the window while the answer is
    // pending, as it still has to take the result.
    back(*pSelect);
    pSelect->closeUI(PvPFavoriteOperationSelect::CloseParam{});
    harness().step(30);
    EXPECT_TRUE(m_closes.empty());
    EXPECT_TRUE(pSelect->isVisible());

    waitSent(1);
    ASSERT_EQ(sent().size(), 1U);
    testkit::GameProcedureReader store(sent()[0]);
    EXPECT_EQ(store.procedureId(), Ids::FUNCTION_ID_C_GMCL_STORE_PVP_EQUIPMENTS);
    const std::uint32_t requestId = store.u32();
    // The set's id comes before the new name. The name is sent in its cut form, the same as the
    // input shows.
    EXPECT_EQ(store.u32(), 2U);
    EXPECT_EQ(store.text(), "Renamed\xE3\x81\x82");

    answer(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_STORE_PVP_EQUIPMENTS_Response, requestId,
                               GmClProto::item_result(GmClProto::item_result::OK)));
    EXPECT_FALSE(pSelect->isRequesting());
    EXPECT_TRUE(active(pSelect->getCloseButton()));
    EXPECT_TRUE(active(pSelect->getLoadButton()));
    EXPECT_EQ(item::PvPEquipmentSetDataTable::getInstance()->find(item::PvPEquipmentSetDataID{2})->m_name,
              "Renamed\xE3\x81\x82");

    // The second rename is refused. The input returns to the last stored name, the one from the
    // first rename, and no message pops up.
    pInput->setText("Other");
    pSelect->editingReturn(pInput);
    waitSent(2);
    testkit::GameProcedureReader second(sent()[1]);
    answer(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_STORE_PVP_EQUIPMENTS_Response, second.u32(),
                               GmClProto::item_result(GmClProto::item_result::FORBIDDEN)));
    EXPECT_FALSE(pSelect->isRequesting());
    EXPECT_EQ(pInput->getText(), "Renamed\xE3\x81\x82");
    EXPECT_TRUE(m_popUps.empty());
}

// `goOnline` is not called here. The request still counts as pending right after the return key
// and fails only within the next frames, so callers see the same order of states as with a
// connection.
TEST_F(PvPFavoriteOperationSelectTest, WithoutAConnectionARenameFailsAtTheNextFrameAndShowsTheStoredName)
{
    auto pSelect = open(set(2));
    pSelect->getTextInput()->setText("Offline");
    pSelect->editingReturn(pSelect->getTextInput());
    EXPECT_TRUE(pSelect->isRequesting());
    harness().step(2);
    EXPECT_FALSE(pSelect->isRequesting());
    EXPECT_TRUE(active(pSelect->getCloseButton()));
    EXPECT_EQ(pSelect->getTextInput()->getText(), "Pair");
}

} // namespace
} // namespace jqv
