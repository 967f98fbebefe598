/*
 * Tests the text input dialog, with the test playing the device's part. open stores a completion
 * and records the request, complete delivers the typed text, and dismiss reports that the dialog
 * has gone. Text given to complete reaches the completion only when the main thread steps a frame,
 * even if it came from another thread. The open state follows dismiss alone, so a new dialog needs
 * a dismiss first and not just an answer.
 */
#include "engine/platform/TextInputDialog.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/testing/Harness.h"
#include "testing/time/WaitUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::platform::TextInputDialog;
using engine::testing::Harness;

// The mode, flag and return type are plain numbers that differ from each other, so a mix-up of
// fields would show when they are read back.
TextInputDialog::Request nameRequest()
{
    TextInputDialog::Request request;
    request.title = "Character name";
    request.text = "Ria";
    request.inputMode = 6;
    request.inputFlag = 4;
    request.returnType = 1;
    request.maxLength = 12;
    return request;
}

class TextInputDialogTest : public ::testing::Test {
protected:
    TextInputDialog& dialog() { return harness.textInput(); }

    TextInputDialog::Completion recordAnswer()
    {
        return [this](const std::string& text) { answers.push_back(text); };
    }

    // Declared before the harness and so destroyed after it, which keeps the vector valid for
    // completions that the harness may still hold.
    std::vector<std::string> answers;
    Harness harness;
};

TEST_F(TextInputDialogTest, OpensOnceUntilDismissedAndRecordsWhatItShows)
{
    EXPECT_FALSE(dialog().isOpen());
    ASSERT_TRUE(dialog().open(nameRequest(), recordAnswer()));
    EXPECT_TRUE(dialog().isOpen());
    TextInputDialog::Request second = nameRequest();
    second.title = "Second";
    // A second open is refused and leaves no trace in the recorded requests.
    EXPECT_FALSE(dialog().open(second, recordAnswer()));
    ASSERT_EQ(dialog().requests().size(), 1u);
    const TextInputDialog::Request& shown = dialog().requests()[0];
    EXPECT_EQ(shown.title, "Character name");
    EXPECT_EQ(shown.text, "Ria");
    EXPECT_EQ(shown.inputMode, 6);
    EXPECT_EQ(shown.inputFlag, 4);
    EXPECT_EQ(shown.returnType, 1);
    EXPECT_EQ(shown.maxLength, 12);

    // This one call delivers the answer and dismisses the dialog, so no separate step is needed.
    harness.answerTextInput("Riaの旅");
    EXPECT_EQ(answers, std::vector<std::string>{"Riaの旅"});
    EXPECT_FALSE(dialog().isOpen());
    TextInputDialog::Request unlimited = nameRequest();
    unlimited.maxLength = -1;
    EXPECT_TRUE(dialog().open(unlimited, recordAnswer()));
    EXPECT_EQ(dialog().requests().back().maxLength, -1);
}

// Only the first complete counts; the second is ignored even though it comes before the frame that
// delivers the first.
TEST_F(TextInputDialogTest, TheAnswerArrivesInTheNextFrameAndOnlyOnce)
{
    dialog().open(nameRequest(), recordAnswer());
    dialog().complete("first");
    dialog().complete("second");
    EXPECT_TRUE(answers.empty());
    harness.step();
    EXPECT_EQ(answers, std::vector<std::string>{"first"});
    // The flag follows only the dismiss report.
    EXPECT_TRUE(dialog().isOpen());
    EXPECT_FALSE(dialog().open(nameRequest(), recordAnswer()));
    dialog().dismiss();
    EXPECT_FALSE(dialog().isOpen());
}

TEST_F(TextInputDialogTest, ADismissWithoutAnAnswerDropsTheCompletionOnTheMainThread)
{
    engine::RefPtr<engine::Node> owner = engine::Node::create();
    // A frame runs before the count is taken, so that a temporary reference from creating the node
    // does not upset the later comparison.
    harness.step();
    const unsigned owners = owner->getReferenceCount();
    // The completion owns a reference to the node, so the count shows whether the completion still
    // exists: one more while open, back to the start once it is dropped. The tag shows that it was
    // dropped without being run.
    dialog().open(nameRequest(), [owner](const std::string&) { owner->setTag(1); });
    EXPECT_EQ(owner->getReferenceCount(), owners + 1);
    dialog().dismiss();
    dialog().complete("too late");
    harness.step();
    EXPECT_EQ(owner->getReferenceCount(), owners);
    EXPECT_EQ(owner->getTag(), engine::Node::kInvalidTag);
}

// The dialog is answered and dismissed on a second thread while this one polls isOpen, so that
// state is shared between threads. The appended text tells on which thread the completion ran.
TEST_F(TextInputDialogTest, TheDevicesThreadAnswersAndDismissesWhileTheMainThreadWatches)
{
    const std::thread::id mainThread = std::this_thread::get_id();
    dialog().open(nameRequest(), [this, mainThread](const std::string& text) {
        answers.push_back(text + (std::this_thread::get_id() == mainThread ? " on main" : " elsewhere"));
    });
    std::thread device([this] {
        dialog().complete("typed");
        dialog().dismiss();
    });
    ASSERT_TRUE(testkit::waitUntil([this] { return !dialog().isOpen(); }, std::chrono::seconds(10)));
    device.join();
    harness.step();
    EXPECT_EQ(answers, std::vector<std::string>{"typed on main"});
    EXPECT_TRUE(dialog().open(nameRequest(), recordAnswer()));
}

// The limit counts characters, not bytes: 旅の日記 is 4 characters in 12 bytes of UTF-8, and a limit
// of 3 keeps the first 9 bytes. Zero keeps nothing but still answers with an empty string, and -1
// means no limit.
TEST_F(TextInputDialogTest, AnAnswerIsCutToTheRequestsLengthInCharacters)
{
    struct Case {
        int maxLength;
        std::string typed;
        std::string kept;
    };
    const std::vector<Case> cases{{3, "abcdef", "abc"},
                                  {3, "旅の日記", "旅の日"},
                                  {0, "abc", ""},
                                  {-1, "abcdef", "abcdef"},
                                  {8, "abc", "abc"}};
    for (const Case& item : cases) {
        TextInputDialog::Request request = nameRequest();
        request.maxLength = item.maxLength;
        ASSERT_TRUE(dialog().open(request, recordAnswer()));
        dialog().complete(item.typed);
        // Without this the open in the next round would be refused.
        dialog().dismiss();
        harness.step();
        ASSERT_FALSE(answers.empty());
        EXPECT_EQ(item.kept, answers.back()) << item.maxLength;
    }
}

} // namespace
