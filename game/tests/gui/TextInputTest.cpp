/*
 * Checks a text field together with the platform's input dialog: what a request carries, what an
 * answer changes, and in which order the delegate hears of it. The fixture puts one field under a
 * root, and the tests open it by a tap or by `open`, then answer or dismiss through the harness or
 * the dialog. The dialog is a single shared instance, so an open one blocks other fields, and the
 * request counts rely on each test starting with an empty list. It also holds on to the field it
 * serves, which a subclass that reports its destruction makes visible.
 */
#include "GuiFixture.h"

#include "gui/GUIType.h"
#include "gui/LabelTTF.h"
#include "gui/TextInput.h"
#include "gui/TextInputAndroid.h"
#include "gui/TextInputDelegate.h"

#include "engine/platform/TextInputDialog.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using jqv::gui::TextInput;

// Keeps two parallel lists, so the sender at an index belongs to the call at the same index. Only
// `record` adds to them, which keeps their lengths equal.
class RecordingDelegate : public jqv::gui::TextInputDelegate {
public:
    void editingDidBegin(TextInput* pSender) override { record("begin", pSender); }
    void editingDidEnd(TextInput* pSender) override { record("end", pSender); }
    void editingTextChanged(TextInput* pSender, const std::string& text) override
    {
        // The new text is part of the entry, so one comparison checks both the order of the calls
        // and the text passed.
        record("changed " + text, pSender);
    }
    void editingReturn(TextInput* pSender) override { record("return", pSender); }

    std::vector<std::string> calls;
    std::vector<TextInput*> senders;

private:
    void record(const std::string& call, TextInput* pSender)
    {
        calls.push_back(call);
        senders.push_back(pSender);
    }
};

// Notes its own destruction, to show how long the dialog keeps it.
class ProbedTextInput : public TextInput {
public:
    // The flag must outlive the field, because the destructor writes through this pointer; the
    // tests declare it before they create the field.
    static ProbedTextInput* create(bool* pDestroyed)
    {
        auto* pInput = new ProbedTextInput(pDestroyed);
        return engine::finishCreate(pInput, pInput->init(engine::Size(200.0f, 40.0f), "Arial", 20.0f));
    }

private:
    explicit ProbedTextInput(bool* pDestroyed) : m_pDestroyed(pDestroyed) {}
    ~ProbedTextInput() override { *m_pDestroyed = true; }

    bool* m_pDestroyed;
};

class TextInputTest : public GuiFixture {
protected:
    // With its anchor at the bottom left, the field covers x 100 to 300 and y 100 to 140. The taps
    // at (150, 120) rely on that, and (500, 600) is well outside.
    TextInputTest()
    {
        m_pRoot = addRoot();
        m_pInput = TextInput::create(engine::Size(200.0f, 40.0f), "Arial", 20.0f);
        m_pInput->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        m_pInput->setPosition(100.0f, 100.0f);
        m_pInput->setDelegate(&m_delegate);
        m_pRoot->addChildComponent(m_pInput);
        harness().step();
    }

    static engine::platform::TextInputDialog& dialog()
    {
        return engine::platform::TextInputDialog::getInstance();
    }

    jqv::gui::Component* m_pRoot = nullptr;
    TextInput* m_pInput = nullptr;
    // The field holds the address of this member, so the delegate has to live in the fixture and
    // not in its constructor.
    RecordingDelegate m_delegate;
};

TEST_F(TextInputTest, ATapOpensTheDialogAndItsAnswerBecomesTheTextInTheDelegatesOrder)
{
    m_pInput->setPlaceholder("Name");
    m_pInput->setText("old");
    harness().tap(engine::Vec2(150.0f, 120.0f));

    ASSERT_TRUE(dialog().isOpen());
    ASSERT_EQ(dialog().requests().size(), 1u);
    const auto& request = dialog().requests().front();
    // The placeholder doubles as the dialog's title, and the current text is what the user starts
    // editing.
    EXPECT_EQ(request.title, "Name");
    EXPECT_EQ(request.text, "old");
    // Nothing was configured before the tap, so these four values are the field's defaults,
    // including -1 for the length.
    EXPECT_EQ(request.inputMode, TextInput::kInputModeSingleLine);
    EXPECT_EQ(request.inputFlag, TextInput::kInputFlagInitialCapsAllCharacters);
    EXPECT_EQ(request.returnType, TextInput::kReturnTypeDone);
    EXPECT_EQ(request.maxLength, -1);
    EXPECT_EQ(m_delegate.calls, (std::vector<std::string>{"begin"}));

    harness().answerTextInput("hello");

    EXPECT_EQ(m_pInput->getText(), "hello");
    EXPECT_EQ(m_pInput->getTextLabel()->getText(), "hello");
    EXPECT_FALSE(m_pInput->getPlaceholderLabel()->isVisible());
    EXPECT_EQ(m_delegate.calls, (std::vector<std::string>{"begin", "changed hello", "end", "return"}));
    // All four calls must name the same field, hence four copies of one pointer.
    EXPECT_EQ(m_delegate.senders, std::vector<TextInput*>(4, m_pInput));
    EXPECT_FALSE(dialog().isOpen());
}

TEST_F(TextInputTest, TheSettingsReachTheDialogAtTheNextOpen)
{
    m_pInput->setInputMode(TextInput::kInputModeEmailAddr);
    m_pInput->setInputFlag(TextInput::kInputFlagSensitive);
    m_pInput->setReturnType(TextInput::kReturnTypeSend);
    m_pInput->setMaxLength(12);
    ASSERT_TRUE(m_pInput->open());

    // The latest request is the one at the back of the list.
    const auto& request = dialog().requests().back();
    EXPECT_EQ(request.inputMode, TextInput::kInputModeEmailAddr);
    EXPECT_EQ(request.inputFlag, TextInput::kInputFlagSensitive);
    EXPECT_EQ(request.returnType, TextInput::kReturnTypeSend);
    EXPECT_EQ(request.maxLength, 12);
    EXPECT_EQ(m_pInput->getMaxLength(), 12);
}

TEST_F(TextInputTest, WhileTheDialogIsOpenNoFieldOpensAnotherUntilItIsDismissed)
{
    TextInput* pOther = TextInput::create(engine::Size(100.0f, 40.0f), "Arial", 20.0f);
    RecordingDelegate otherDelegate;
    pOther->setDelegate(&otherDelegate);
    m_pRoot->addChildComponent(pOther);

    ASSERT_TRUE(m_pInput->open());
    // `open` answers true even when a dialog is already showing, so the result does not prove that
    // a new one appeared. The request count and the delegates' calls do.
    EXPECT_TRUE(m_pInput->open());
    EXPECT_TRUE(pOther->open());
    EXPECT_EQ(dialog().requests().size(), 1u);
    EXPECT_EQ(m_delegate.calls, (std::vector<std::string>{"begin"}));
    EXPECT_TRUE(otherDelegate.calls.empty());

    // A device reports the dismiss on its own thread.
    std::thread dismisser([] { dialog().dismiss(); });
    // Joining first makes sure the dismissal has been reported; the frame after it lets the game's
    // side take note before the other field tries again.
    dismisser.join();
    harness().step();

    EXPECT_TRUE(pOther->open());
    EXPECT_EQ(dialog().requests().size(), 2u);
    EXPECT_EQ(otherDelegate.calls, (std::vector<std::string>{"begin"}));
}

TEST_F(TextInputTest, PressingTheFieldAndReleasingOutsideOpensNothing)
{
    harness().touchDown(0, engine::Vec2(150.0f, 120.0f));
    harness().step();
    // The press began inside the field, so it is the place of the release that prevents the
    // opening.
    harness().touchUp(0, engine::Vec2(500.0f, 600.0f));
    harness().step();

    EXPECT_FALSE(dialog().isOpen());
    EXPECT_TRUE(m_delegate.calls.empty());
}

struct PasswordCase {
    // UTF-8 bytes, which may be more than the number of characters expected in `bullets`.
    const char* text;
    std::size_t bullets;
};

class TextInputPasswordTest : public TextInputTest, public testing::WithParamInterface<PasswordCase> {};

TEST_P(TextInputPasswordTest, APasswordShowsOneBulletPerCharacter)
{
    m_pInput->setInputFlag(TextInput::kInputFlagPassword);
    m_pInput->setText(GetParam().text);

    std::string expected;
    for (std::size_t i = 0; i < GetParam().bullets; ++i) {
        expected += jqv::gui::TextInputAndroid::kPasswordBullet;
    }
    EXPECT_EQ(m_pInput->getTextLabel()->getText(), expected);
    // Only the label is masked; the field still returns the real text.
    EXPECT_EQ(m_pInput->getText(), GetParam().text);
}

// The second text has six bytes in two sequences of three, and the third has three bytes for two
// characters. Counting bytes would give 6 and 3 bullets instead of 2 and 2.
INSTANTIATE_TEST_SUITE_P(Texts, TextInputPasswordTest,
                         testing::Values(PasswordCase{"abc", 3}, PasswordCase{"\xE6\x97\xA5\xE6\x9C\xAC", 2},
                                         PasswordCase{"a\xC3\xA9", 2}));

TEST_F(TextInputTest, ThePlaceholderShowsOnlyWhileTheTextIsEmpty)
{
    m_pInput->setText("typed");
    m_pInput->setPlaceholder("Name");
    EXPECT_FALSE(m_pInput->getPlaceholderLabel()->isVisible());
    // A hidden placeholder still takes its new text, so it is ready once the field is cleared.
    EXPECT_EQ(m_pInput->getPlaceholderLabel()->getText(), "Name");

    m_pInput->setText("");
    EXPECT_TRUE(m_pInput->getPlaceholderLabel()->isVisible());
    EXPECT_EQ(m_pInput->getTextLabel()->getText(), "");
    EXPECT_EQ(m_pInput->getPlaceholder(), "Name");
}

TEST_F(TextInputTest, HidingAndResizingTheFieldReachItsLabels)
{
    m_pInput->setVisible(false);
    EXPECT_FALSE(m_pInput->getTextLabel()->isVisible());
    EXPECT_FALSE(m_pInput->getPlaceholderLabel()->isVisible());

    m_pInput->setContentSize(engine::Size(300.0f, 60.0f));
    for (jqv::gui::LabelTTF* pLabel : {m_pInput->getTextLabel(), m_pInput->getPlaceholderLabel()}) {
        const engine::Vec2 anchor = pLabel->getAnchorPoint();
        // The expected place is worked out from each label's own anchor, so the check holds for
        // any alignment: an anchor of (0, 0.5) would give (0, 30).
        EXPECT_EQ(pLabel->getPosition(), engine::Vec2(300.0f * anchor.x, 60.0f * anchor.y));
        EXPECT_EQ(pLabel->getParent(), m_pInput);
    }
    EXPECT_EQ(m_pInput->getGUIType(), jqv::gui::kGUI_TextInput);
}

TEST_F(TextInputTest, TheDialogKeepsItsFieldAliveUntilTheAnswerArrives)
{
    bool destroyed = false;
    ProbedTextInput* pInput = ProbedTextInput::create(&destroyed);
    RecordingDelegate delegate;
    pInput->setDelegate(&delegate);
    m_pRoot->addChildComponent(pInput);
    ASSERT_TRUE(pInput->open());

    m_pRoot->removeChildComponent(pInput);
    // Leaving the root and letting three frames pass would free a field that nobody else holds, so
    // its survival here is the dialog's doing.
    harness().step(3);
    EXPECT_FALSE(destroyed);

    harness().answerTextInput("kept");
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"begin", "changed kept", "end", "return"}));
    // The answer ends the dialog's hold, but the release may take some frames, so the flag is read
    // only after them.
    harness().step(3);
    EXPECT_TRUE(destroyed);
}

TEST_F(TextInputTest, ADismissWithoutAnAnswerLetsTheFieldGo)
{
    bool destroyed = false;
    ProbedTextInput* pInput = ProbedTextInput::create(&destroyed);
    m_pRoot->addChildComponent(pInput);
    ASSERT_TRUE(pInput->open());
    m_pRoot->removeChildComponent(pInput);

    dialog().dismiss();
    harness().step(3);

    // From here on `pInput` may not be used; the flag and the fixture's own field are all that is
    // left to check.
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(m_pInput->getText(), "");
}

} // namespace
