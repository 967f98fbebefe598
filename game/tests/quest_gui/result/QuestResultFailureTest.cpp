/*
 * Checks the window of a failed result: it needs its own picture in the layout, and its recovery
 * button opens a list of the trophies not yet collected. The fixture's result layout lacks the
 * failure parts, so each test enters the result and calls defineFailureLayout() before it creates
 * the window successfully.
 */
#include "QuestResultFixture.h"

#include "quest/QuestManager.h"
#include "quest/QuestOne.h"
#include "quest/QuestStateResult.h"
#include "quest_gui/result/QuestResultFailure.h"

#include "gui/Group.h"
#include "gui/Image.h"

namespace {

using jqv::QuestResultFailure;

class QuestResultFailureTest : public questgui::QuestResultFixture {
protected:
    // The result layout with the failure picture and group the failure window needs.
    static void defineFailureLayout()
    {
        // Puts the two parts directly behind the first "children = {", which makes them the first
        // children of the root; each needs its trailing comma because others follow. The odd
        // spelling of the picture's name must stay, as the window is created with this layout and
        // refused without it.
        std::string text = questgui::endLayouts().at(jqv::QuestResultBase::kLayoutFile);
        const std::string last = "children = {";
        text.insert(text.find(last) + last.size(),
                    questgui::image("iamgeFailure") + ", " +
                        questgui::group("groupClearBottyFailure", ", visible = false") + ", ");
        defineLayout(jqv::QuestResultBase::kLayoutFile, text);
    }
};

TEST_F(QuestResultFailureTest, ShowsTheFailurePictureAndNeedsIt)
{
    addQuest({questgui::reward(2, 100)});
    enterResult({granted(2, 100)});
    EXPECT_EQ(nullptr, jqv::cc_make_shared(QuestResultFailure::create(screen())));

    defineFailureLayout();
    const auto pWindow = jqv::cc_make_shared(QuestResultFailure::create(screen()));
    ASSERT_NE(nullptr, pWindow);
    EXPECT_TRUE(pWindow->getImageFailure()->isVisible());
    EXPECT_FALSE(pWindow->isShown());
}

TEST_F(QuestResultFailureTest, RecoveryOffersOnlyTheTrophiesNotCollected)
{
    addQuest({questgui::reward(2, 100)});
    enterResult({granted(2, 100)});
    defineFailureLayout();
    const auto pWindow = jqv::cc_make_shared(QuestResultFailure::create(screen()));
    ASSERT_NE(nullptr, pWindow);

    // The handler is called directly with null arguments. The result holds no trophies yet, so no
    // recovery child appears.
    pWindow->onEventCallbackBtnTouchUpRecovery(nullptr, nullptr);
    EXPECT_EQ(nullptr, pWindow->getChildByTag(QuestResultFailure::kRecoveryTag)) << "nothing to recover";

    auto* pResult = dynamic_cast<jqv::QuestStateResult*>(
        jqv::QuestManager::getInstance().getActiveQuestOne()->getQuestState());
    ASSERT_NE(nullptr, pResult);
    jqv::QuestTrophyBaseItem collected = questgui::trophy(5, 3001, 1, 2, "Horn");
    collected.collect = 1;
    // The trophies are put into the quest state after the window was made, so the next tap has to
    // read them afresh. One of the three is marked collected, which leaves two rows.
    pResult->getAryTrophyItem() = {collected, questgui::trophy(5, 3002, 1, 1),
                                   questgui::trophy(17, 3003, 2, 4)};
    pWindow->onEventCallbackBtnTouchUpRecovery(nullptr, nullptr);

    auto* pRecovery =
        dynamic_cast<jqv::QuestResultRecovery*>(pWindow->getChildByTag(QuestResultFailure::kRecoveryTag));
    ASSERT_NE(nullptr, pRecovery);
    EXPECT_EQ(0, pRecovery->getLocalZOrder());
    EXPECT_EQ(2u, pRecovery->getTrophyRows().size());
}

} // namespace
