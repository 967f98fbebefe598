/*
 * Measures where the parts of the own character's profile comment land once the window has been
 * built from the packaged layout. The fixture fills the layouts and pictures, starts the detail,
 * builds the avatar window and creates the comment on its child groupComment. The test then sends
 * a character update through visitDetail(), refresh() and startAnimation(), lets time run, and
 * compares rectangles that are all taken in the avatar root's space.
 */
#include "localworld/CharacterDetailWindows.h"

#include "WorldWindowsFixture.h"

#include "localworld/Pictures.h"

#include "game/tests/community/character/detail/DetailFixture.h"

#include "character/OwnManagerPort.h"
#include "character/widget/ChatBalloon.h"
#include "community/character/detail/CharacterDetailProfileComment.h"
#include "gui/Button.h"
#include "gui/Image9Slice.h"
#include "gui/TextInput.h"
#include "network/port/OwnPort.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using jqv::CharacterDetailProfileComment;
using localworldtest::expectInside;

// The own character's profile comment in the avatar view, over the world's own layout and pictures.
class LocalWorldCharacterDetailWindowsTest : public chardetailtest::DetailFixture {
protected:
    std::shared_ptr<CharacterDetailProfileComment> createComment()
    {
        // Layouts and pictures are in place before the window is created from kLayoutPath below,
        // which is when they are needed.
        for (const auto& [path, bytes] : vardel::localworld::characterDetailWindows()) {
            m_layouts[path] = bytes;
        }
        for (const auto& [path, bytes] : vardel::localworld::pictures()) {
            package().file(path, bytes);
        }
        startDetail();
        // The root is kept in a member because inView() measures against it after this method has
        // returned.
        m_pAvatarRoot = jqv::cc_make_shared(jqv::gui::WindowFactory::getInstance()->createWindowFromFile(
            jqv::CharacterDetailAvatarView::kLayoutPath, false));
        m_pParent->addChildComponent(m_pAvatarRoot.get());
        return CharacterDetailProfileComment::create(m_pAvatarRoot->findChildComponentByName("groupComment"));
    }

    // The rectangle the node covers in the avatar view's space.
    engine::Rect inView(const engine::Node& node) const
    {
        return localworldtest::boxIn(*m_pAvatarRoot, node);
    }

    testkit::ScopedPort<jqv::OwnPort> m_own{std::make_unique<jqv::OwnManagerPort>()};
    std::shared_ptr<jqv::gui::Component> m_pAvatarRoot;
};

TEST_F(LocalWorldCharacterDetailWindowsTest, TheEditButtonAndTheCommentLieInsideTheBalloonOnThePanel)
{
    std::shared_ptr<CharacterDetailProfileComment> pComment = createComment();
    // With x and y at 20, the right edge is at 700 and the top at 1084, which fits a window of 720
    // by 1104.
    ASSERT_TRUE(pComment);
    // The detail's panel spans the window but for a margin of 20 at each side.
    const engine::Rect panel(20.0F, 20.0F, 680.0F, 1064.0F);
    jqv::ICharacterDetailVisitor::CharacterUpdateInfo own = ownUpdate();
    // One comment object takes both texts in turn, so the second round also covers the change from
    // empty to filled.
    for (const char* text : {"", "Out hunting wolves."}) {
        SCOPED_TRACE(text);
        own.profileComment = text;
        pComment->visitDetail(own);
        pComment->refresh();
        pComment->startAnimation();
        harness().runFor(1.0);
        const jqv::gui::Button& button = *pComment->getEditButton();
        ASSERT_TRUE(button.isVisible());
        const engine::Rect frame = inView(*pComment->getBalloon()->getFrame());
        // The normal component is measured apart from the button, since a child can reach beyond
        // its parent's content rectangle.
        const engine::Rect band = inView(*button.getNormalComponent());
        const engine::Rect comment = inView(*pComment->getTextInput());
        expectInside(frame, panel);
        expectInside(inView(button), frame);
        expectInside(band, frame);
        expectInside(comment, frame);
        // Y grows upwards, so the text has to begin at or above the band's top edge. With no text
        // there is nothing the band could cover.
        if (*text != '\0') {
            EXPECT_GE(comment.getMinY(), band.getMaxY());
        }
    }
}

} // namespace
