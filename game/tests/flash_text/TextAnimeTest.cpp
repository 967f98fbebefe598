/*
 * Tests the animated text from its markup to the fading in of its characters. A string is split
 * into lines, parseLine gives each character the size and colour on top of a stack of settings,
 * and create builds one group per line with one label per character. The markup tests call the
 * static helpers alone. The TextAnimeTest tests show a text on the running scene, start its reveal
 * with reset and step the harness frame by frame. They need the named colours, so the fixture
 * loads those first.
 */
#include "../resource/ResourceManagerFixture.h"

#include "base/utility/ReleaseObjectPool.h"
#include "flash_text/TextAnime.h"
#include "gui/Group.h"
#include "gui/LabelTTF.h"
#include "sprite/color/JQVColor.h"

#include "engine/actions/ScaleTo.h"
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>

#include <string>

namespace {

using jqv::TextAnime;
using resourcetest::StorageContents;

// Names the file both for the test storage and for the wait until it is cached.
const char* const kColorPath = "system/color/jqvcolor.json";

// The walk of one line as text: each character followed by its size and colour, "a32normal".
std::string walked(const std::string& line, TextAnime::ChangeParam& settings)
{
    std::string text;
    for (const TextAnime::Word& word : TextAnime::parseLine(line, settings)) {
        text += word.character + std::to_string(word.setting.fontSize) + word.setting.colorName + " ";
    }
    return text;
}

// Walks the line with a fresh stack that holds only the base setting, for cases in which nothing
// carries over from another line.
std::string walked(const std::string& line)
{
    TextAnime::ChangeParam settings({32, "normal"});
    return walked(line, settings);
}

// A line of markup and the text that walked returns for it, including the space after each
// character.
struct WalkCase {
    const char* line;
    const char* characters;
};

TEST(TextAnimeMarkupTest, TheWalkAppliesWholeTagsAndTakesEveryOtherByteAsText)
{
    // Tags nest: a blue tag inside one of size 40 changes only the colour, and its end tag brings
    // the outer setting back. "<fontx>" is taken as a font tag without attributes and disappears.
    // Some literals are split after a hex escape because the following digit or letter would
    // otherwise be read as part of the escape.
    const WalkCase cases[] = {
        {"ab", "a32normal b32normal "},
        {"<font size=\"40\" color=\"red\">Hi</font>!", "H40red i40red !32normal "},
        {"<font size=\"40\">a<font color=\"blue\">b</font>c</font>d",
         "a40normal b40blue c40normal d32normal "},
        // A "<" that begins no whole tag is a character, whatever follows it.
        {"a < b", "a32normal  32normal <32normal  32normal b32normal "},
        {"<font size=\"40\"",
         "<32normal f32normal o32normal n32normal t32normal  32normal s32normal i32normal "
         "z32normal e32normal =32normal \"32normal 432normal 032normal \"32normal "},
        {"<", "<32normal "},
        {"</fon>", "<32normal /32normal f32normal o32normal n32normal >32normal "},
        // An end tag without a start tag is dropped, and the base setting stays.
        {"</font></font>x", "x32normal "},
        // Sizes that are not whole numbers from 1 to 999 keep the inherited size.
        {"<font size=\"4a\">x</font>", "x32normal "},
        {"<font size=\"\">x</font>", "x32normal "},
        {"<font size=\"0\">x</font>", "x32normal "},
        {"<font size=\"99999999999999999999\">x</font>", "x32normal "},
        {"<font size=40>x</font>", "x32normal "},
        {"<font size=\"999\" color=\"\">x</font>", "x999normal "},
        {"<fontx>y", "y32normal "},
        // A multi-byte character is one word; a stray continuation byte ends the line.
        {"\xE3\x81\x82z", "\xE3\x81\x82"
                          "32normal z32normal "},
        {"a\x80"
         "b",
         "a32normal "},
        {"a\xF8"
         "b",
         "a32normal "},
        // A character cut short by the end of the line ends it too.
        {"a\xE3\x81", "a32normal "},
    };
    for (const WalkCase& c : cases) {
        EXPECT_EQ(walked(c.line), c.characters) << c.line;
    }
}

TEST(TextAnimeMarkupTest, TheSettingsCarryOverToTheNextLine)
{
    TextAnime::ChangeParam settings({32, "normal"});
    // The tag is still open at the end of the line, so its setting stays on the stack for the next
    // call.
    EXPECT_EQ(walked("<font color=\"red\">a", settings), "a32red ");
    EXPECT_EQ(walked("b</font>c", settings), "b32red c32normal ");
    // The end tag in the second line removed the red setting, which leaves only the base.
    EXPECT_EQ(settings.size(), 1u);
}

TEST(TextAnimeMarkupTest, TheTextSplitsAtNewlinesAndBackslashN)
{
    using ::testing::ElementsAre;
    EXPECT_THAT(TextAnime::splitLines("A\nB"), ElementsAre("A", "B"));
    // Here the text holds a backslash followed by the letter n, not a newline character.
    EXPECT_THAT(TextAnime::splitLines("A\\nB"), ElementsAre("A", "B"));
    EXPECT_THAT(TextAnime::splitLines(""), ElementsAre(""));
    // Two newlines in a row give an empty line, and one at the end gives an empty last line.
    EXPECT_THAT(TextAnime::splitLines("A\n\nB\n"), ElementsAre("A", "", "B", ""));
}

TEST(TextAnimeMarkupTest, TheTextHelpersFindReplaceAndCut)
{
    std::size_t position = 99;
    // The search begins at index 2, so the match at 1 is passed over and the one at 4 is found.
    EXPECT_TRUE(TextAnime::isFindTarget(position, "abcabc", "bc", 2));
    EXPECT_EQ(position, 4u);
    // When nothing is found the position keeps its earlier value, so only the return value tells a
    // caller about it.
    EXPECT_FALSE(TextAnime::isFindTarget(position, "abc", "x", 0));
    EXPECT_EQ(position, 4u);

    std::string text = "a-b-c";
    // The replacement contains the target. The search has to go on behind the inserted text, or it
    // would find its own output again without end.
    TextAnime::replaceText(text, "-", "--");
    EXPECT_EQ(text, "a--b--c");
    // An empty target would match at every position; it leaves the text unchanged.
    TextAnime::replaceText(text, "", "x");
    EXPECT_EQ(text, "a--b--c");

    std::string out = "old";
    // Only the first quoted value is cut out, without its quotes, and the old output is replaced.
    TextAnime::cutText(out, "size=\"12\" x=\"3\"", "\"", "\"", 0);
    EXPECT_EQ(out, "12");
    // Without a closing quote the result is empty, not the rest of the text. A missing opening
    // quote below does the same.
    TextAnime::cutText(out, "size=\"12", "\"", "\"", 0);
    EXPECT_EQ(out, "");
    TextAnime::cutText(out, "size", "\"", "\"", 0);
    EXPECT_EQ(out, "");

    // The length of a UTF-8 character is read from its first byte. Continuation bytes such as 0x80
    // and bytes from 0xF8 up begin no character and give 0, which is what ends the walk of a line.
    EXPECT_EQ(TextAnime::checkWordOffset(0x41), 1u);
    EXPECT_EQ(TextAnime::checkWordOffset(0xC3), 2u);
    EXPECT_EQ(TextAnime::checkWordOffset(0xE3), 3u);
    EXPECT_EQ(TextAnime::checkWordOffset(0xF0), 4u);
    EXPECT_EQ(TextAnime::checkWordOffset(0x80), 0u);
    EXPECT_EQ(TextAnime::checkWordOffset(0xF8), 0u);
}

TEST(TextAnimeMarkupTest, TheClassSettingsRefuseValuesOutOfRange)
{
    // These settings are static and shared by later texts. Since the values are refused, the
    // defaults checked below remain and nothing has to be restored.
    TextAnime::setDefaultFontName("");
    TextAnime::setDefaultFontSize(0);
    TextAnime::setDefaultFontColor("");
    TextAnime::setDefaultFadeInTime(-1.0f);
    TextAnime::setDefaultNextWordDelayTime(-1.0f);
    EXPECT_EQ(TextAnime::getDefaultFontName(), "Arial");
    EXPECT_EQ(TextAnime::getDefaultFontSize(), 32);
    EXPECT_EQ(TextAnime::getDefaultFontColor(), "normal");
    EXPECT_FLOAT_EQ(TextAnime::getDefaultFadeInTime(), 0.05f);
    EXPECT_FLOAT_EQ(TextAnime::getDefaultNextWordDelayTime(), 0.03f);
    // Holds only while tests that set the action clear it again, as the fixture's destructor does.
    EXPECT_EQ(TextAnime::getExtraWordAction(), nullptr);
}

// The named colours loaded, a text of the built-in font on the running scene, frames of 1/60 s.
class TextAnimeTest : public resourcetest::ResourceManagerFixture {
protected:
    TextAnimeTest()
    {
        // The file names the colours with "text_" in front, while the markup and the settings use
        // the bare "normal" and "red".
        startWith(StorageContents().file(
            kColorPath,
            R"([{"name": "text_normal", "rgb": [250, 250, 250]}, {"name": "text_red", "rgb": [255, 0, 0]}])"));
        jqv::JQVColor::initialize();
        // The colours may not be there when initialize returns, so frames are run until the file
        // is cached.
        m_harness.runUntil([] { return jqv::ResourceManager::isCached(kColorPath); }, 500);
        m_harness.step(2);
    }

    ~TextAnimeTest() override
    {
        // The action is static and would otherwise run in the texts of later tests.
        TextAnime::setExtraWordAction(nullptr);
        // Members are destroyed only after this body has run. The reference is dropped by hand so
        // that it is gone before the pool is cleared and the colours are terminated.
        m_pText = nullptr;
        jqv::utility::ReleaseObjectPool::clear();
        jqv::JQVColor::terminate();
    }

    // Makes a text, adds it to the running scene and keeps it in m_pText. A second call replaces
    // that reference but does not take the earlier text out of the scene.
    TextAnime& show(const std::string& text, const engine::Rect& rect = engine::Rect(0, 0, 400, 200))
    {
        m_pText = TextAnime::create(text, rect);
        m_harness.scene().addChild(m_pText.get());
        return *m_pText;
    }

    // The opacities in reading order, line after line, so that an index below stands for a
    // character of the whole text.
    std::vector<int> opacities() const
    {
        std::vector<int> values;
        for (std::size_t line = 0; line < m_pText->getLinesCount(); ++line) {
            for (const auto& pWord : *m_pText->getLineWords(line)) {
                values.push_back(pWord->getOpacity());
            }
        }
        return values;
    }

    engine::RefPtr<TextAnime> m_pText;
};

TEST_F(TextAnimeTest, EachLineIsAGroupOfOneLabelPerCharacterFromTheTop)
{
    TextAnime& text = show("Ab\\nc");
    ASSERT_EQ(text.getLinesCount(), 2u);
    EXPECT_EQ(text.getRect(), engine::Rect(0, 0, 400, 200));
    EXPECT_EQ(text.getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    const auto& first = *text.getLineWords(0);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]->getText(), "A");
    // At 32 points a character is 16 wide and 40 high, placed by its centre.
    EXPECT_EQ(first[0]->getPosition(), engine::Vec2(8.0f, 20.0f));
    EXPECT_EQ(first[1]->getPosition(), engine::Vec2(24.0f, 20.0f));
    EXPECT_EQ(first[0]->getColor(), engine::Color3B(250, 250, 250));
    // Characters are built invisible and appear only through a reveal or skip.
    EXPECT_EQ(first[0]->getOpacity(), 0);
    const jqv::gui::Group* pFirstLine = text.getLineGroup(0);
    EXPECT_EQ(pFirstLine->getContentSize(), engine::Size(32.0f, 40.0f));
    EXPECT_EQ(pFirstLine->getAnchorPoint(), engine::Vec2(0.0f, 1.0f));
    // The group hangs from its top left corner, so the first line sits at the full height of 200
    // and the second 40 lower, at 160.
    EXPECT_EQ(pFirstLine->getPosition(), engine::Vec2(0.0f, 200.0f));
    EXPECT_EQ(text.getLineGroup(1)->getPosition(), engine::Vec2(0.0f, 160.0f));
    EXPECT_EQ(text.getLineGroup(2), nullptr);
    EXPECT_EQ(text.getLineWords(2), nullptr);
}

TEST_F(TextAnimeTest, ALongLineIsSizedToAllItsCharacters)
{
    TextAnime& text = show(std::string(600, 'w') + "\\n" + std::string(3, 'x'));
    ASSERT_EQ(text.getLinesCount(), 2u);
    ASSERT_EQ(text.getLineWords(0)->size(), 600u);
    // The centre of the last character: 599 widths of 16 plus half a width, 9592.
    EXPECT_EQ(text.getLineWords(0)->back()->getPosition(), engine::Vec2(599 * 16.0f + 8.0f, 20.0f));
    EXPECT_EQ(text.getLineGroup(0)->getContentSize(), engine::Size(600 * 16.0f, 40.0f));
    EXPECT_EQ(text.getLineGroup(1)->getContentSize(), engine::Size(3 * 16.0f, 40.0f));
    EXPECT_EQ(text.getLineGroup(1)->getPosition(), engine::Vec2(0.0f, 160.0f));
}

TEST_F(TextAnimeTest, AnEmptyTextIsOneLineHoldingASpace)
{
    TextAnime& text = show("");
    ASSERT_EQ(text.getLinesCount(), 1u);
    ASSERT_EQ(text.getLineWords(0)->size(), 1u);
    // The space gives the empty line a label, and through it the height of 40 that a line of the
    // default size has.
    EXPECT_EQ(text.getLineWords(0)->front()->getText(), " ");
    EXPECT_EQ(text.getLineGroup(0)->getContentSize().height, 40.0f);
}

TEST_F(TextAnimeTest, AFontTagSetsSizeAndNamedColourUntilItEnds)
{
    TextAnime& text = show("<font size=\"40\" color=\"red\">Hi</font>!");
    const auto& words = *text.getLineWords(0);
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[0]->getFontSize(), 40.0f);
    EXPECT_EQ(words[1]->getFontSize(), 40.0f);
    EXPECT_EQ(words[0]->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_EQ(words[2]->getFontSize(), 32.0f);
    EXPECT_EQ(words[2]->getColor(), engine::Color3B(250, 250, 250));
    // Two characters at size 40 are 20 wide each, and half of the 16 at size 32 leads to the
    // centre, 48.
    EXPECT_EQ(words[2]->getPositionX(), 20.0f + 20.0f + 8.0f);

    // A size that is not a number is reported in the log, and the character keeps the inherited
    // size.
    show("<font size=\"4x\">a</font>");
    EXPECT_TRUE(m_log.contains("incorrect font size specified format"));
    EXPECT_EQ(m_pText->getLineWords(0)->front()->getFontSize(), 32.0f);
}

TEST_F(TextAnimeTest, CharactersRevealOneAfterAnotherOnTheEngineClock)
{
    TextAnime& text = show("abc");
    // A new text counts as ended although nothing is visible yet; the reveal begins with reset.
    EXPECT_TRUE(text.isEnded());
    text.reset(false);
    EXPECT_TRUE(text.isPlaying());
    // 0.05 s: the first has faded in, the second started at 0.03 s, the third waits for 0.06 s.
    m_harness.step(3);
    const std::vector<int> atFiftyMilliseconds = opacities();
    EXPECT_EQ(atFiftyMilliseconds[0], 255);
    // The second character is 0.02 s into its fade of 0.05 s, and 0.4 * 255 is 102.
    EXPECT_NEAR(atFiftyMilliseconds[1], 102, 2);
    EXPECT_EQ(atFiftyMilliseconds[2], 0);
    EXPECT_FALSE(text.isEnded());
    // The last one has ended at 0.11 s.
    m_harness.step(3);
    // Six frames are 0.1 s, just short of the end at 0.11 s. The seventh passes it.
    EXPECT_FALSE(text.isEnded());
    m_harness.step(1);
    EXPECT_THAT(opacities(), ::testing::Each(255));
    EXPECT_TRUE(text.isEnded());
    EXPECT_FALSE(text.isPlaying());
}

TEST_F(TextAnimeTest, PausingHoldsOnlyThisText)
{
    TextAnime& text = show("ab");
    // This text is not added to the scene, yet its reveal runs as well.
    const engine::RefPtr<TextAnime> pOther(TextAnime::create("cd", engine::Rect(0, 0, 100, 50)));
    // The argument of reset tells whether the reveal begins paused.
    text.reset(true);
    pOther->reset(false);
    EXPECT_TRUE(text.isPaused());
    // Ten frames are about 0.17 s, while two characters need 0.08 s. Without the pause this text
    // would have ended too.
    m_harness.step(10);
    EXPECT_THAT(opacities(), ::testing::Each(0));
    EXPECT_TRUE(pOther->isEnded());

    text.play();
    EXPECT_TRUE(text.isPlaying());
    // Two frames are 0.033 s, so the pause falls in the middle of the first fade.
    m_harness.step(2);
    text.pause();
    const std::vector<int> held = opacities();
    m_harness.step(10);
    EXPECT_EQ(opacities(), held);
    // Makes sure that the held state is a started reveal and not one still at zero.
    EXPECT_GT(held[0], 0);
}

TEST_F(TextAnimeTest, SkipShowsEveryCharacterAtOnce)
{
    TextAnime& text = show("abc\ndef");
    text.reset(false);
    text.skip();
    EXPECT_THAT(opacities(), ::testing::Each(255));
    EXPECT_TRUE(text.isEnded());
    EXPECT_FALSE(text.isPaused());

    // A reset starts over.
    text.reset(false);
    EXPECT_THAT(opacities(), ::testing::Each(0));
    EXPECT_FALSE(text.isEnded());
}

TEST_F(TextAnimeTest, TheExtraActionRunsWithEachFadeIn)
{
    // A single action is set for the class, yet both characters of the text must reach its scale.
    TextAnime::setExtraWordAction(engine::ScaleTo::create(0.05f, 2.0f));
    TextAnime& text = show("ab");
    text.reset(false);
    m_harness.step(10);
    for (const auto& pWord : *text.getLineWords(0)) {
        EXPECT_FLOAT_EQ(pWord->getScale(), 2.0f);
    }
}

TEST_F(TextAnimeTest, AlignmentsMoveLinesAndCharacters)
{
    TextAnime& text = show("ab\n<font size=\"64\">c</font>d");
    text.setTextAlign(TextAnime::kAlignRight);
    // The line is two characters of 16 wide, so 32 is taken from the width of the rectangle.
    EXPECT_EQ(text.getLineGroup(0)->getPositionX(), 400.0f - 32.0f);
    text.setTextAlign(TextAnime::kAlignCenter);
    EXPECT_EQ(text.getLineGroup(0)->getPositionX(), (400.0f - 32.0f) * 0.5f);
    // Top is not a horizontal alignment, so the call leaves the line centred as it was.
    text.setTextAlign(TextAnime::kAlignTop);
    EXPECT_EQ(text.getLineGroup(0)->getPositionX(), (400.0f - 32.0f) * 0.5f);
    text.setTextAlign(TextAnime::kAlignLeft);
    EXPECT_EQ(text.getLineGroup(1)->getPositionX(), 0.0f);

    // The second line is 80 high: its small character sits at the top, the bottom or the middle.
    const auto& second = *text.getLineWords(1);
    // The character "d" is 40 high and placed by its centre: 60 at the top of the line, 20 at the
    // bottom and 40 in the middle.
    text.setWordAlign(TextAnime::kAlignTop);
    EXPECT_EQ(second[1]->getPositionY(), 80.0f - 20.0f);
    text.setWordAlign(TextAnime::kAlignBottom);
    EXPECT_EQ(second[1]->getPositionY(), 20.0f);
    text.setWordAlign(TextAnime::kAlignCenter);
    EXPECT_EQ(second[1]->getPositionY(), 40.0f);

    // The gap goes between lines, so the first stays at 200 and the second moves down to 150.
    text.setLineGap(10.0f);
    EXPECT_EQ(text.getLineGroup(0)->getPositionY(), 200.0f);
    EXPECT_EQ(text.getLineGroup(1)->getPositionY(), 200.0f - 40.0f - 10.0f);
}

TEST_F(TextAnimeTest, ANewTextReplacesTheOld)
{
    TextAnime& text = show("abc\ndef");
    text.reset(false);
    // Called during a reveal: the old groups leave the children and the running reveal ends, so
    // the text is back in the state of a new one.
    ASSERT_TRUE(text.initialize("x", engine::Rect(10, 20, 100, 50)));
    EXPECT_EQ(text.getLinesCount(), 1u);
    EXPECT_EQ(text.getChildren().size(), 1u);
    EXPECT_TRUE(text.isEnded());
    EXPECT_EQ(text.getRect(), engine::Rect(10, 20, 100, 50));
    text.clearText();
    EXPECT_EQ(text.getLinesCount(), 0u);
    EXPECT_TRUE(text.getChildren().empty());
}

} // namespace
