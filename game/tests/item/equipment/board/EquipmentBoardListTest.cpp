/*
 * Drives the equipment board list through its scroller and checks rows, marks, animations and
 * callbacks, and compares rendered rows with golden pictures. The fixture puts items into the
 * inventory box, builds the display infos from what the box holds and refreshes the list; tests
 * then look at the visible row views or tap them directly. A small screen object records the
 * callbacks as text, so their order can be compared. Time passes only when the harness is stepped,
 * at 60 frames a second. Settings that rows pick up on a rebuild are made before fill().
 */
#include "../EquipmentGuiFixture.h"

#include "base/object/CCCapsule.h"
#include "game/testing/port/ScopedPort.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/EventArgs.h"
#include "gui/Image.h"
#include "gui/Scroller.h"
#include "item/FilterBase.h"
#include "item/ItemBox.h"
#include "item/ItemBoxManager.h"
#include "item/ItemPassiveSkillEnhancementStatusCalculator.h"
#include "item/ShallowItemInfo.h"
#include "item/equipment/board/EquipmentBoardList.h"
#include "item/equipment/board/EquipmentBoardOne.h"
#include "item/equipment/board/EquipmentBoardOneView.h"
#include "item/port/ItemListGaragePort.h"
#include "item/port/ItemListSixthSensePort.h"
#include "sprite/Sprite.h"

#include "engine/gfx/BlendFunc.h"
#include "engine/testing/GoldenImage.h"
#include "testing/files/SourcePath.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using equipmenttest::item;
using jqv::EquipmentBoardList;
using jqv::EquipmentBoardOne;
using jqv::EquipmentBoardOneView;
using jqv::uidItemUID;

constexpr int kFramesPerSecond = 60;

// The screen's side of the two callbacks: the item UIDs in the order of the calls.
class Screen : public engine::Ref {
public:
    void onSelect(engine::Ref* pCapsule) { calls.push_back("select " + uidOf(pCapsule)); }
    void onRequest(engine::Ref* pCapsule) { calls.push_back("request " + uidOf(pCapsule)); }

    std::vector<std::string> calls;

private:
    static std::string uidOf(engine::Ref* pCapsule)
    {
        // The list hands over the board inside a capsule. Anything else is recorded as "none",
        // which makes a wrong argument fail the comparison instead of crashing.
        auto* pBoard = dynamic_cast<jqv::CCCapsule<std::shared_ptr<EquipmentBoardOne>>*>(pCapsule);
        return pBoard ? std::to_string(pBoard->getValue()->getItemUID()) : "none";
    }
};

class StockedGarage : public jqv::ItemListGaragePort {
public:
    bool isReady() const override { return true; }
    unsigned int getStockCount(const jqv::MultiID& masterId, unsigned int levelCapStep) const override
    {
        // Both arguments go into the count, so a test can tell that each arrived: master 1000001
        // with step 2 gives 10000012.
        return masterId.getValue() * 10 + levelCapStep;
    }
};

// Rejects every item, so a rebuild with it as the grey filter would grey each row.
class NoneAccepted : public jqv::FilterBase {
public:
    bool operator()(const std::shared_ptr<jqv::ShallowItemInfo>& /*pInfo*/) const override { return false; }
};

// Puts the highest level at 5, so level 4 is below the limit and level 5 reaches it.
class SixthSenseOfFive : public jqv::ItemListSixthSensePort {
public:
    std::uint32_t getMaxLevel() const override { return 5; }
};

class EquipmentBoardListTest : public equipmenttest::EquipmentGuiFixture {
protected:
    // The item box must exist with its type and capacity before fill() can deliver items to it.
    // The list is bound to the scroller and given the screen's callbacks before any row is built.
    void SetUp() override
    {
        // The package and the layout text are handed over here, so a derived fixture has to change
        // them in its constructor, which runs before SetUp.
        start(m_package, equipmenttest::iconLayout(), m_boardFile);
        jqv::ItemBoxManager::initialize();
        jqv::ItemBoxManager::receiveItemBoxInfo(7, {jqv::ITEM_BOX_TYPE_INVENTORY});
        jqv::ItemBoxManager::receiveItemBoxCapacity(jqv::ITEM_BOX_TYPE_INVENTORY, 100, 100);
        m_pScroller = jqv::cc_make_shared(jqv::gui::Scroller::create());
        // A row is 118 high, so this leaves room for 24 of them and the tests with up to 22 items
        // get a view for each row.
        m_pScroller->setContentSize(engine::Size(592.0f, 118.0f * 24));
        m_pRoot->addChildComponent(m_pScroller.get());
        m_pList = jqv::cc_make_shared(EquipmentBoardList::create());
        m_pList->bindScroller(m_pScroller);
        m_pList->setCallbackFunc(m_pScreen.get(),
                                 static_cast<EquipmentBoardList::Callback>(&Screen::onSelect),
                                 static_cast<EquipmentBoardList::Callback>(&Screen::onRequest));
    }

    void TearDown() override
    {
        // The list is released before the manager whose items it displays is shut down.
        m_pList.reset();
        jqv::ItemBoxManager::terminate();
    }

    // Items 1 to count in the inventory, shown in the list.
    void fill(int count, const std::function<void(jqv::ItemOne&)>& edit = nullptr)
    {
        std::vector<std::shared_ptr<jqv::ItemOne>> items;
        for (int i = 1; i <= count; ++i) {
            auto pItem = item(static_cast<uidItemUID>(i), 101, 1000000 + i, 2);
            // 1000 seconds is old enough that rows carry no new mark unless the edit callback sets
            // a later time.
            pItem->lastUpdate = equipmenttest::kNow - 1000;
            if (edit) {
                // The edit runs before the item is delivered, so the box and the infos built from
                // it already see the change.
                edit(*pItem);
            }
            items.push_back(pItem);
        }
        // Delivery moves its vector away, so a copy is sent and the original stays usable for
        // looking up the UIDs below.
        std::vector<std::shared_ptr<jqv::ItemOne>> received = items;
        jqv::ItemBoxManager::receiveItemInfo(7, jqv::ITEM_BOX_TYPE_INVENTORY, std::move(received));
        const jqv::ItemPassiveSkillEnhancementStatusCalculator calculator;
        std::vector<std::shared_ptr<jqv::ShallowItemInfo>> infos;
        const jqv::ItemBox* pBox = jqv::ItemBoxManager::getItemBox(jqv::ITEM_BOX_TYPE_INVENTORY);
        for (const auto& pItem : items) {
            // The info is built from the item that the box returns for this UID, not from the
            // local one, so the list shows what was actually received.
            const auto pOwned = pBox->getItemByUID(pItem->itemUID);
            infos.push_back(
                std::make_shared<jqv::ShallowItemInfo>(*pOwned, jqv::ITEM_BOX_TYPE_INVENTORY, calculator));
        }
        m_pList->setDisplayItems(infos);
        m_pList->refresh(true);
    }

    // Looks among the visible rows only; at() throws for a row that has no view, so a test fails
    // clearly instead of reading past the end.
    EquipmentBoardOneView& view(std::size_t row) const { return *m_pList->getVisibleViews().at(row); }
    static bool shows(const EquipmentBoardOneView& view, const char* part)
    {
        return view.getRoot()->findChildComponentByName(part)->isVisible();
    }
    void tapWith(std::size_t row, int event) const
    {
        // Calls the row's handler directly with the event code. No touch passes through the
        // scroller, so a tap arrives even while its touch is disabled.
        view(row).onTap(nullptr, jqv::gui::EventArgs::create(event));
    }
    // Rounds to whole frames, so a float product just under a whole number does not lose one: 0.15
    // s is 9 frames and 0.2 s is 12.
    void seconds(float time) { harness().step(static_cast<int>(std::lround(time * kFramesPerSecond))); }

    resourcetest::StorageContents m_package;
    std::string m_boardFile = equipmenttest::boardLayout();
    std::shared_ptr<Screen> m_pScreen = jqv::cc_make_shared(engine::finishCreate(new Screen(), true));
    std::shared_ptr<jqv::gui::Scroller> m_pScroller;
    std::shared_ptr<EquipmentBoardList> m_pList;
};

TEST_F(EquipmentBoardListTest, TriggersDecideWhatATapAndAHoldDo)
{
    const struct {
        int select;
        int request;
        int event;
        std::vector<std::string> calls;
    } cases[] = {
        {0, 288, jqv::gui::kEvent_TouchUpInside, {"request 2"}},
        {0, 288, jqv::gui::kEvent_TouchHold, {"request 2"}},
        {32, 256, jqv::gui::kEvent_TouchUpInside, {"select 2"}},
        {32, 256, jqv::gui::kEvent_TouchHold, {"request 2"}},
        {256, 32, jqv::gui::kEvent_TouchHold, {"select 2"}},
        {32, 32, jqv::gui::kEvent_TouchUpInside, {"select 2", "request 2"}},
    };
    fill(3);
    for (const auto& c : cases) {
        m_pScreen->calls.clear();
        m_pList->setCallbackTrigger(c.select, c.request);
        tapWith(1, c.event);
        EXPECT_EQ(m_pScreen->calls, c.calls) << c.select << " " << c.request << " " << c.event;
    }
}

TEST_F(EquipmentBoardListTest, RowsEnterOneAfterAnotherAndTheTwentiethStartsAfterNearlyAQuarterOfASecondMore)
{
    fill(22);
    // Row 19 is read below, so the test stops here if fewer than twenty rows have views.
    ASSERT_GE(m_pList->getVisibleViews().size(), 20U);
    EXPECT_EQ(view(0).getRoot()->getOpacity(), 0);
    harness().step();
    EXPECT_GT(view(0).getRoot()->getOpacity(), 0);
    EXPECT_EQ(view(19).getRoot()->getOpacity(), 0);
    // 0.76 s is 45.6 frames.
    harness().step(44);
    EXPECT_EQ(view(19).getRoot()->getOpacity(), 0);
    harness().step(2);
    EXPECT_GT(view(19).getRoot()->getOpacity(), 0);
}

TEST_F(EquipmentBoardListTest, AnEmptyListHasNoRowsAndTheBeginIndexResetsOnRefresh)
{
    fill(0);
    EXPECT_TRUE(m_pList->getVisibleViews().empty());

    fill(5);
    m_pList->setBeginItemUID(4);
    EXPECT_EQ(m_pList->getBeginIndex(), 3U);
    // No shown item has UID 99, so the index stays at 3, where item 4 put it. It returns to 0 only
    // with the refresh.
    m_pList->setBeginItemUID(99);
    EXPECT_EQ(m_pList->getBeginIndex(), 3U);
    m_pList->refresh(false);
    EXPECT_EQ(m_pList->getBeginIndex(), 0U);
}

TEST_F(EquipmentBoardListTest, ARebuildKeepsTheSelectionOfBoardsStillShown)
{
    fill(3);
    m_pList->setSelected({2, 3}, true);
    // The second fill creates new items with the same UIDs, so the selection has to be carried
    // over by UID and not by object.
    fill(3);
    ASSERT_EQ(m_pList->getBoards().size(), 3U);
    EXPECT_FALSE(m_pList->getBoards()[0]->m_isSelected);
    EXPECT_TRUE(m_pList->getBoards()[1]->m_isSelected);
    // Removing an item takes out both its row and its display item, which keeps the two lists the
    // same length. Item 3 moves up to index 1.
    m_pList->removeItem(2);
    ASSERT_EQ(m_pList->getBoards().size(), 2U);
    EXPECT_EQ(m_pList->getBoards()[1]->getItemUID(), 3U);
    EXPECT_EQ(m_pList->getDisplayItems().size(), 2U);
    EXPECT_EQ(m_pList->getTopBoard()->getItemUID(), 1U);
}

TEST_F(EquipmentBoardListTest, ShowingTheSelectedFirstMovesTheRowsWithTheirMarksAndTheItemsFollow)
{
    fill(5);
    m_pList->setSelected({2, 4}, true);
    // These marks are set on the boards themselves. They should travel with items 1 and 4, which
    // end up at indexes 2 and 1.
    m_pList->getBoards()[0]->m_isFavorite = true;
    m_pList->getBoards()[3]->m_isGrayScaled = true;
    // A copy of the board pointers in their first order. Item n sits at index n - 1, which the
    // loop uses to check that rows are moved and not rebuilt.
    const EquipmentBoardList::Boards before = m_pList->getBoards();
    m_pList->setGrayScaleFilter(std::make_shared<NoneAccepted>());
    m_pList->showSelectedFirst();
    // The selected items come first and both groups keep their own order: 2 and 4, then 1, 3 and
    // 5.
    const std::vector<uidItemUID> order = {2, 4, 1, 3, 5};
    std::vector<uidItemUID> rows;
    std::vector<uidItemUID> items;
    for (const auto& pBoard : m_pList->getBoards()) {
        rows.push_back(pBoard->getItemUID());
        EXPECT_EQ(pBoard, before[pBoard->getItemUID() - 1]) << "the same row, not a new one";
    }
    for (const auto& pInfo : m_pList->getDisplayItems()) {
        items.push_back(pInfo->uid);
    }
    EXPECT_EQ(rows, order);
    EXPECT_EQ(items, order);
    const EquipmentBoardList::Boards& boards = m_pList->getBoards();
    EXPECT_TRUE(boards[0]->m_isSelected && boards[1]->m_isSelected && !boards[2]->m_isSelected);
    EXPECT_TRUE(boards[1]->m_isGrayScaled);
    EXPECT_FALSE(boards[2]->m_isGrayScaled) << "the new grey filter waits for a rebuild";
    EXPECT_TRUE(boards[2]->m_isFavorite);
}

TEST_F(EquipmentBoardListTest, AnimatedSelectionPlaysItsAdditiveCopyThenCallsBack)
{
    m_pList->m_animationMode = EquipmentBoardList::kAnimationStageOut;
    m_pList->setCallbackTrigger(32, 256);
    fill(3);
    // Lets the rows finish entering, so the actions checked after the tap belong to the selection.
    seconds(0.5f);
    tapWith(1, jqv::gui::kEvent_TouchUpInside);
    EXPECT_TRUE(m_pScreen->calls.empty());
    // The scroller ignores touches while the animation plays, and the callback is held back until
    // its end.
    EXPECT_FALSE(m_pScroller->isTouchEnabled());
    auto* pCopy =
        view(1).getRoot()->findChildComponentByTag<jqv::gui::Image>(EquipmentBoardList::kSelectCopyTag);
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->getLocalZOrder(), EquipmentBoardList::kSelectCopyZOrder);
    EXPECT_EQ(pCopy->getSprite()->getBlendFunc(), engine::gfx::BlendFunc::kAdditive);
    // The rows that were not tapped animate too, so row 0 has running actions as well.
    EXPECT_GT(view(0).getRoot()->getNumberOfRunningActions(), 0U);

    // The copy grows and fades: 0.15 s after the tap it is larger and partly clear, and at 0.35 s
    // it is fully transparent.
    seconds(0.15f);
    EXPECT_GT(pCopy->getScale(), 1.0f);
    EXPECT_LT(pCopy->getOpacity(), 255);
    seconds(0.2f);
    EXPECT_EQ(pCopy->getOpacity(), 0);
    // The copy has faded but the callback still waits. It comes by 0.65 s, together with touch
    // being enabled and the selected board being cleared.
    EXPECT_TRUE(m_pScreen->calls.empty());
    seconds(0.3f);
    EXPECT_EQ(m_pScreen->calls, std::vector<std::string>{"select 2"});
    EXPECT_TRUE(m_pScroller->isTouchEnabled());
    EXPECT_EQ(m_pList->getSelectedBoard(), nullptr);
}

TEST_F(EquipmentBoardListTest, ASelectionEndsTouchableWhenTheScreenClearedItsCallbacksMeanwhile)
{
    m_pList->m_animationMode = EquipmentBoardList::kAnimationStageOut;
    m_pList->setCallbackTrigger(32, 256);
    fill(3);
    tapWith(0, jqv::gui::kEvent_TouchUpInside);
    EXPECT_FALSE(m_pScroller->isTouchEnabled());
    // The callbacks are taken away in the middle of the animation. Its end must still unlock the
    // scroller and clear the selected board, or the list would stay dead to touches.
    m_pList->setCallbackFunc(nullptr, nullptr, nullptr);
    // One second is well past the 0.65 s within which an animated selection ends.
    seconds(1.0f);
    EXPECT_TRUE(m_pScreen->calls.empty());
    EXPECT_TRUE(m_pScroller->isTouchEnabled());
    EXPECT_EQ(m_pList->getSelectedBoard(), nullptr);
}

TEST_F(EquipmentBoardListTest, TheNewMarkShowsForFiveMinutesAfterTheLastUpdate)
{
    // The limit is inclusive: an age of 300 seconds still shows the mark and 301 does not.
    fill(2,
         [](jqv::ItemOne& item) { item.lastUpdate = equipmenttest::kNow - (item.itemUID == 1 ? 300 : 301); });
    EXPECT_TRUE(shows(view(0), "NewIcon"));
    EXPECT_FALSE(shows(view(1), "NewIcon"));
}

TEST_F(EquipmentBoardListTest, TheCostWarningShowsOnlyInCostModeWhenTheLimitIsPassed)
{
    const struct {
        bool costMode;
        std::uint32_t current;
        std::uint32_t maximum;
        std::uint32_t cost;
        bool warned;
    } cases[] = {
        {true, 60, 100, 40, false},
        {true, 60, 100, 41, true},
        {false, 60, 100, 41, false},
        // The sum would wrap to 16 in 32 bits.
        {true, 0xFFFFFFF0U, 100, 0x20, true},
    };
    for (const auto& c : cases) {
        // Mode and costs are set before fill(), whose refresh gives the rows their values. The
        // cost frame follows the mode alone, whether or not the limit is passed.
        m_pList->m_isCostMode = c.costMode;
        m_pList->m_currentCost = c.current;
        m_pList->m_maxCost = c.maximum;
        fill(1, [&c](jqv::ItemOne& item) { item.src->cost = c.cost; });
        EXPECT_EQ(shows(view(0), "CostWarning"), c.warned) << c.current << " " << c.cost;
        EXPECT_EQ(shows(view(0), "EquipCostFrame"), c.costMode);
    }
}

TEST_F(EquipmentBoardListTest, EachViewModeShowsItsGroupAndFrames)
{
    const struct {
        EquipmentBoardOneView::ViewMode mode;
        const char* group;
        bool rateFrame;
        bool ratioFrame;
        bool blinks;
    } cases[] = {
        {EquipmentBoardOneView::kStatusOne, "StatusOne", false, false, false},
        {EquipmentBoardOneView::kStatusTwo, "StatusTwo", false, false, false},
        {EquipmentBoardOneView::kStatusElement, "StatusElement", false, false, false},
        {EquipmentBoardOneView::kSkillWeapon, "SkillWeapon", false, false, false},
        {EquipmentBoardOneView::kSkillFusionDerive, "SkillFusionDerive", false, false, false},
        {EquipmentBoardOneView::kSkillFusionDeriveRateFrames, "SkillFusionDerive", true, true, false},
        {EquipmentBoardOneView::kSkillFusionDeriveRatioFrame, "SkillFusionDerive", false, true, false},
        {EquipmentBoardOneView::kSkillFusionDeriveBlink, "SkillFusionDerive", false, false, true},
    };
    const char* const kGroups[] = {"StatusOne", "StatusTwo", "StatusElement", "SkillWeapon",
                                   "SkillFusionDerive"};
    fill(1);
    for (const auto& c : cases) {
        // Changing the list's mode is followed by a refresh of the row, after which its groups are
        // read.
        m_pList->setupViewMode(c.mode);
        view(0).refresh();
        for (const char* group : kGroups) {
            EXPECT_EQ(shows(view(0), group), std::string(group) == c.group) << c.mode << " " << group;
        }
        const auto* pFusion = view(0).getRoot()->findChildComponentByName("SkillFusionDerive");
        EXPECT_EQ(pFusion->findChildComponentByName("SkillRateFrame")->isVisible(), c.rateFrame) << c.mode;
        EXPECT_EQ(pFusion->findChildComponentByName("SkillRatioFrame")->isVisible(), c.ratioFrame) << c.mode;
        // Blinking is recognised by a running action on the name, since visibility at one moment
        // would not tell it from a steady label.
        EXPECT_EQ(pFusion->findChildComponentByName("SkillRewritableName")->getNumberOfRunningActions() > 0,
                  c.blinks)
            << c.mode;
    }
}

TEST_F(EquipmentBoardListTest, AGreyedRowIsTintedAndReturnsToTheDefaultColour)
{
    class RejectFirst : public jqv::FilterBase {
    public:
        bool operator()(const std::shared_ptr<jqv::ShallowItemInfo>& pInfo) const override
        {
            return pInfo->uid != 1;
        }
    };
    // A filter returns true for items it accepts, and a rejected item is greyed. Item 1 is the
    // only one rejected here, so row 1 shows the untouched colour.
    m_pList->setGrayScaleFilter(std::make_shared<RejectFirst>());
    fill(2);
    EXPECT_EQ(view(0).getRoot()->getColor(), engine::Color3B(128, 128, 128));
    EXPECT_EQ(view(1).getRoot()->getColor(), jqv::JQVColor::kDefaultColor);
    m_pList->setGrayScaleFilter(nullptr);
    // With the filter gone, this call takes the grey off item 1 instead of putting it on.
    m_pList->setGrayScaled({1});
    // The typed argument selects the refresh for one UID; a plain bool selects the one for the
    // whole list.
    m_pList->refresh(uidItemUID{1});
    EXPECT_EQ(view(0).getRoot()->getColor(), jqv::JQVColor::kDefaultColor);
}

TEST_F(EquipmentBoardListTest, GarageStockAndSixthSenseLevelComeThroughTheirSeams)
{
    fill(1);
    // Both modes are still off, so neither group shows.
    EXPECT_FALSE(shows(view(0), "GarageStockCountGroup"));
    EXPECT_FALSE(shows(view(0), "SixthSenseCoinSoldCountGroup"));

    // The two ports stay installed until the test's scope ends, so the other tests do not see
    // them.
    testkit::ScopedPort<jqv::ItemListGaragePort> garage{std::make_unique<StockedGarage>()};
    testkit::ScopedPort<jqv::ItemListSixthSensePort> sixthSense{std::make_unique<SixthSenseOfFive>()};
    m_pList->m_isGarageStockMode = true;
    m_pList->m_isSixthSenseMode = true;
    const struct {
        std::uint32_t level;
        bool limit;
    } cases[] = {{4, false}, {5, true}};
    for (const auto& c : cases) {
        // The item set and the coins given for the item share the id 33, which ties the level to
        // this row.
        m_pList->setSixthSenseItemSet({std::make_shared<jqv::ItemListSixthSensePort::ItemSet>(
            jqv::ItemListSixthSensePort::ItemSet{33, c.level})});
        fill(1, [](jqv::ItemOne& item) {
            item.levelCapStep = 2;
            item.src->sixthSenseCoinsWhenSold = {{33, 1}};
        });
        const EquipmentBoardOneView& row = view(0);
        EXPECT_TRUE(shows(row, "GarageStockCountGroup"));
        // 1000001 * 10 + 2 shows that both the master id and the level cap step of the item
        // reached the port.
        EXPECT_EQ(m_pList->getBoards()[0]->m_garageStockCount, 1000001U * 10 + 2);
        EXPECT_TRUE(shows(row, "SixthSenseCoinSoldCountGroup"));
        // At the highest level the limit mark replaces the number and its unit, so exactly one of
        // the two displays is visible.
        EXPECT_EQ(shows(row, "SixthSenseCoinSoldCountLimit"), c.limit) << c.level;
        EXPECT_EQ(shows(row, "SixthSenseCoinSoldCountBmfontLabel"), !c.limit) << c.level;
        EXPECT_EQ(shows(row, "SixthSenseCoinSoldCountUnit"), !c.limit) << c.level;
    }
}

} // namespace

namespace {

TEST_F(EquipmentBoardListTest, RowsKeptByTheScrollerNoLongerCallBackOnceTheListIsUnbound)
{
    m_pList->setCallbackTrigger(32, 256);
    fill(2);
    // Holds the row so that it outlives the unbinding, as a row would that something else still
    // keeps.
    const std::shared_ptr<EquipmentBoardOneView> pRow = jqv::cc_make_shared(&view(0));
    m_pList->unbindScroller();
    // The trigger matches a tap, so only the unbinding can be what keeps the screen from being
    // called.
    pRow->onTap(nullptr, jqv::gui::EventArgs::create(jqv::gui::kEvent_TouchUpInside));
    EXPECT_TRUE(m_pScreen->calls.empty());
}

} // namespace

namespace {

// The text begins with a comma because it is appended to the attributes of a layout entry.
std::string at(int x, int y)
{
    return ", position = {" + std::to_string(x) + ", " + std::to_string(y) + "}";
}

// The row layout with its parts laid out apart and a picture of its own colour on every mark.
std::string spreadBoardLayout()
{
    using equipmenttest::group;
    using equipmenttest::image;
    using equipmenttest::label;
    const auto value = [](const char* name, int x, int y) { return label(name, at(x, y)); };
    // The four 16-pixel marks stand 20 apart, from x 130 to 190, so they do not cover each other.
    // The value groups reuse the same places because only one of them shows at a time.
    // SkillFusionDerive stays empty, so its modes would have nothing to draw.
    std::string text = equipmenttest::layout(equipmenttest::root(
        {group("IconFrame", {}, ", isEnabledContentSize = true, contentSize = {90, 90}" + at(59, 59)),
         equipmenttest::button("TouchButton"), image("BoardBackground", "", at(296, 59)),
         image("BoardBackgroundBelt", "", at(296, 5)),
         image("BoardSelected", "mark/selected.png", at(296, 112)),
         image("EquipedIcon", "mark/equipped.png", at(130, 100)),
         image("FavoriteIcon", "mark/favorite.png", at(150, 100)),
         image("ProtectedIcon", "mark/protected.png", at(170, 100)),
         image("NewIcon", "mark/new.png", at(190, 100)), image("CategoryIcon"), image("CostWarning"),
         group("StatusOne",
               {value("AttackValue", 160, 70), value("DefenseValue", 260, 70),
                value("MagicAttackValue", 160, 40), value("MagicDefenseValue", 260, 40),
                group("SkillDisplay", {value("SkillName", 360, 70), value("SkillLevel", 460, 70)})}),
         group("StatusTwo", {value("HitRateValue", 160, 70), value("AvoidRateValue", 260, 70),
                             value("HitPointValue", 160, 40), value("CriticalValue", 260, 40),
                             value("PrefixName", 360, 70)}),
         group("StatusElement",
               {value("FireValue", 160, 70), value("WaterValue", 260, 70), value("WindValue", 360, 70),
                value("EarthValue", 160, 40), value("LightValue", 260, 40), value("DarkValue", 360, 40)}),
         group("SkillWeapon",
               {value("SkillNativeName", 160, 70), value("SkillNativeLevel", 360, 70),
                value("SkillDistributableName", 160, 40), value("SkillDistributableLevel", 360, 40),
                value("SkillRewritableName", 160, 10), value("SkillRewritableLevel", 360, 10)}),
         group("SkillFusionDerive")},
        592, 118));
    // The scroller places a row by its lower-left corner.
    const std::string rootName = "name = \"root\"";
    // Adds the anchor directly after the root's name. If that name were not in the text, find
    // would return npos and replace would throw, so a changed layout cannot pass unnoticed.
    return text.replace(text.find(rootName), rootName.size(), rootName + ", anchor = {0, 0}");
}

// Three rows of the board list on the software device, one picture per view mode.
class EquipmentBoardListGoldenTest : public EquipmentBoardListTest {
protected:
    // Pixels, layout and pictures are prepared in the constructor because SetUp passes them to
    // start(). Each mark has its own colour, so a missing or swapped one shows in the picture.
    EquipmentBoardListGoldenTest()
    {
        harness().usePixels();
        m_boardFile = spreadBoardLayout();
        m_package.file("board/bg.png", png(592, 118, engine::Color4B(40, 50, 70, 255)))
            .file("board/belt.png", png(592, 10, engine::Color4B(120, 120, 160, 255)))
            .file("mark/selected.png", png(592, 6, engine::Color4B(255, 255, 255, 255)))
            .file("mark/equipped.png", png(16, 16, engine::Color4B(0, 200, 0, 255)))
            .file("mark/favorite.png", png(16, 16, engine::Color4B(255, 100, 180, 255)))
            .file("mark/protected.png", png(16, 16, engine::Color4B(0, 160, 255, 255)))
            .file("mark/new.png", png(16, 16, engine::Color4B(255, 60, 0, 255)));
    }

    // Three items with their own values and marks: the first selected, the second protected and
    // new, the third plain.
    void fillThree()
    {
        // The content is exactly three rows high, 354, so the rows fill the scroller without a
        // gap.
        m_pScroller->setContentSize(engine::Size(592.0f, 118.0f * 3));
        m_pScroller->setPosition(360.0f, 300.0f);
        fill(3, [](jqv::ItemOne& item) {
            // Values are multiples of the UID, so each row can be told apart: attack is 100, 200
            // and 300 from the first to the third.
            const int n = static_cast<int>(item.itemUID);
            item.status.attack = 100 * n;
            item.status.defense = 10 * n;
            item.status.hitRate = n;
            item.status.fireAttack = 7 * n;
            item.isProtected = n == 2;
            if (n == 2) {
                item.lastUpdate = equipmenttest::kNow;
            }
        });
        // The selection is made after fill() and needs another refresh to reach the rows.
        m_pList->setSelected({1}, true);
        m_pList->refresh(false);
        // Runs 120 frames so that the entry animation is over and the pictures do not depend on
        // its timing.
        seconds(2.0f);
    }
};

TEST_F(EquipmentBoardListGoldenTest, ThreeRowsInEachOfTheFirstFourViewModes)
{
    const struct {
        EquipmentBoardOneView::ViewMode mode;
        const char* golden;
    } cases[] = {
        {EquipmentBoardOneView::kStatusOne, "/board_list_mode0.png"},
        {EquipmentBoardOneView::kStatusTwo, "/board_list_mode1.png"},
        {EquipmentBoardOneView::kStatusElement, "/board_list_mode2.png"},
        {EquipmentBoardOneView::kSkillWeapon, "/board_list_mode3.png"},
    };
    fillThree();
    for (const auto& c : cases) {
        m_pList->setupViewMode(c.mode);
        // Steps two frames after the change of mode before the pixels are compared with that
        // mode's picture.
        harness().step(2);
        EXPECT_TRUE(engine::testing::matchesGolden(*harness().pixels(),
                                                   testkit::sourcePath(VARDEL_GOLDEN_DIR) + c.golden))
            << c.mode;
    }
}

} // namespace
