#include "hud/deposit/DepositBonus.h"

#include "../../gui/PictureFixture.h"

#include "base/object/CCMakeShared.h"
#include "base/utility/MultiID.h"
#include "game/testing/port/ScopedPort.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/TiledImage.h"
#include "hud/HudPortReceiver.h"
#include "hud/deposit/DepositBonusIcon.h"
#include "hud/deposit/DepositBonusTable.h"
#include "hud/port/OwnCharacterPort.h"
#include "network/NetworkSession.h"
#include "protocol/shop_gift_avatar.h"
#include "quest/QuestManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

namespace {

using jqv::DepositBonus;
using jqv::DepositBonusIcon;
using jqv::DepositBonusTable;

class PointsOwnCharacter : public jqv::OwnCharacterPort {
public:
    unsigned getPaymentPoint() const override { return paid; }
    unsigned getFreePaymentPoint() const override { return free; }
    void addPaymentPointListener(const void* pOwner, const std::function<void()>& listener) override
    {
        listeners[pOwner] = listener;
    }
    void removePaymentPointListener(const void* pOwner) override { listeners.erase(pOwner); }
    bool hasSelfCharacter() const override { return present; }
    bool isSelfMoving() const override { return moving; }

    void changePoints(unsigned paidPoints)
    {
        paid = paidPoints;
        const auto copy = listeners;
        for (const auto& entry : copy) {
            entry.second();
        }
    }

    unsigned paid = 0;
    unsigned free = 0;
    bool present = false;
    bool moving = false;
    std::map<const void*, std::function<void()>> listeners;
};

constexpr int kFirstIcon = 0x01010001;
constexpr int kSecondIcon = 0x01010002;

GmClProto::t_GmDepositBonusRows rows(const std::vector<std::pair<int, int>>& bordersAndIcons)
{
    GmClProto::t_GmDepositBonusRows list;
    for (const auto& [border, icon] : bordersAndIcons) {
        list.add(GmClProto::t_GmDepositBonusRow(border, icon, "bonus"));
    }
    return list;
}

// The rows over a package with the tier pictures, fed through the network session's receiver.
class DepositBonusTest : public PictureFixture {
protected:
    DepositBonusTest()
    {
        resourcetest::StorageContents package;
        for (int icon : {kFirstIcon, kSecondIcon}) {
            package.file(iconPath(icon), png(40, 40, engine::Color4B(200, 160, 40, 255)));
        }
        package.file(DepositBonusIcon::kLabelBackground, png(10, 20, engine::Color4B(0, 0, 0, 200)));
        startWith(package);
        DepositBonusTable::getInstance()->initialize();
    }

    ~DepositBonusTest() override
    {
        if (m_pRow) {
            m_pRow->removeFromParent();
        }
        DepositBonusTable::getInstance()->terminate();
    }

    static std::string iconPath(int icon)
    {
        return std::string(DepositBonusIcon::kIconDirectory) + "enchanticon_" +
               jqv::MultiID(static_cast<std::uint32_t>(icon)).toString() + ".png";
    }

    void receive(const GmClProto::t_GmDepositBonusRows& list)
    {
        m_session.S_GMCL_NOTIFY_DEPOSIT_BONUS_TABLE(list);
    }

    std::shared_ptr<DepositBonus> enterRow()
    {
        m_pRow = jqv::cc_make_shared(DepositBonus::create(DepositBonus::kLayoutMode_Field));
        scene().addChild(m_pRow.get());
        return m_pRow;
    }

    std::vector<DepositBonusIcon*> icons() const
    {
        std::vector<DepositBonusIcon*> found;
        for (engine::Node* pChild : m_pRow->getIconGroup()->getChildren()) {
            found.push_back(dynamic_cast<DepositBonusIcon*>(pChild));
        }
        return found;
    }

    PointsOwnCharacter* m_pOwn = new PointsOwnCharacter();
    testkit::ScopedPort<jqv::OwnCharacterPort> m_ownPort{std::unique_ptr<jqv::OwnCharacterPort>(m_pOwn)};
    testkit::ScopedPort<jqv::HudPort> m_hud{std::make_unique<jqv::HudPortReceiver>()};
    jqv::NetworkSession m_session{nullptr};
    std::shared_ptr<DepositBonus> m_pRow;
};

TEST_F(DepositBonusTest, TheReceivedTableIsSortedByBorderAndAnEmptyOneKeepsTheRows)
{
    receive(rows({{300, kSecondIcon}, {100, kFirstIcon}}));
    receive(rows({}));

    const auto& table = DepositBonusTable::getInstance()->getTable();
    ASSERT_EQ(2U, table.size());
    EXPECT_EQ(100, table[0].borderPoint);
    EXPECT_EQ(kFirstIcon, table[0].iconId);
    EXPECT_EQ(300, table[1].borderPoint);
    EXPECT_EQ("bonus", table[1].explainText);
}

TEST_F(DepositBonusTest, RatiosFollowThePaymentPointsBetweenTheTiers)
{
    receive(rows({{100, kFirstIcon}, {300, kSecondIcon}}));
    struct Case {
        unsigned paid;
        unsigned free;
        float first;
        float second;
    };
    const std::vector<Case> cases = {
        {200, 0, 1.0f, 0.5f}, {150, 50, 1.0f, 0.5f}, {50, 0, 0.5f, -0.25f},
        {0, 0, 0.0f, -0.5f},  {300, 0, 1.0f, 1.0f},  {1000, 0, 1.0f, 1.0f},
    };
    for (const Case& each : cases) {
        m_pOwn->paid = each.paid;
        m_pOwn->free = each.free;
        engine::RefPtr<DepositBonusIcon> pFirst(
            DepositBonusIcon::create(DepositBonusTable::getInstance()->getTable()[0]));
        engine::RefPtr<DepositBonusIcon> pSecond(
            DepositBonusIcon::create(DepositBonusTable::getInstance()->getTable()[1]));
        ASSERT_TRUE(pFirst && pSecond);
        EXPECT_FLOAT_EQ(each.first, pFirst->getRatio()) << each.paid;
        EXPECT_FLOAT_EQ(each.second, pSecond->getRatio()) << each.paid;
    }
}

TEST_F(DepositBonusTest, ABorderOfZeroAndTwoTiersOnOneBorderNeverFault)
{
    receive(rows({{0, kFirstIcon}, {0, kSecondIcon}}));

    engine::RefPtr<DepositBonusIcon> pIcon(
        DepositBonusIcon::create(DepositBonusTable::getInstance()->getTable()[1]));
    ASSERT_NE(nullptr, pIcon.get());
    EXPECT_FLOAT_EQ(1.0f, pIcon->getRatio());
}

TEST_F(DepositBonusTest, AReachedTierIsCompleteAndTheNextHalfFilledWithItsLabel)
{
    receive(rows({{100, kFirstIcon}, {300, kSecondIcon}}));
    m_pOwn->paid = 200;
    enterRow();

    const std::vector<DepositBonusIcon*> shown = icons();
    ASSERT_EQ(2U, shown.size());
    EXPECT_FALSE(shown[0]->getBaseImage()->isVisible());
    EXPECT_EQ(engine::Size(40.0f, 40.0f), shown[0]->getFillImage()->getContentSize());
    EXPECT_FALSE(shown[0]->getOverlayImage()->isVisible());
    EXPECT_FALSE(shown[0]->getLabelGroup()->isVisible());

    EXPECT_TRUE(shown[1]->getBaseImage()->isVisible());
    EXPECT_EQ(engine::Size(20.0f, 40.0f), shown[1]->getFillImage()->getContentSize());
    EXPECT_TRUE(shown[1]->getOverlayImage()->isVisible());
    EXPECT_TRUE(shown[1]->getLabelGroup()->isVisible());
}

TEST_F(DepositBonusTest, PointsBelowTheTierBeforeLeaveTheFillEmpty)
{
    receive(rows({{100, kFirstIcon}, {300, kSecondIcon}}));
    m_pOwn->paid = 50;
    enterRow();

    EXPECT_EQ(engine::Size(0.0f, 0.0f), icons()[1]->getFillImage()->getContentSize());
}

TEST_F(DepositBonusTest, APointChangeRefreshesWithoutAGlowAndTheProgressStartGlows)
{
    receive(rows({{100, kFirstIcon}, {300, kSecondIcon}}));
    enterRow();

    m_pOwn->changePoints(100);
    EXPECT_FALSE(icons()[0]->getBaseImage()->isVisible());
    EXPECT_EQ(nullptr, icons()[0]->getGlowImage());

    m_pRow->updateDisplay(true);
    jqv::gui::Image* pGlow = icons()[0]->getGlowImage();
    ASSERT_NE(nullptr, pGlow);
    EXPECT_EQ(180, pGlow->getOpacity());
    EXPECT_EQ(nullptr, icons()[1]->getGlowImage());
    harness().runFor(0.65);
    EXPECT_FLOAT_EQ(2.0f, pGlow->getScaleX());
    EXPECT_FLOAT_EQ(1.7f, pGlow->getScaleY());
    EXPECT_EQ(0, pGlow->getOpacity());
}

TEST_F(DepositBonusTest, ANewTableRebuildsTheIconsOfAnEnteredRow)
{
    enterRow();
    EXPECT_TRUE(icons().empty());

    receive(rows({{100, kFirstIcon}}));

    EXPECT_EQ(1U, icons().size());
}

TEST_F(DepositBonusTest, TheQuestProgressMovesTheRowDownAndItsEndBack)
{
    enterRow();
    jqv::gui::Group* pGroup = m_pRow->getIconGroup();
    EXPECT_FLOAT_EQ(65.0f, pGroup->getAnchorRect().top);

    jqv::QuestManager::event[jqv::kQuestEventProgressStart].dispatch(nullptr);
    EXPECT_EQ(DepositBonus::kLayoutMode_Quest, m_pRow->getLayoutMode());
    EXPECT_FLOAT_EQ(121.0f, pGroup->getAnchorRect().top);
    EXPECT_EQ(0, pGroup->getOpacity());
    harness().runFor(0.45);
    EXPECT_EQ(255, pGroup->getOpacity());

    jqv::QuestManager::event[jqv::kQuestEventNoActiveQuest].dispatch(nullptr);
    EXPECT_FLOAT_EQ(65.0f, pGroup->getAnchorRect().top);
    m_pRow->layoutMode(7);
    EXPECT_EQ(DepositBonus::kLayoutMode_Field, m_pRow->getLayoutMode());
}

TEST_F(DepositBonusTest, WalkingFadesTheRowOutAndStoppingBackIn)
{
    enterRow();
    harness().runFor(0.45);
    m_pOwn->present = true;
    m_pOwn->moving = true;

    harness().runFor(0.2);
    harness().step();
    EXPECT_EQ(0, m_pRow->getIconGroup()->getOpacity());

    m_pOwn->moving = false;
    harness().runFor(0.2);
    harness().step();
    EXPECT_EQ(255, m_pRow->getIconGroup()->getOpacity());
}

} // namespace
