/*
 * Checks that the failure window can be created only when its layout contains the failure picture,
 * by trying the shared result layout first and then a copy with the picture added.
 */
#include "QuestResultFixture.h"

#include "quest/gui/result/QuestResultFailure.h"

#include "gui/Group.h"
#include "gui/Image.h"

namespace {

using jqv::QuestResultFailure;

class QuestResultFailureTest : public questgui::QuestResultFixture {};

TEST_F(QuestResultFailureTest, ShowsTheFailurePictureAndNeedsIt)
{
    addQuest({questgui::reward(2, 100)});
    enterResult({granted(2, 100)});
    // The shared layout lacks the picture, so create gives null instead of a window without it.
    EXPECT_EQ(nullptr, jqv::cc_make_shared(QuestResultFailure::create(screen())));

    std::string text = questgui::endLayouts().at(jqv::QuestResultBase::kLayoutFile);
    const std::string last = "children = {";
    // The new parts go right after the first opening brace of a children list; the trailing comma
    // joins them to the children already there.
    text.insert(text.find(last) + last.size(),
                questgui::image("iamgeFailure") + ", " +
                    questgui::group("groupClearBottyFailure", ", visible = false") + ", ");
    defineLayout(jqv::QuestResultBase::kLayoutFile, text);
    const auto pWindow = jqv::cc_make_shared(QuestResultFailure::create(screen()));
    ASSERT_NE(nullptr, pWindow);
    EXPECT_TRUE(pWindow->getImageFailure()->isVisible());
    EXPECT_FALSE(pWindow->isShown());
}

} // namespace
