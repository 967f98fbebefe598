// The command skill's confirm display: the plate slides in, and leaves only once it is in.
#include "../../field_avatar/AvatarFixture.h"
#include "../../resource/ResourceManagerFixture.h"
#include "../../system/LogCapture.h"

#include "battle/port/ItemDisplayPort.h"
#include "battle/ui/CommandSkillNameTab.h"
#include "battle/ui/CommandSkillSelectorView.h"
#include "gui/Image.h"
#include "gui/LabelTTF.h"
#include "item/ItemPaths.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

#include "game/testing/port/ScopedPort.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using jqv::CommandSkillNameTab;
using jqv::CommandSkillSelectorView;

// An element whose icon the package holds.
constexpr int kFireElement = 2;

// Gives each test one view on the scene and a package whose one added picture is the icon of
// element 2. The slide tests and the name tab tests share it. The destructor takes the view off
// the scene while the base fixture's harness still exists, since a derived destructor runs before
// its base's.
class CommandSkillSelectorViewTest : public resourcetest::ResourceManagerFixture {
protected:
    CommandSkillSelectorViewTest()
    {
        resourcetest::StorageContents files;
        files.file(jqv::item::skill::generatePathFromSkillElement(kFireElement),
                   avatartest::png(24, 24, {220, 80, 40, 255}));
        startWith(files);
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
    // Six frames bring the name tab to x 0, yet the view does not count as scrolled in. That
    // state, not the tab's position, decides whether a cancel takes effect.
    m_harness.step(6);
    EXPECT_FLOAT_EQ(m_pView->getNameTab()->getPositionX(), 0.0f);
    m_pView->scrollOutByCancel();
    EXPECT_TRUE(m_pView->isVisible()) << "not yet in: the cancel is ignored";
    m_harness.runFor(0.3);
    // The visibility check right after the cancel would also pass if a slide back had just begun.
    // Reaching the scrolled-in state is what proves that the cancel changed nothing.
    ASSERT_TRUE(m_pView->isScrolledIn());
    m_pView->scrollOutByCancel();
    m_harness.runFor(0.3);
    EXPECT_FALSE(m_pView->isVisible());
    EXPECT_FLOAT_EQ(m_pView->getNameTab()->getPositionX(), CommandSkillSelectorView::kOutX);
    // The slide back also clears the skill, which was set to 5 above.
    EXPECT_EQ(m_pView->getSkillUID(), 0u);
}

struct NameCase {
    std::string name;
    int category;
};

// The base fixture already derives from the test class, so the parameter comes through the
// interface alone; TestWithParam would bring in a second test base.
class CommandSkillNameTabTest : public CommandSkillSelectorViewTest,
                                public ::testing::WithParamInterface<NameCase> {};

TEST_P(CommandSkillNameTabTest, ShowsTheCategorysPlateAndKeepsTheNameWithin185)
{
    CommandSkillNameTab* pTab = m_pView->getNameTab();
    pTab->setSkillInfo(GetParam().name, GetParam().category, 10);
    const jqv::gui::LabelTTF* pName = pTab->getNameLabel();
    EXPECT_EQ(pName->getText(), GetParam().name + "  Lv.10");
    // The content size does not include the label's own scale, so the drawn width is the product
    // of the two. The 0.01 allows for float rounding in a name squeezed to the limit.
    EXPECT_LE(pName->getContentSize().width * pName->getScaleX(), CommandSkillNameTab::kMaxNameWidth + 0.01f);
    for (int i = 0; i < CommandSkillNameTab::kCategoryCount; ++i) {
        // Categories count from 1 and the arrays from 0, so category 1 lights index 0. Category 0,
        // used by the long name, matches no index and leaves all plates and icons hidden.
        EXPECT_EQ(pTab->getButtons()[static_cast<std::size_t>(i)]->isVisible(), GetParam().category == i + 1);
        EXPECT_EQ(pTab->getIcons()[static_cast<std::size_t>(i)]->isVisible(), GetParam().category == i + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, CommandSkillNameTabTest,
                         ::testing::Values(NameCase{"Slash", 1}, NameCase{"Heal", 2}, NameCase{"Guard", 3},
                                           NameCase{"A skill whose name runs on for a very long way", 0}));

// The item screens' answer to the plate's question, at once: the skill's element.
class ElementAnswer : public jqv::ItemDisplayPort {
public:
    explicit ElementAnswer(int element) : m_element(element) {}

    void requestSkillElement(std::uint32_t, const void*, const SkillElementCallback& callback) override
    {
        // The answer arrives inside the request itself, so the test can look for the icon right
        // after setting the element info, without running a frame.
        callback(m_element);
    }

private:
    const int m_element;
};

TEST_F(CommandSkillSelectorViewTest, TheSkillsElementShowsItsIconAndASkillWithoutOneShowsNone)
{
    struct Case {
        int element;
        bool shown;
    };
    // All cases use the same view, and the one with an icon comes first. The later two therefore
    // also prove that the previous icon is taken away. Element 1 has no picture in the package.
    for (const Case& one : {Case{kFireElement, true}, Case{0, false}, Case{1, false}}) {
        testkit::ScopedPort<jqv::ItemDisplayPort> port{std::make_unique<ElementAnswer>(one.element)};
        LogCapture log;
        m_pView->setElementInfo(510);
        const engine::Node* pInner = m_pView->getNameTab()->getInnerWindow();
        EXPECT_EQ(pInner->getChildByTag(CommandSkillNameTab::kElementTag) != nullptr, one.shown)
            << one.element;
        for (const std::string& line : log.lines()) {
            // A log line ending in a colon and a space names nothing after it, as a message with
            // an empty path would. The size test keeps the unsigned subtraction from wrapping on
            // short lines: 1 - 2 would become a huge offset and substr would throw.
            EXPECT_NE(line.substr(line.size() > 2 ? line.size() - 2 : 0), ": ")
                << one.element << ": " << line;
        }
    }
}

} // namespace
