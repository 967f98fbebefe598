/*
 * Runs the equipment avatar view against a small motion table and in-memory files, inside a
 * component tree that holds a frame button and a content component under the names the view looks
 * up. A test hands the root to a view, which puts its avatar under the content component, and
 * refresh then starts the motion. The motion file is answered later, so tests that look at
 * playback step the harness until the avatar reports a motion name. Taps are raised straight on
 * the frame, without a real touch.
 */
#include "item_select/avatar/EquipmentAvatarView.h"

#include "../../field_avatar/AvatarFixture.h"

#include "gui/Button.h"
#include "gui/Component.h"
#include "gui/GUIEvent.h"

#include <gtest/gtest.h>

namespace jqv {
namespace {

constexpr int kStandObject = 2;

// Types 0 F_STAND_FRONT and 1 F_STAND_REAR; object 2 stands with "pc_front" and "pc_rear" and its
// pivot at (3, 4).
std::string standingTable()
{
    // The numbers used elsewhere are places in this table: "human" is 0, "other" is 1 and
    // "standing" is 2, the value of kStandObject. Adding an object ahead of "standing" would shift
    // it. The two paths follow the same rule, so their order decides which file the front type
    // plays.
    motionTbl::data::Root root;
    root.set_version(1);
    testkit::addMotionType(root, "F_STAND_FRONT", 1);
    testkit::addMotionType(root, "F_STAND_REAR", 1);
    root.add_paths("pc_front");
    root.add_paths("pc_rear");
    testkit::addMotionObject(root, "human", 0, 0, 1);
    testkit::addMotionObject(root, "other", 0, 0, 1);
    motionTbl::data::MotionObject& standing = testkit::addMotionObject(root, "standing", 3, 4, 1);
    testkit::addMotionElement(standing, 0, 0);
    testkit::addMotionElement(standing, 1, 1);
    return resourcetest::textOf(testkit::serializeMessage(root));
}

class EquipmentAvatarViewTest : public avatartest::AvatarFixture {
protected:
    void SetUp() override
    {
        resourcetest::StorageContents files = avatartest::partFiles();
        files.file("system/motion.tbl", standingTable())
            .file(MotionTbl::makeFilePath("pc_front"), avatartest::humanMotion())
            .file(MotionTbl::makeFilePath("pc_rear"), avatartest::humanMotion());
        // The files have to be complete before the start, because the motion table is among them.
        start(files);
        m_pRoot = cc_make_shared(gui::Component::create());
        m_pFrame = gui::Button::create();
        m_pFrame->setName(EquipmentAvatarView::kAvatarFrame);
        m_pRoot->addChildComponent(m_pFrame);
        m_pContent = gui::Component::create();
        m_pContent->setName(EquipmentAvatarView::kAvatarContent);
        m_pRoot->addChildComponent(m_pContent);
    }

    void TearDown() override { m_pRoot.reset(); }

    // Waits in two stages: first for the avatar to name a motion, then for the fixture's own
    // settling. A timeout in the first stage gives false without trying the second.
    bool settled(const EquipmentAvatarView& view)
    {
        return m_harness.runUntil([&view] { return !view.getAvatar()->getCurrentMotionName().empty(); },
                                  2000) &&
               settle(*view.getAvatar());
    }

    void tap() { m_pFrame->notifyEventHandlers(gui::kEvent_TouchUpInside, nullptr); }

    std::shared_ptr<gui::Component> m_pRoot;
    // Both raw pointers are borrowed from the tree under m_pRoot and are not to be used after
    // TearDown resets it.
    gui::Button* m_pFrame = nullptr;
    gui::Component* m_pContent = nullptr;
};

TEST_F(EquipmentAvatarViewTest, ANewAvatarHasTheDefaultShapeInTheContentPart)
{
    const auto pView = EquipmentAvatarView::create();
    pView->setRootComponent(m_pRoot);
    ASSERT_TRUE(pView->getAvatar());
    EXPECT_EQ(pView->getAvatar()->getParent(), m_pContent);
    const ShapeInfo& shape = pView->getAvatar()->getShapeInfo();
    EXPECT_EQ(shape.getSex().getID(), 1);
    EXPECT_EQ(shape.getMotionObject().getID(), 2);
    EXPECT_EQ(shape.getBody().getID(), 1);
    EXPECT_EQ(shape.getHair().getID(), 2);
    EXPECT_EQ(shape.getEye().getID(), 2);
    pView->refresh();
    EXPECT_FLOAT_EQ(pView->getAvatar()->getScale(), EquipmentAvatarView::kAvatarScale);
    // The view names its chosen motion as soon as refresh returns, with no harness step in
    // between. The avatar's getCurrentMotionName follows only once the file has been loaded.
    EXPECT_EQ(pView->getMotionName(), "pc_front");
}

TEST_F(EquipmentAvatarViewTest, TappingTheFrameTurnsTheAvatarAndBack)
{
    const auto pView = EquipmentAvatarView::create();
    pView->setRootComponent(m_pRoot);
    pView->applyShapeMotionObject(kStandObject);
    pView->refresh();
    ASSERT_TRUE(settled(*pView));
    EXPECT_EQ(pView->getAvatar()->getCurrentMotionName(), "pc_front");
    // Two taps make a full turn, rear and then front, so isRear must be false again at the end. In
    // each round the view's name is checked at once and the avatar's after waiting.
    for (const char* expected : {"pc_rear", "pc_front"}) {
        SCOPED_TRACE(expected);
        tap();
        EXPECT_EQ(pView->getMotionName(), expected);
        ASSERT_TRUE(
            m_harness.runUntil([&] { return pView->getAvatar()->getCurrentMotionName() == expected; }, 2000));
    }
    EXPECT_FALSE(pView->isRear());
}

TEST_F(EquipmentAvatarViewTest, ARefreshWithTheSameMotionOnlyAppliesTheParts)
{
    const auto pView = EquipmentAvatarView::create();
    pView->setRootComponent(m_pRoot);
    pView->refresh();
    ASSERT_TRUE(settled(*pView));
    const std::string path = MotionTbl::makeFilePath("pc_front");
    // Dropping the file from the cache makes a second load visible: if refresh asked for the
    // motion again, the path would be cached once more after the steps below.
    ResourceManager::unload(path);
    ASSERT_FALSE(ResourceManager::isCached(path));
    pView->refresh();
    m_harness.step(10);
    EXPECT_FALSE(ResourceManager::isCached(path));
    EXPECT_EQ(pView->getAvatar()->getCurrentMotionName(), "pc_front");
}

TEST_F(EquipmentAvatarViewTest, AViewDestroyedWhileItsMotionLoadsPlaysNothing)
{
    auto pView = EquipmentAvatarView::create();
    pView->setRootComponent(m_pRoot);
    pView->refresh();
    // This second owner keeps the avatar alive past the view, so its motion name can still be read
    // after the reset.
    const std::shared_ptr<Avatar> pAvatar = pView->getAvatar();
    pView.reset();
    // A later load of the same motion answers after the view's one.
    ResourceManager::load<FlashResource>(MotionTbl::makeFilePath("pc_front"), recorder());
    ASSERT_TRUE(waitForAnswers(1));
    EXPECT_TRUE(m_answers[0]);
    EXPECT_TRUE(pAvatar->getCurrentMotionName().empty());
    // The frame lost the handler with the view.
    tap();
}

TEST_F(EquipmentAvatarViewTest, APartWithoutContentGetsNoAvatar)
{
    const auto pView = EquipmentAvatarView::create();
    const auto pBare = cc_make_shared(gui::Component::create());
    // The bare root has no content component, so there is nowhere to put an avatar. The shape and
    // refresh calls must then pass without one, while the parent and visibility still act on the
    // root itself.
    pView->setRootComponent(pBare);
    EXPECT_FALSE(pView->getAvatar());
    EXPECT_TRUE(pView->getMotionName().empty());
    pView->applyShapeMotionObject(kStandObject);
    pView->refresh();
    pView->setParent(m_pContent);
    EXPECT_EQ(pBare->getParent(), m_pContent);
    pView->setVisible(false);
    EXPECT_FALSE(pBare->isVisible());
}

} // namespace
} // namespace jqv
