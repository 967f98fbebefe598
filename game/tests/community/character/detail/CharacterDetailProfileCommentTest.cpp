/*
 * Checks the editing, sending and layout of the profile comment in the avatar view. A typed text
 * is cleaned, cut to the maximum length and sent to the server, and the displayed comment changes
 * when the server's confirmation arrives, not before. Tests build the comment with
 * createComment(), which also starts the detail, log in if something is to be sent, and call
 * visitDetail() to say whose comment it is, since this decides whether it can be edited. type()
 * and confirm() stand in for the keyboard and the server.
 */
#include "DetailFixture.h"

#include "character/OwnManager.h"
#include "character/OwnManagerPort.h"
#include "character/widget/ChatBalloon.h"
#include "community/character/detail/CharacterDetailProfileComment.h"
#include "community_model/CommunityCharInfo.h"
#include "gui/Button.h"
#include "gui/TextInput.h"
#include "network/port/OwnPort.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using jqv::CharacterDetailProfileComment;

// The first procedure is looked for among those the client sent; the second is what confirm()
// sends back as the answer.
constexpr std::uint32_t kProfileUpdate = 0xaf169211;
constexpr std::uint32_t kProfileUpdateResponse = 0xd397c3bc;

std::string repeated(const std::string& character, int count)
{
    std::string text;
    for (int index = 0; index < count; ++index) {
        text += character;
    }
    return text;
}

class CharacterDetailProfileCommentTest : public chardetailtest::DetailFixture {
protected:
    std::shared_ptr<CharacterDetailProfileComment> createComment()
    {
        startDetail();
        // The member keeps the avatar layout's tree for the test, as the comment is handed a plain
        // pointer to the group inside it.
        m_pAvatarRoot = jqv::cc_make_shared(jqv::gui::WindowFactory::getInstance()->createWindowFromFile(
            jqv::CharacterDetailAvatarView::kLayoutPath, false));
        m_pParent->addChildComponent(m_pAvatarRoot.get());
        return CharacterDetailProfileComment::create(m_pAvatarRoot->findChildComponentByName("groupComment"));
    }

    void confirm(std::int32_t result, const std::string& text)
    {
        send(testkit::GameProcedureWriter(kProfileUpdateResponse).i32(result).text(text));
    }

    static jqv::CommunityCharInfo otherRecord(const std::string& profile)
    {
        jqv::CommunityCharInfo other;
        other.m_bodyInfo.m_cuid = chardetailtest::kOtherCUID;
        other.m_bodyInfo.m_profile = profile;
        return other;
    }

    // Returns a text from the text input, as the keyboard does.
    static void type(CharacterDetailProfileComment& comment, const std::string& text)
    {
        // The text has to be in the input first, because editingReturn() is given the input and
        // not the text.
        comment.getTextInput()->setText(text);
        comment.editingReturn(comment.getTextInput());
    }

    testkit::ScopedPort<jqv::OwnPort> m_own{std::make_unique<jqv::OwnManagerPort>()};
    std::shared_ptr<jqv::gui::Component> m_pAvatarRoot;
};

TEST_F(CharacterDetailProfileCommentTest, ASentCommentIsShownOnlyAfterTheServerConfirmsIt)
{
    std::shared_ptr<CharacterDetailProfileComment> pComment = createComment();
    ASSERT_TRUE(pComment);
    logIn();
    pComment->visitDetail(ownUpdate());
    pComment->refresh();
    EXPECT_TRUE(pComment->isEditable());
    EXPECT_TRUE(pComment->getEditButton()->isVisible());
    type(*pComment, "New\ncomment\t");
    ASSERT_TRUE(waitFor(kProfileUpdate, 1));
    testkit::GameProcedureReader sent = received(kProfileUpdate).front();
    // The CUID travels as two 32-bit halves, so both must be read before the text that follows.
    EXPECT_EQ(sent.i32(), communitytest::halves(chardetailtest::kOwnCUID).first);
    EXPECT_EQ(sent.i32(), communitytest::halves(chardetailtest::kOwnCUID).second);
    EXPECT_EQ(sent.text(), "Newcomment");
    // Until the answer comes, the input falls back to the old comment and the button stays
    // disabled, so no second edit can start from it.
    EXPECT_EQ(pComment->getTextInput()->getText(), "Hello");
    EXPECT_FALSE(pComment->getEditButton()->isEnabled());
    EXPECT_EQ(pComment->getComment(), "Hello");

    confirm(0, "Newcomment");
    ASSERT_TRUE(runUntil([&] { return pComment->getComment() == "Newcomment"; }));
    EXPECT_TRUE(pComment->getEditButton()->isEnabled());
    EXPECT_EQ(pComment->getTextInput()->getText(), "Newcomment");
}

TEST_F(CharacterDetailProfileCommentTest, EmptyUnchangedOrOfflineTextsSendNothing)
{
    std::shared_ptr<CharacterDetailProfileComment> pComment = createComment();
    ASSERT_TRUE(pComment);
    pComment->visitDetail(ownUpdate());
    pComment->refresh();
    type(*pComment, "Offline");
    logIn();
    // With line breaks and tabs taken out, the first text is empty and the last one is "Hello"
    // again, the comment already set, so none of the four is sent.
    for (const char* pText : {"\n\r\t", "", "Hello", "He\nllo"}) {
        type(*pComment, pText);
    }
    type(*pComment, "Sent");
    ASSERT_TRUE(waitFor(kProfileUpdate, 1));
    // The extra frames would let a wrongly sent text arrive; "Sent" as the one entry shows that
    // nothing before it, not even the offline text, was merely delayed.
    harness().step(5);
    ASSERT_EQ(received(kProfileUpdate).size(), 1u);
    testkit::GameProcedureReader sent = received(kProfileUpdate).front();
    sent.i32();
    sent.i32();
    EXPECT_EQ(sent.text(), "Sent");
}

TEST_F(CharacterDetailProfileCommentTest, AnotherCharactersCommentCannotBeEdited)
{
    std::shared_ptr<CharacterDetailProfileComment> pComment = createComment();
    ASSERT_TRUE(pComment);
    logIn();
    pComment->visitDetail(otherRecord("Theirs"));
    pComment->refresh();
    EXPECT_FALSE(pComment->isEditable());
    EXPECT_FALSE(pComment->getEditButton()->isVisible());
    EXPECT_EQ(pComment->getTextInput()->getText(), "Theirs");
    // The own profile event does not replace another character's comment.
    jqv::OwnManager::getInstance()->setProfile("Own text");
    EXPECT_EQ(pComment->getComment(), "Theirs");
}

TEST_F(CharacterDetailProfileCommentTest, TheBalloonIsAtLeast20HighAndGrowsByTheButtonWhenEditable)
{
    std::shared_ptr<CharacterDetailProfileComment> pComment = createComment();
    ASSERT_TRUE(pComment);
    const float button = pComment->getEditButton()->getContentSize().height;
    // The second row expects the bare button height, which holds only if this exceeds the minimum
    // of 20.
    ASSERT_GT(button, CharacterDetailProfileComment::kMinHeight);
    jqv::ICharacterDetailVisitor::CharacterUpdateInfo own = ownUpdate();
    // The text takes 0 or 28, the button's height is added for the own character, and the result
    // is raised to at least 20.
    const struct {
        bool editable;
        const char* text;
        float height;
    } cases[] = {{false, "", 20.0F},
                 {true, "", button},
                 {false, "Some text", 28.0F},
                 {true, "Some text", 28.0F + button}};
    for (const auto& item : cases) {
        if (item.editable) {
            own.profileComment = item.text;
            pComment->visitDetail(own);
        } else {
            pComment->visitDetail(otherRecord(item.text));
        }
        pComment->refresh();
        EXPECT_FLOAT_EQ(pComment->getHeight(), item.height) << item.editable << " " << item.text;
        EXPECT_FLOAT_EQ(pComment->getContentGroup()->getContentSize().height, item.height);
        // The top offset is half of what the height leaves of 40: heights 20 and 28 give 10 and 6.
        EXPECT_FLOAT_EQ(pComment->getTextInput()->getAnchorRect().top, (40.0F - item.height) * 0.5F);
    }
}

TEST_F(CharacterDetailProfileCommentTest, AHugeTableMaximumCutsAt50)
{
    addTable("menu_top_settings", R"({"menu_top_settings":{"profile":{"comment_max_length":100000}}})");
    std::shared_ptr<CharacterDetailProfileComment> pComment = createComment();
    ASSERT_TRUE(pComment);
    EXPECT_EQ(CharacterDetailProfileComment::maxLength(), 50);
    logIn();
    pComment->visitDetail(ownUpdate());
    // 60 characters are within the table's 100000 but not within the limit of 50, so the last ten
    // are dropped.
    type(*pComment, repeated("x", 60));
    ASSERT_TRUE(waitFor(kProfileUpdate, 1));
    testkit::GameProcedureReader sent = received(kProfileUpdate).front();
    sent.i32();
    sent.i32();
    EXPECT_EQ(sent.text(), repeated("x", 50));
}

TEST_F(CharacterDetailProfileCommentTest, AGroupWithoutItsPartsMakesNoComment)
{
    startDetail();
    for (const char* pMissing : {"textInputComment", "buttonEditComment"}) {
        std::string group = chardetailtest::commentGroup();
        const std::string name = std::string("name = \"") + pMissing + "\"";
        // The part is renamed and not removed, so the group stays valid layout text and the lookup
        // by name is what fails.
        group.replace(group.find(name), name.size(), "name = \"renamed\"");
        auto pRoot = jqv::cc_make_shared(jqv::gui::WindowFactory::getInstance()->createWindowFromText(
            "comment.lua", chardetailtest::layouts::script(group)));
        log().clear();
        EXPECT_FALSE(CharacterDetailProfileComment::create(pRoot.get())) << pMissing;
        EXPECT_TRUE(log().contains("[ character detail profile comment ][ ERROR ] Failed to get component."));
    }
    EXPECT_FALSE(CharacterDetailProfileComment::create(nullptr));
}

} // namespace
