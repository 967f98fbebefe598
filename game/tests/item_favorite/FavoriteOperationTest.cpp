/*
 * Drives the window that saves or loads one favourite set and checks what it shows, sends and
 * reports. Tests open it through `open`, act on it by calling its event handlers, and read the
 * outcome from the working item boxes, the stored sets and the close reports. The window reports
 * to an `Opener` owned by the fixture, so reports from several windows in one test add up in
 * order. Saving passes through a name dialog and a request, with the test playing the server's
 * part; loading is checked on the item boxes alone.
 */
#include "item_favorite/FavoriteOperation.h"

#include "../item/ItemProcedures.h"
#include "../item/favorite/FavoriteFixture.h"

#include "base/object/CCCapsule.h"
#include "gui/Button.h"
#include "gui/FaceIcon.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/LabelEdge.h"
#include "gui/TextInput.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item_favorite/AuxiliaryIconView.h"
#include "item_favorite/FavoriteOperationNameEdit.h"

#include <gtest/gtest.h>

namespace jqv {
namespace {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

// The list's side: keeps every close report.
class Opener : public engine::Ref {
public:
    // A payload of another type is dropped without a failure here, so it would show up only as a
    // missing entry in `closes`.
    void onClosed(engine::Ref* pObject)
    {
        if (const auto* pParam = dynamic_cast<CCCapsule<FavoriteOperation::CloseParam>*>(pObject)) {
            closes.push_back(pParam->getValue());
        }
    }

    std::vector<FavoriteOperation::CloseParam> closes;
};

class FavoriteOperationTest : public favoritetest::FavoriteFixture {
protected:
    void SetUp() override { startFavorites(); }

    // Opening goes through the window manager's queue, so the window is looked up only after
    // `settle`. The result can be null when creation fails. `slot` and the slot inside `set` are
    // separate inputs, and the save test passes different values to tell which one is used.
    std::shared_ptr<FavoriteOperation> open(FavoriteOperation::OperationType type, unsigned slot,
                                            const FavoriteSet& set)
    {
        FavoriteOperation::createOrOpen(std::make_shared<FavoriteOperation::CreateParam>(
            engine::Rect(0, 0, 720, 1104), type, m_pInventory, slot, set,
            cc_make_shared(static_cast<engine::Ref*>(m_pOpener.get())),
            static_cast<FavoriteOperation::Callback>(&Opener::onClosed)));
        settle();
        return stacked<FavoriteOperation>();
    }

    // The job is fixed at 3 and the name at "Pair". Auxiliaries keep their default and are filled
    // in by the test that needs them. Zeros in `weapons` are kept, because a weapon's position in
    // the list is its slot.
    static FavoriteSet set(unsigned slot, std::vector<uidItemUID> weapons,
                           std::vector<uidItemUID> protectors = {})
    {
        FavoriteSet made;
        made.slot = static_cast<std::int32_t>(slot);
        made.name = "Pair";
        made.job = 3;
        made.weapons = std::move(weapons);
        made.protectors = std::move(protectors);
        return made;
    }

    static std::vector<bool> locks(const std::array<std::shared_ptr<EquipmentIcon>, 5>& icons)
    {
        std::vector<bool> locked;
        locked.reserve(icons.size());
        for (const auto& pIcon : icons) {
            locked.push_back(pIcon->isLocked());
        }
        return locked;
    }

    // Calls the handlers directly, with no screen position involved. A null part fails the
    // assertion and returns from this helper only; the calling test runs on.
    static void touch(gui::Component* pPart)
    {
        ASSERT_NE(pPart, nullptr);
        pPart->notifyEventHandlers(gui::kEvent_TouchUpInside, nullptr);
    }

    std::shared_ptr<Opener> m_pOpener = cc_make_shared(engine::finishCreate(new Opener(), true));
};

// Creation is all or nothing: leaving out a single named part must give null rather than a window
// with a hole in it.
TEST_F(FavoriteOperationTest, EveryPartAndEveryNeededRowIsRequired)
{
    for (const char* part :
         {"groupBase", "btnYes", "btnNo", "labelEdgeWarning2", "labelLight", "IconFrameWeapons",
          "IconFrameAccessorys", "scrollList", "groupFaceIconBase", "AuxiliaryForProtectors"}) {
        // The trace puts the part's name into a failure message, which would otherwise look the
        // same for each round of the loop.
        SCOPED_TRACE(part);
        rewrite("gui/Equipment/equipment_favorite_operation.lua",
                favoritetest::operationLayout(favoritetest::Layout(part)));
        EXPECT_EQ(FavoriteOperation::create(std::make_shared<FavoriteOperation::CreateParam>(
                      engine::Rect(0, 0, 720, 1104), FavoriteOperation::kLoad, m_pInventory, 1, FavoriteSet(),
                      nullptr, nullptr)),
                  nullptr);
    }
    // All named parts are present this time and the layout's second argument limits the rows
    // instead. The log check below matters because a missing part gives null as well; only the
    // message shows that row IconFrame1 was the cause.
    rewrite("gui/Equipment/equipment_favorite_operation.lua",
            favoritetest::operationLayout(favoritetest::Layout(), 1));
    EXPECT_EQ(FavoriteOperation::create(std::make_shared<FavoriteOperation::CreateParam>(
                  engine::Rect(0, 0, 720, 1104), FavoriteOperation::kLoad, m_pInventory, 1, FavoriteSet(),
                  nullptr, nullptr)),
              nullptr);
    EXPECT_TRUE(log().contains("auxiliary grid without row IconFrame1"));
}

TEST_F(FavoriteOperationTest, AuxiliaryGridsTakeWholeRowsUpToTheMaximumCapacityAndABound)
{
    struct Case {
        unsigned capacity;
        unsigned maxCapacity;
        unsigned icons;
    };
    // Icons come in rows of six, so capacity 4 gives 6 and 13 gives 18. Capacity 0 still gets a
    // row, which the maximum of 4 then cuts to 4 icons. The last case ends at 300, although both
    // its capacity and its maximum are far larger.
    for (const Case& c :
         {Case{4, 30, 6}, Case{13, 30, 18}, Case{0, 4, 4}, Case{6, 6, 6}, Case{4000, 5000, 300}}) {
        EXPECT_EQ(AuxiliaryIconView::iconCount(c.capacity, c.maxCapacity), c.icons) << c.capacity;
    }
}

TEST_F(FavoriteOperationTest, TheIconsShowTheWeaponSlotsTheProtectorsByCategoryAndTheAuxiliaryRowsInUse)
{
    // The capacity must be set before the window opens. With 3 slots, weapon icons 3 and 4 are
    // locked, and the six weapon entries below are cut to three in the displayed set.
    working(ITEM_BOX_TYPE_WEAPON).setCapacity(3);
    // The protectors are listed out of display order on purpose: the icons must be chosen by item
    // category, not by position. kOther turns up in none of the protector and accessory icons
    // checked below.
    FavoriteSet shown = set(1, {kSpareWeapon, 0, kWeapon, 0, 0, 0}, {kLower, kOther, kUpper, kHead});
    shown.auxiliaries = {51, 52, 0, 53, 54, 55, 56, 57};
    const auto pWindow = open(FavoriteOperation::kLoad, 1, shown);
    ASSERT_NE(pWindow, nullptr);
    // The mask looks at four bits: 0x1 must be clear, while 0x10, 0x20 and 0x10000 must be set.
    // Other attribute bits are ignored.
    EXPECT_EQ((pWindow->getAttributes() & 0x10031U), 0x10030U);
    EXPECT_EQ(locks(std::array<std::shared_ptr<EquipmentIcon>, 5>(pWindow->getWeaponIcons())),
              (std::vector<bool>{false, false, false, true, true}));
    // The empty middle slot stays as 0, so kWeapon keeps slot 2 instead of moving up.
    EXPECT_EQ(pWindow->getDisplayedSet().weapons, (std::vector<uidItemUID>{kSpareWeapon, 0, kWeapon}));
    EXPECT_EQ(pWindow->getWeaponIcons()[0]->getShownItemUID(), kSpareWeapon);
    EXPECT_EQ(pWindow->getWeaponIcons()[2]->getShownItemUID(), kWeapon);
    EXPECT_EQ(pWindow->getProtectorIcons()[0]->getShownItemUID(), kUpper);
    EXPECT_EQ(pWindow->getProtectorIcons()[1]->getShownItemUID(), kLower);
    EXPECT_EQ(pWindow->getAccessoryIcons()[0]->getShownItemUID(), kHead);
    EXPECT_EQ(pWindow->getAccessoryIcons()[1]->getShownItemUID(), 0U);
    EXPECT_EQ(pWindow->getAccessoryIcons()[2]->getShownItemUID(), 0U);

    const AuxiliaryIconView& grid = *pWindow->getAuxiliaryView(0);
    // Twelve icons are two whole rows. Icon 9 is open and icon 10 locked, so ten slots are usable
    // and the last two only fill up the second row.
    ASSERT_EQ(grid.getIcons().size(), 12U);
    std::size_t visible = 0;
    for (const auto& pIcon : grid.getIcons()) {
        visible += pIcon->getView()->isVisible() ? 1 : 0;
        EXPECT_TRUE(pIcon->isEmpty());
        EXPECT_EQ(pIcon->getLockedIcon()->getResourcePath(), favoritetest::kLockPicture);
    }
    EXPECT_EQ(visible, 12U);
    EXPECT_FALSE(grid.getIcons()[9]->isLocked());
    EXPECT_TRUE(grid.getIcons()[10]->isLocked());
    // The root shrinks by the rows not in use: three rows, each one icon height plus 6 units. A
    // change to the row spacing has to be made here too.
    EXPECT_FLOAT_EQ(grid.getRoot()->getContentSize().height,
                    grid.getBuiltSize().height - (EquipmentIcon::s_iconSize.height + 6.0F) * 3.0F);
    EXPECT_NE(pWindow->getFaceIcon(), nullptr);
}

TEST_F(FavoriteOperationTest, TheWindowShowsTheSetsStatusJobAndTheWarningOfItsOperation)
{
    auto pWindow = open(FavoriteOperation::kSave, 1, set(1, {kWeapon}));
    // This reference points into the first window, so it is read before `pWindow` is assigned
    // again below.
    const common::gmcl::BasicStatus& status = pWindow->getStatus();
    EXPECT_EQ(pWindow->findLabel("labelAttack")->getText(), std::to_string(status.attack));
    EXPECT_EQ(pWindow->findLabel("labelOverallpower")->getText(), std::to_string(status.calcOverallPower()));
    EXPECT_EQ(pWindow->findLabel("labelJob")->getText(), "");
    EXPECT_EQ(pWindow->getWarning(0)->getText(), "Save this set?");
    // The second warning belongs to saving alone; the load window opened next must hide it, not
    // just change the first text.
    EXPECT_TRUE(pWindow->getWarning(1)->isVisible());
    pWindow = open(FavoriteOperation::kLoad, 1, set(1, {kWeapon}));
    EXPECT_EQ(pWindow->getWarning(0)->getText(), "Load this set?");
    EXPECT_FALSE(pWindow->getWarning(1)->isVisible());
}

// Follows one save through a refusal and then a success. The window must stay open and usable
// after the first and close after the second.
TEST_F(FavoriteOperationTest, SavingAsksForANameThenStoresTheWornSetAndClosesOnlyOnSuccess)
{
    goOnline();
    // The set carries slot 0 and the window slot 1. The suggested name "Set 1", the stored slot
    // and the close report all follow the window's slot.
    const auto pWindow = open(FavoriteOperation::kSave, 1, set(0, {kWeapon}));
    touch(pWindow->getYesButton());
    settle();
    const auto pEdit = stacked<FavoriteOperationNameEdit>();
    ASSERT_NE(pEdit, nullptr);
    // The suggestion is made from the slot; the name "Pair" that `set` gives is not offered.
    EXPECT_EQ(pEdit->getTextInput()->getText(), "Set 1");
    pEdit->getTextInput()->setText("Main");
    // Closing the dialog is what confirms the name: "Main" then appears in the request. The frames
    // stepped next let the dialog finish before the state is read.
    touch(pEdit->getCloseButton());
    harness().step(30);
    EXPECT_TRUE(pWindow->isRequesting());
    EXPECT_FALSE(pWindow->getYesButton()->isEnabled());
    // A second press while the request is pending must not send again, which the count of one sent
    // message checks.
    touch(pWindow->getYesButton());

    waitSent(1);
    ASSERT_EQ(sent().size(), 1U);
    testkit::GameProcedureReader store(sent()[0]);
    EXPECT_EQ(store.procedureId(), Ids::FUNCTION_ID_C_GMCL_STORE_SET_IN_FAVORITES);
    // The answer has to carry this id to be matched with its request. The reader moves forward
    // with each read, so the fields below must stay in wire order.
    const std::uint32_t requestId = store.u32();
    EXPECT_EQ(store.u32(), 1U);
    EXPECT_EQ(store.u32(), 1U);
    EXPECT_EQ(store.text(), "Main");
    EXPECT_EQ(store.u32(), 3U);
    // kUpper was not in the set given to the window. It is in the request because what is worn
    // gets stored, and the weapons are filled with zeros to five slots.
    EXPECT_EQ(uids(store), (std::vector<uidItemUID>{kUpper}));
    EXPECT_EQ(uids(store), (std::vector<uidItemUID>{kWeapon, 0, 0, 0, 0}));

    // A refusal ends the request and enables the button again, but stores nothing and reports no
    // close.
    answer(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_STORE_SET_IN_FAVORITES_Response, requestId,
                               GmClProto::fav_result(GmClProto::fav_result::NO_SPACE_LEFT)));
    EXPECT_FALSE(pWindow->isRequesting());
    EXPECT_TRUE(pWindow->getYesButton()->isEnabled());
    EXPECT_TRUE(m_pOpener->closes.empty());
    EXPECT_TRUE(FavoriteEquipments::getSet(1).empty());

    // Calls the step after the name dialog directly, so the retry needs no second dialog. It is a
    // new request with its own id, read from the second sent message.
    pWindow->storeWithName("Main");
    waitSent(2);
    testkit::GameProcedureReader again(sent()[1]);
    answer(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_STORE_SET_IN_FAVORITES_Response, again.u32(),
                               GmClProto::fav_result(GmClProto::fav_result::OK)));
    ASSERT_EQ(m_pOpener->closes.size(), 1U);
    EXPECT_TRUE(m_pOpener->closes[0].applied);
    EXPECT_EQ(m_pOpener->closes[0].type, FavoriteOperation::kSave);
    EXPECT_EQ(m_pOpener->closes[0].slot, 1U);
    EXPECT_EQ(FavoriteEquipments::getSet(1).name, "Main");
    EXPECT_EQ(FavoriteEquipments::getSet(1).weapons, (std::vector<uidItemUID>{kWeapon, 0, 0, 0, 0}));
}

// The order list holds two places and the set three weapons, {0, kSpareWeapon, kWeapon}. The order
// becomes {0, kSpareWeapon}; kWeapon falls outside it but still stays in the weapon box.
TEST_F(FavoriteOperationTest, LoadingMovesTheSetsItemsWithTheWeaponOrderWithinItsLength)
{
    working(ITEM_BOX_TYPE_WEAPON).setOrder({kWeapon, 0});
    FavoriteSet loaded = set(2, {0, kSpareWeapon, kWeapon}, {kLower});
    const auto pWindow = open(FavoriteOperation::kLoad, 2, loaded);
    touch(pWindow->getYesButton());
    EXPECT_EQ(working(ITEM_BOX_TYPE_WEAPON).getOrder(), (std::vector<uidItemUID>{0, kSpareWeapon}));
    EXPECT_TRUE(working(ITEM_BOX_TYPE_WEAPON).findInfo(kSpareWeapon));
    EXPECT_TRUE(working(ITEM_BOX_TYPE_WEAPON).findInfo(kWeapon));
    EXPECT_TRUE(working(ITEM_BOX_TYPE_PROTECTOR).findInfo(kLower));
    // kUpper is not part of the loaded set, so it goes back to the inventory while kLower takes
    // its place among the protectors.
    EXPECT_TRUE(working(ITEM_BOX_TYPE_INVENTORY).findInfo(kUpper));
    // There is no `settle` after the touch: the move and the close report both happen within the
    // button's handler.
    ASSERT_EQ(m_pOpener->closes.size(), 1U);
    EXPECT_TRUE(m_pOpener->closes[0].applied);
    EXPECT_EQ(m_pOpener->closes[0].type, FavoriteOperation::kLoad);

    KeypadEventDispatcher::EventInfo info{KeypadEventDispatcher::kKeyBack};
    // The back key also reports a close, but with `applied` false, so the opener can tell leaving
    // from loading.
    open(FavoriteOperation::kLoad, 2, loaded)->onKeypadClicked(&info);
    ASSERT_EQ(m_pOpener->closes.size(), 2U);
    EXPECT_FALSE(m_pOpener->closes[1].applied);
}

TEST_F(FavoriteOperationTest, ALockPictureOutsideTheResourcesIsRefused)
{
    rewrite("json_resource/equipment_texts.json", favoritetest::texts("../lock.png"));
    // The texts are ended and started again after the rewrite, and before the window opens, so
    // that the new picture path is the one in use.
    jqv::LocalizeText::terminate();
    jqv::LocalizeText::initialize({"./json_resource/equipment_texts.json"});
    const auto pWindow = open(FavoriteOperation::kLoad, 1, set(1, {kWeapon}));
    // A refused path does not stop the window from opening. The locked icon just gets some other
    // picture, and the log names the refused path.
    ASSERT_NE(pWindow, nullptr);
    EXPECT_NE(pWindow->getAuxiliaryView(0)->getIcons()[0]->getLockedIcon()->getResourcePath(), "../lock.png");
    EXPECT_TRUE(log().contains("[Favorite] refused lock picture path: ../lock.png"));
}

} // namespace
} // namespace jqv
