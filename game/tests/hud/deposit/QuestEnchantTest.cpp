#include "hud/deposit/QuestEnchant.h"

#include "../../gui/PictureFixture.h"
#include "../../quest/QuestTestMessages.h"

#include "base/object/CCMakeShared.h"
#include "game/testing/port/ScopedPort.h"
#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "hud/deposit/QuestEnchantIcon.h"
#include "hud/port/FeatureWindowsPort.h"
#include "hud/port/OwnCharacterPort.h"
#include "network/quest/QuestInfoStateProgressStart.h"
#include "quest/QuestManager.h"
#include "quest/QuestSrcEnchantTable.h"
#include "quest/QuestSrcManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using jqv::FeatureWindow;
using jqv::QuestEnchant;
using jqv::QuestEnchantIcon;

class WalkingOwnCharacter : public jqv::OwnCharacterPort {
public:
    bool hasSelfCharacter() const override { return true; }
    bool isSelfMoving() const override { return moving; }

    bool moving = false;
};

class RecordedWindows : public jqv::FeatureWindowsPort {
public:
    bool createWindow(FeatureWindow window, const engine::Rect&, engine::Ref*) override
    {
        created.push_back(window);
        return true;
    }

    std::vector<FeatureWindow> created;
};

constexpr int kQuestID = 1001;

// The active quest offers the enchants 0, 2 and 40; the progress start says which are in use.
class QuestEnchantTest : public PictureFixture {
protected:
    QuestEnchantTest()
    {
        resourcetest::StorageContents package;
        for (int icon : {1, 3, 9}) {
            for (bool lit : {true, false}) {
                package.file(QuestEnchantIcon::imagePath(icon, lit),
                             png(30, 30, engine::Color4B(90, 200, 90, 255)));
            }
        }
        startWith(package);
        GmClProto::t_QuestEnchantSrcDataArray enchants;
        enchants.add(GmClProto::t_QuestEnchantSrcData(0, 1, 10));
        enchants.add(GmClProto::t_QuestEnchantSrcData(2, 3, 40));
        enchants.add(GmClProto::t_QuestEnchantSrcData(40, 9, 1000));
        jqv::QuestSrcEnchantTable::getInstance().setSrc(enchants);
        GmClProto::t_QuestSrcData source = questtest::quest(kQuestID, 1);
        source.available_enchant_bit = static_cast<int>(0x80000005U);
        GmClProto::t_QuestSrcDataArray sources;
        sources.add(source);
        jqv::QuestSrcManager::getInstance().recvSrc(jqv::QuestSrcManager::kPartRestart |
                                                        jqv::QuestSrcManager::kPartAdd |
                                                        jqv::QuestSrcManager::kPartLast,
                                                    sources);
        jqv::QuestManager::getInstance().initialize();
    }

    ~QuestEnchantTest() override
    {
        if (m_pRow) {
            m_pRow->removeFromParent();
        }
        jqv::QuestManager::getInstance().terminate();
        jqv::QuestSrcManager::getInstance().terminate();
        jqv::QuestSrcEnchantTable::getInstance().terminate();
    }

    // The quest enters its progress state, which raises the progress-start event.
    static void progress(int enchantBits, int freeEnchantBits)
    {
        jqv::QuestManager& quests = jqv::QuestManager::getInstance();
        quests.recvQuestInfoBase(questtest::base(900, kQuestID));
        auto* pStart = jqv::QuestInfoStateProgressStart::create();
        pStart->uid = questtest::uid(900);
        pStart->using_enchant_bit = enchantBits;
        pStart->using_free_enchant_bit = freeEnchantBits;
        quests.recvState(pStart, 3);
    }

    void enterRow()
    {
        m_pRow = jqv::cc_make_shared(QuestEnchant::create());
        scene().addChild(m_pRow.get());
    }

    std::vector<QuestEnchantIcon*> icons() const
    {
        std::vector<QuestEnchantIcon*> found;
        for (engine::Node* pChild : m_pRow->getIconGroup()->getChildren()) {
            found.push_back(dynamic_cast<QuestEnchantIcon*>(pChild));
        }
        return found;
    }

    WalkingOwnCharacter* m_pOwn = new WalkingOwnCharacter();
    testkit::ScopedPort<jqv::OwnCharacterPort> m_ownPort{std::unique_ptr<jqv::OwnCharacterPort>(m_pOwn)};
    RecordedWindows* m_pWindows = new RecordedWindows();
    testkit::ScopedPort<jqv::FeatureWindowsPort> m_windowsPort{
        std::unique_ptr<jqv::FeatureWindowsPort>(m_pWindows)};
    std::shared_ptr<QuestEnchant> m_pRow;
};

TEST_F(QuestEnchantTest, WithoutAnActiveQuestTheRowIsEmptyAndHidden)
{
    enterRow();

    EXPECT_TRUE(icons().empty());
    EXPECT_FALSE(m_pRow->getIconGroup()->isVisible());
}

TEST_F(QuestEnchantTest, TheProgressStartShowsTheOfferedEnchantsLitByTheirBits)
{
    enterRow();

    progress(0x1, static_cast<int>(0x80000000U));

    const std::vector<QuestEnchantIcon*> shown = icons();
    ASSERT_EQ(3U, shown.size());
    EXPECT_EQ(1, shown[0]->getIconNo());
    EXPECT_TRUE(shown[0]->isLit());
    EXPECT_FALSE(shown[1]->isLit());
    // Index 40 is beyond the flag word and is lit by its highest bit.
    EXPECT_EQ(9, shown[2]->getIconNo());
    EXPECT_TRUE(shown[2]->isLit());
    EXPECT_EQ(static_cast<int>(0x80000001U), m_pRow->getEnchantFlags());
    EXPECT_EQ(QuestEnchant::kLayoutMode_Shown, m_pRow->getLayoutMode());
    EXPECT_TRUE(m_pRow->getIconGroup()->isVisible());
    harness().runFor(0.45);
    EXPECT_EQ(255, m_pRow->getIconGroup()->getOpacity());
}

TEST_F(QuestEnchantTest, OnlyLitIconsGlow)
{
    enterRow();
    progress(0x1, 0);

    m_pRow->actionEnchantIcon();

    ASSERT_NE(nullptr, icons()[0]->getGlowImage());
    EXPECT_EQ(180, icons()[0]->getGlowImage()->getOpacity());
    EXPECT_EQ(nullptr, icons()[1]->getGlowImage());
}

TEST_F(QuestEnchantTest, ATapOpensTheBonusWindowOnlyDuringTheProgress)
{
    enterRow();
    progress(0x1, 0);

    icons()[1]->getButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    EXPECT_EQ(std::vector<FeatureWindow>{FeatureWindow::QuestEnchantAddSelectBonus}, m_pWindows->created);

    jqv::QuestManager::getInstance().terminate();
    icons()[1]->getButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    EXPECT_EQ(1U, m_pWindows->created.size());
}

TEST_F(QuestEnchantTest, TheQuestsEndHidesTheRowAndForgetsTheFlags)
{
    enterRow();
    progress(0x5, 0);

    jqv::QuestManager::event[jqv::kQuestEventNoActiveQuest].dispatch(nullptr);

    EXPECT_EQ(0, m_pRow->getEnchantFlags());
    EXPECT_EQ(QuestEnchant::kLayoutMode_Ended, m_pRow->getLayoutMode());
    EXPECT_FALSE(m_pRow->getIconGroup()->isVisible());
}

TEST_F(QuestEnchantTest, WalkingFadesTheRowAndTurnsItsTouchesOff)
{
    enterRow();
    progress(0x1, 0);
    harness().runFor(0.45);

    m_pOwn->moving = true;
    harness().runFor(0.2);
    harness().step();
    EXPECT_EQ(0, m_pRow->getIconGroup()->getOpacity());
    EXPECT_FALSE(m_pRow->getIconGroup()->isTouchEnabledForChildlen());

    m_pOwn->moving = false;
    harness().runFor(0.2);
    harness().step();
    EXPECT_EQ(255, m_pRow->getIconGroup()->getOpacity());
    EXPECT_TRUE(m_pRow->getIconGroup()->isTouchEnabledForChildlen());
}

} // namespace
