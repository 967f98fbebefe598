/*
 * Tests the message window that names a quest and its chapter and leads on to accepting it. SetUp
 * packs one common layout for the window kinds and stores two chapters and two issued quests that
 * differ in name length and in whether the mercenary choice is skipped. The tests open the
 * scenario kind, read its labels, close it by the back key and tap go. The window outlives its
 * closing, so a later opening finds and refills the same object.
 */
#include "../QuestEnchantFixture.h"

#include "gui/Label.h"
#include "quest_gui/board/QuestAccept.h"
#include "quest_gui/board/QuestBoardMessage.h"
#include "quest_gui/board/QuestBoardMessageHunter.h"
#include "quest_gui/board/QuestBoardMessageScenario.h"

#include <gtest/gtest.h>

namespace {

using jqv::QuestBoardMessage;
using jqv::QuestBoardMessageScenario;

// One set of parts serves the general, the hunter and the scenario window, whose layout files are
// all filled from it in SetUp.
std::string messageLayout()
{
    using namespace questgui;
    return layout(root({button("btnGo"), button("btnBackGround"), label("labelMessage"),
                        label("labelQuestName"), label("labelQuestChapterName"), group("groupBase"),
                        group("groupDifficulty"), group("groupQuestData")},
                       720, 1104));
}

// Quest 51 skips the mercenary choice, 52 does not; chapter 5 has a long name, chapter 6 a short one.
class QuestBoardMessageTest : public questgui::QuestEnchantFixture {
protected:
    // The package has to be complete before startEnchants takes it over. Chapters, quests and
    // issues are stored afterwards, and the second argument of each quest names its chapter, 5 or
    // 6.
    void SetUp() override
    {
        resourcetest::StorageContents package;
        package.file(QuestBoardMessageScenario::kLayoutFile, messageLayout())
            .file(jqv::QuestBoardMessageHunter::kLayoutFile, messageLayout())
            .file(QuestBoardMessage::kLayoutFile, messageLayout());
        startEnchants(std::move(package));
        GmClProto::t_QuestCategorySrcDataArray chapters;
        auto longName = questtest::chapter(5, 0);
        // 120 wide letters exceed the room for a chapter name, which forces the scaling that the
        // first test checks.
        const std::string name(120, 'W');
        longName.name = tavol::string(name.begin(), name.end());
        auto shortName = questtest::chapter(6, 0);
        shortName.name = tavol::string("Cave");
        chapters.add(longName);
        chapters.add(shortName);
        jqv::QuestSrcManager::getInstance().recvSrcChapter(7, chapters);
        auto skipping = questtest::quest(51, 5, "Wolves");
        skipping.skip_mercenary_select = true;
        addQuests({skipping, questtest::quest(52, 6, "Bats")});
        addIssue(51, true);
        addIssue(52, true);
    }

    // The window type is chosen by the caller and is the scenario kind by default. Opening an
    // already existing window refills it and returns the same pointer.
    template <class T = QuestBoardMessageScenario> std::shared_ptr<T> open(int questID)
    {
        T::createOrOpen(QuestBoardMessage::CreateParam{questID});
        harness().step();
        return jqv::gui::WindowManager::searchWindow<T>();
    }

    // Returns a reference into the window, so the window must stay alive while it is used and the
    // name must exist in the layout.
    static const jqv::gui::Label& label(const QuestBoardMessage& window, const char* name)
    {
        return *window.getLayoutRoot()->findChildComponentByName<jqv::gui::Label>(name);
    }
};

TEST_F(QuestBoardMessageTest, TheNamesFillTheFormatsAndALongChapterNameIsScaledTo400)
{
    const auto pWindow = open(51);
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(label(*pWindow, "labelQuestName").getText(), "Try Wolves");
    const jqv::gui::Label& chapter = label(*pWindow, "labelQuestChapterName");
    // The content size does not include the scale, so the product of the two is the width on
    // screen. It must come out at the full allowed width.
    EXPECT_FLOAT_EQ(chapter.getContentSize().width * chapter.getScaleX(),
                    QuestBoardMessage::kChapterNameWidth);

    // Opening again refills the same window; the short name is shown at full size.
    EXPECT_EQ(open(52), pWindow);
    EXPECT_EQ(pWindow->getQuestID(), 52);
    EXPECT_EQ(label(*pWindow, "labelQuestName").getText(), "Try Bats");
    // The reference was taken before the second opening and now reads the new name, so the label
    // itself was kept and refilled. The scale must return to 1, or the short name would stay
    // squeezed.
    EXPECT_EQ(chapter.getText(), "in Cave");
    EXPECT_FLOAT_EQ(chapter.getScaleX(), 1.0f);
}

TEST_F(QuestBoardMessageTest, ClosingKeepsTheWindowForTheNextOpening)
{
    const auto pWindow = open(51);
    // The back key closes the window. The thirty steps give the closing time to finish before the
    // search, so finding the window afterwards means that it was kept.
    jqv::KeypadEventDispatcher::EventInfo back{jqv::KeypadEventDispatcher::kKeyBack};
    pWindow->onKeypadClicked(&back);
    harness().step(30);
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<QuestBoardMessageScenario>(), pWindow);
    EXPECT_EQ(open(51), pWindow);
}

TEST_F(QuestBoardMessageTest, GoOpensTheAcceptWindowAtOnceOnlyForAQuestThatSkipsTheMercenaryChoice)
{
    struct Case {
        int questID;
        bool accept;
    };
    // Quest 52 goes first because it must open no accept window. After quest 51 that window
    // exists, and the search would find it for any case that followed.
    for (const Case& c : std::vector<Case>{{52, false}, {51, true}}) {
        const auto pWindow = open(c.questID);
        pWindow->onTapGo(nullptr, nullptr);
        harness().step();
        const auto pAccept = jqv::gui::WindowManager::searchWindow<jqv::QuestAccept>();
        EXPECT_EQ(pAccept != nullptr, c.accept) << c.questID;
    }
}

} // namespace
