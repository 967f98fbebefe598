// The command skill's confirm display: the plate slides in, and leaves only once it is in.
#include "../../resource/ResourceManagerFixture.h"

#include "battle/ui/CommandSkillNameTab.h"
#include "battle/ui/CommandSkillSelectorView.h"
#include "gui/Image.h"
#include "gui/LabelTTF.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using jqv::CommandSkillNameTab;
using jqv::CommandSkillSelectorView;

class CommandSkillSelectorViewTest : public resourcetest::ResourceManagerFixture {
protected:
    CommandSkillSelectorViewTest()
    {
        startWith(resourcetest::StorageContents());
        m_pView = CommandSkillSelectorView::create();
        m_harness.scene().addChild(m_pView.get());
    }

    ~CommandSkillSelectorViewTest() override { m_pView->removeFromParent(true); }

    engine::RefPtr<CommandSkillSelectorView> m_pView;
};

TEST_F(CommandSkillSelectorViewTest, CancellingWhileSlidingInDoesNothingAndAfterwardsSlidesBack)
{
    ASSERT_NE(m_pView, nullptr);
    EXPECT_FALSE(m_pView->isVisible());
    m_pView->setSkill(5, "Slash", 1, 3);
    m_pView->scrollInToConfirm();
    m_harness.step(6);
    EXPECT_FLOAT_EQ(m_pView->getNameTab()->getPositionX(), 0.0f);
    m_pView->scrollOutByCancel();
    EXPECT_TRUE(m_pView->isVisible()) << "not yet in: the cancel is ignored";
    m_harness.runFor(0.3);
    ASSERT_TRUE(m_pView->isScrolledIn());
    m_pView->scrollOutByCancel();
    m_harness.runFor(0.3);
    EXPECT_FALSE(m_pView->isVisible());
    EXPECT_FLOAT_EQ(m_pView->getNameTab()->getPositionX(), CommandSkillSelectorView::kOutX);
    EXPECT_EQ(m_pView->getSkillUID(), 0u);
}

struct NameCase {
    std::string name;
    int category;
};

class CommandSkillNameTabTest : public CommandSkillSelectorViewTest,
                                public ::testing::WithParamInterface<NameCase> {};

TEST_P(CommandSkillNameTabTest, ShowsTheCategorysPlateAndKeepsTheNameWithin185)
{
    CommandSkillNameTab* pTab = m_pView->getNameTab();
    pTab->setSkillInfo(GetParam().name, GetParam().category, 10);
    const jqv::gui::LabelTTF* pName = pTab->getNameLabel();
    EXPECT_EQ(pName->getText(), GetParam().name + "  Lv.10");
    EXPECT_LE(pName->getContentSize().width * pName->getScaleX(), CommandSkillNameTab::kMaxNameWidth + 0.01f);
    for (int i = 0; i < CommandSkillNameTab::kCategoryCount; ++i) {
        EXPECT_EQ(pTab->getButtons()[static_cast<std::size_t>(i)]->isVisible(), GetParam().category == i + 1);
        EXPECT_EQ(pTab->getIcons()[static_cast<std::size_t>(i)]->isVisible(), GetParam().category == i + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, CommandSkillNameTabTest,
                         ::testing::Values(NameCase{"Slash", 1}, NameCase{"Heal", 2}, NameCase{"Guard", 3},
                                           NameCase{"A skill whose name runs on for a very long way", 0}));

} // namespace
