/*
 * Drives the window that asks the player to confirm saving or loading a PvP favourite set, from
 * opening it to the close callback. Each test puts a set in the fixture's table, opens the window
 * on it and touches its buttons; the callback records every close, so a test can tell a decision
 * from a cancel. Saving goes through a name edit and a request, and the answer decides whether the
 * window closes. Loading changes the working item boxes instead.
 */
#include "item_favorite/pvp/PvPFavoriteOperation.h"

#include "../../item/ItemProcedures.h"
#include "PvPFavoriteFixture.h"

#include "gui/BMFontLabelNumber.h"
#include "gui/Button.h"
#include "gui/FaceIcon.h"
#include "gui/Label.h"
#include "gui/LabelEdge.h"
#include "gui/TextInput.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item_favorite/FavoriteOperationNameEdit.h"
#include "item_gui/ItemCostGui.h"

#include <gtest/gtest.h>

namespace jqv {
namespace {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

class PvPFavoriteOperationTest : public pvpfavoritetest::PvPFavoriteFixture {
protected:
    void SetUp() override { startPvPFavorites(); }

    // Opening while a window exists shows the new set in that same window, so a pointer kept from
    // an earlier call stays good and the tests read the later set through it. The stack is read
    // only after settling, when the opening is done.
    std::shared_ptr<PvPFavoriteOperation> open(PvPFavoriteOperation::OperationType type,
                                               const std::shared_ptr<item::PvPEquipmentSet>& pSet)
    {
        // The callback captures the fixture itself, so it may run only while the test object
        // lives.
        PvPFavoriteOperation::createOrOpen(std::make_shared<PvPFavoriteOperation::CreateParam>(
            type, dataSet(), pSet, engine::Rect(0, 0, 720, 1104),
            [this](const PvPFavoriteOperation::CloseParam& param) { m_closes.push_back(param); }));
        settle();
        return stacked<PvPFavoriteOperation>();
    }

    // A set of the table with those weapons, stored or not.
    std::shared_ptr<item::PvPEquipmentSet> weaponSet(unsigned id, const std::vector<uidItemUID>& weapons)
    {
        // Calling this again with the same id gives the set other weapons, which is how the tests
        // show several contents under id 1.
        storeSet(id, "Trio", 3, weapons);
        return set(id);
    }

    // The array size is a template parameter so that the five weapon, two protector and three
    // accessory icons can share this helper. The lock is tested first, so a locked icon reads "L"
    // before its content is looked at.
    template <std::size_t N>
    static std::string marks(const std::array<std::shared_ptr<EquipmentIcon>, N>& icons)
    {
        // "F" filled, "e" empty, "L" locked and empty.
        std::string shown;
        for (const auto& pIcon : icons) {
            shown += pIcon->isLocked() ? 'L' : pIcon->isEmpty() ? 'e' : 'F';
        }
        return shown;
    }

    // One entry per call of the close callback, oldest first. The tests check its size as well, so
    // a second close or a close that came too early shows up.
    std::vector<PvPFavoriteOperation::CloseParam> m_closes;
};

TEST_F(PvPFavoriteOperationTest, EveryPartIsRequired)
{
    // One parameter object serves all rounds. The callback can be null because no round is
    // expected to produce a window that could close.
    const auto pParam = std::make_shared<PvPFavoriteOperation::CreateParam>(
        PvPFavoriteOperation::kSave, dataSet(), set(1), engine::Rect(0, 0, 720, 1104), nullptr);
    for (const char* part : {"groupBase",
                             "btnYes",
                             "btnNo",
                             "labelEdgeWarning1",
                             "labelEdgeWarning2",
                             "labelOverallpower",
                             "labelJob",
                             "labelLevel",
                             "labelAttack",
                             "labelDefense",
                             "labelMagicAttack",
                             "labelMagicDefense",
                             "labelFire",
                             "labelWater",
                             "labelEarth",
                             "labelWind",
                             "labelLight",
                             "labelDark",
                             "IconFrameWeapons",
                             "IconFrameProtectors",
                             "IconFrameAccessorys",
                             "scrollList",
                             "groupFaceIconBase",
                             "image_element",
                             "group_equip_cost"}) {
        // Names the part in the failure message, since all rounds share the same expectation.
        SCOPED_TRACE(part);
        // The layout file is written anew before each create, so a round depends on its own part
        // alone. A null result means the whole window is refused, not shown with a gap.
        rewrite(PvPFavoriteOperation::kLayoutFile,
                pvpfavoritetest::operationLayout(pvpfavoritetest::Layout(part)));
        EXPECT_EQ(PvPFavoriteOperation::create(pParam), nullptr);
    }
}

TEST_F(PvPFavoriteOperationTest, TheWeaponIconsFollowTheSetsSlotsAndTheArmourStaysLocked)
{
    struct Case {
        std::vector<uidItemUID> weapons;
        unsigned capacity;
        std::string icons;
    };
    // With capacity 5, three owned weapons fill three slots and leave two empty. In the second
    // case kGone is not owned, so its slot stays empty and kFireWeapon keeps the third place
    // without moving up: "FeFee". Capacity 0 locks all five.
    const Case cases[] = {
        {{kWeapon, kSpareWeapon, kFireWeapon}, 5, "FFFee"},
        {{kWeapon, kGone, kFireWeapon}, 5, "FeFee"},
        {{}, 0, "LLLLL"},
    };
    for (const Case& c : cases) {
        // The capacity arrives before the window opens, so the icons shown already follow it.
        ItemBoxManager::receiveItemBoxCapacity(ITEM_BOX_TYPE_WEAPON, c.capacity, 5);
        const auto pWindow = open(PvPFavoriteOperation::kLoad, weaponSet(1, c.weapons));
        ASSERT_NE(pWindow, nullptr);
        EXPECT_EQ(marks(pWindow->getWeaponIcons()), c.icons);
        EXPECT_EQ(marks(pWindow->getProtectorIcons()), "LL");
        EXPECT_EQ(marks(pWindow->getAccessoryIcons()), "LLL");
    }
    const auto pWindow = stacked<PvPFavoriteOperation>();
    // The last case left the capacity at 0, so it has to be raised again before a weapon can show.
    // The window taken from the stack above must then show the new set's third weapon in its third
    // icon.
    ItemBoxManager::receiveItemBoxCapacity(ITEM_BOX_TYPE_WEAPON, 5, 5);
    open(PvPFavoriteOperation::kLoad, weaponSet(1, {kWeapon, kSpareWeapon, kFireWeapon}));
    EXPECT_EQ(pWindow->getWeaponIcons()[2]->getShownItemUID(), kFireWeapon);
    EXPECT_NE(pWindow->getFaceIcon(), nullptr);
}

TEST_F(PvPFavoriteOperationTest, TheWindowShowsTheStatusElementAndCostOfTheSetForItsJob)
{
    // Without elemental attacks the element listed first among the owned weapons wins.
    const auto pWindow = open(PvPFavoriteOperation::kSave, weaponSet(1, {kGone, kFireWeapon, kWeapon}));
    // The labels are compared with the window's own status and not with fixed numbers, so the test
    // checks that they are wired up without repeating the status formula.
    const common::gmcl::BasicStatus& status = pWindow->getStatus();
    EXPECT_EQ(pWindow->findLabel("labelAttack")->getText(), std::to_string(status.attack));
    EXPECT_EQ(pWindow->findLabel("labelOverallpower")->getText(), std::to_string(status.calcOverallPower()));
    // kGone comes first in the list but is not owned, so it is passed over and kFireWeapon decides
    // before kWeapon.
    EXPECT_EQ(pWindow->getElement(), ItemElementType::kFire);
    EXPECT_EQ(pWindow->getCostGui()->getTotalLabel()->getNumber(), 14);
    EXPECT_EQ(pWindow->getCostGui()->getMaxTotalLabel()->getNumber(), 100);
    EXPECT_EQ(pWindow->getWarning(0)->getText(), "Save this set?");
    EXPECT_TRUE(pWindow->getWarning(1)->isVisible());

    open(PvPFavoriteOperation::kLoad, weaponSet(1, {kWeapon}));
    EXPECT_EQ(pWindow->getElement(), ItemElementType::kNeutral);
    EXPECT_EQ(pWindow->getWarning(0)->getText(), "Load this set?");
    EXPECT_FALSE(pWindow->getWarning(1)->isVisible());

    // Set 4 gets no weapons in this test. The cost must drop to 0 and the job text must become
    // empty, with nothing left over from the set shown before.
    open(PvPFavoriteOperation::kLoad, set(4));
    EXPECT_EQ(pWindow->getCostGui()->getTotalLabel()->getNumber(), 0);
    EXPECT_EQ(pWindow->findLabel("labelJob")->getText(), "");
}

TEST_F(PvPFavoriteOperationTest, SavingAsksForANameThenStoresTheEditedWeaponsAndClosesOnlyOnSuccess)
{
    goOnline();
    const auto pWindow = open(PvPFavoriteOperation::kSave, set(4));
    // Yes does not send anything yet when saving. It opens the name edit, filled with the set's
    // present name.
    touch(pWindow->getYesButton());
    settle();
    const auto pEdit = stacked<FavoriteOperationNameEdit>();
    ASSERT_NE(pEdit, nullptr);
    EXPECT_EQ(pEdit->getTextInput()->getText(), "Set 4");
    pEdit->getTextInput()->setText("Duel");
    // Closing the name edit is what hands over the typed name and starts the request.
    touch(pEdit->getCloseButton());
    harness().step(30);
    EXPECT_TRUE(pWindow->isRequesting());
    // While the request is running, yes, no and the back key must all do nothing. The empty close
    // list shows that the window stayed, and the single sent message below shows that the second
    // yes did not send again.
    touch(pWindow->getYesButton());
    touch(pWindow->getNoButton());
    back(*pWindow);
    harness().step(30);
    EXPECT_TRUE(m_closes.empty());

    waitSent(1);
    ASSERT_EQ(sent().size(), 1U);
    testkit::GameProcedureReader store(sent()[0]);
    EXPECT_EQ(store.procedureId(), Ids::FUNCTION_ID_C_GMCL_STORE_PVP_EQUIPMENTS);
    // The reader moves forward with each call, so the values have to be read in the order they
    // were sent. The request id is kept because the answer must carry it.
    const std::uint32_t requestId = store.u32();
    EXPECT_EQ(store.u32(), 4U);
    EXPECT_EQ(store.text(), "Duel");
    EXPECT_EQ(store.u32(), 3U);

    // A refused save ends the request but leaves the window open, without a close callback or a
    // pop-up, so that the player can try again.
    answer(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_STORE_PVP_EQUIPMENTS_Response, requestId,
                               GmClProto::item_result(GmClProto::item_result::NO_SPACE_LEFT)));
    EXPECT_FALSE(pWindow->isRequesting());
    EXPECT_TRUE(m_closes.empty());
    EXPECT_TRUE(pWindow->isVisible());
    EXPECT_TRUE(m_popUps.empty());

    // Goes past the name edit straight to the request. This is a second message with a request id
    // of its own, which is read from it for the answer.
    pWindow->saveWithName("Duel");
    waitSent(2);
    testkit::GameProcedureReader again(sent()[1]);
    answer(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_STORE_PVP_EQUIPMENTS_Response, again.u32(),
                               GmClProto::item_result(GmClProto::item_result::OK)));
    settleClose();
    ASSERT_EQ(m_closes.size(), 1U);
    EXPECT_TRUE(m_closes[0].m_decided);
    EXPECT_EQ(m_closes[0].m_operationType, PvPFavoriteOperation::kSave);
    // The table holds the new name only after the OK answer. Its first weapon is expected to be
    // kWeapon, which comes from the equipment being edited.
    const item::PvPEquipmentSetData* pStored = table().find(item::PvPEquipmentSetDataID{4});
    ASSERT_NE(pStored, nullptr);
    EXPECT_EQ(pStored->m_name, "Duel");
    EXPECT_EQ(pStored->getItemBox(ITEM_BOX_TYPE_WEAPON)->m_uids.front(), kWeapon);
}

TEST_F(PvPFavoriteOperationTest, LoadingPutsOnTheSetsWeaponsInOrderAndTakesOffTheArmour)
{
    const auto pWindow = open(PvPFavoriteOperation::kLoad, weaponSet(1, {kFireWeapon, kGone, kSpareWeapon}));
    touch(pWindow->getYesButton());
    settleClose();
    ASSERT_EQ(m_closes.size(), 1U);
    EXPECT_TRUE(m_closes[0].m_decided);
    // The order always has five places here. kGone keeps its middle place although it is not
    // owned, and the unused places are 0.
    EXPECT_EQ(working(ITEM_BOX_TYPE_WEAPON).getOrder(),
              (std::vector<uidItemUID>{kFireWeapon, kGone, kSpareWeapon, 0, 0}));
    EXPECT_NE(working(ITEM_BOX_TYPE_WEAPON).findInfo(kFireWeapon), nullptr);
    EXPECT_NE(working(ITEM_BOX_TYPE_WEAPON).findInfo(kSpareWeapon), nullptr);
    // kWeapon is not part of the set, so it must leave the weapon box.
    EXPECT_EQ(working(ITEM_BOX_TYPE_WEAPON).findInfo(kWeapon), nullptr);
    // The armour is not lost when it comes off: kUpper leaves the protector box and turns up in
    // the inventory.
    EXPECT_EQ(working(ITEM_BOX_TYPE_PROTECTOR).findInfo(kUpper), nullptr);
    EXPECT_NE(working(ITEM_BOX_TYPE_INVENTORY).findInfo(kUpper), nullptr);
}

TEST_F(PvPFavoriteOperationTest, NoAndTheBackKeyCloseUndecided)
{
    auto pWindow = open(PvPFavoriteOperation::kLoad, weaponSet(1, {kWeapon}));
    touch(pWindow->getNoButton());
    settleClose();
    // The window is opened again because the no button has closed it. Both ways out must report
    // one close each, with the decision flag false.
    pWindow = open(PvPFavoriteOperation::kLoad, weaponSet(1, {kWeapon}));
    back(*pWindow);
    settleClose();
    ASSERT_EQ(m_closes.size(), 2U);
    EXPECT_FALSE(m_closes[0].m_decided);
    EXPECT_FALSE(m_closes[1].m_decided);
    EXPECT_FALSE(pWindow->isVisible());
}

} // namespace
} // namespace jqv
