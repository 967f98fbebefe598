/*
 * Covers the window that offers save, load and rename for one favorites slot, the helpers that
 * limit a name, and the separate name edit window. Closes of the select window are collected in
 * m_closes as pairs of action and refresh flag. The rename test follows one request through: the
 * name is cut, the controls lock, the sent procedure is read back, and an answer with the same
 * request id unlocks them.
 */
#include "item_favorite/FavoriteOperationSelect.h"

#include "../item/ItemProcedures.h"
#include "../item/favorite/FavoriteFixture.h"

#include "gui/Button.h"
#include "gui/TextInput.h"
#include "item_favorite/FavoriteName.h"
#include "item_favorite/FavoriteOperationNameEdit.h"

#include <gtest/gtest.h>

namespace jqv {
namespace {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

class FavoriteOperationSelectTest : public favoritetest::FavoriteFixture {
protected:
    void SetUp() override
    {
        startFavorites();
        // Only slot 2 is stored, with job 1, so slot 4 serves as the empty slot in the tests.
        favoritetest::receive(5, {favoritetest::record(2, "Pair", 1, {kWeapon})});
    }

    std::shared_ptr<FavoriteOperationSelect> open(unsigned slot, int job = 1)
    {
        FavoriteOperationSelect::createOrOpen(engine::Rect(0, 0, 720, 1104), m_pInventory, slot, job,
                                              [this](const FavoriteOperationSelect::CloseParam& param) {
                                                  m_closes.emplace_back(param.action, param.refresh);
                                              });
        settle();
        return stacked<FavoriteOperationSelect>();
    }

    // The assertion leaves only this helper when the part is null; the calling test carries on.
    static void touch(gui::Component* pPart)
    {
        ASSERT_NE(pPart, nullptr);
        pPart->notifyEventHandlers(gui::kEvent_TouchUpInside, nullptr);
    }

    // Hands the back key to this window directly, whichever window is in front.
    static void back(gui::Window& window)
    {
        KeypadEventDispatcher::EventInfo info{KeypadEventDispatcher::kKeyBack};
        window.onKeypadClicked(&info);
    }

    // A locked control may have either flag off, so both are needed for it to count as active.
    static bool active(gui::Component* pPart) { return pPart->isEnabled() && pPart->isTouchEnabled(); }

    std::vector<std::pair<int, bool>> m_closes;
};

TEST_F(FavoriteOperationSelectTest, EveryPartIsRequired)
{
    for (const char* part : {"btnClose", "btnSave", "btnLoad", "btnEdit", "groupBase", "textInputName"}) {
        SCOPED_TRACE(part);
        rewrite("gui/Equipment/equipment_favorite_operation_select.lua",
                favoritetest::selectLayout(favoritetest::Layout(part)));
        EXPECT_EQ(FavoriteOperationSelect::create(engine::Rect(0, 0, 720, 1104), m_pInventory, 2, 1, nullptr),
                  nullptr);
    }
}

TEST_F(FavoriteOperationSelectTest, TheButtonsReportTheirActionAndAlwaysAskForARefresh)
{
    auto pSelect = open(2);
    ASSERT_NE(pSelect, nullptr);
    EXPECT_EQ(pSelect->getTextInput()->getText(), "Pair");
    EXPECT_TRUE(active(pSelect->getLoadButton()));
    // Of the masked bits, 0x10000, 0x20 and 0x10 must be set and 0x1 clear; other bits are
    // ignored.
    EXPECT_TRUE((pSelect->getAttributes() & 0x10031U) == 0x10030U);
    touch(pSelect->getSaveButton());
    pSelect = open(2);
    back(*pSelect);
    pSelect = open(2);
    touch(pSelect->getCloseButton());
    pSelect = open(2);
    touch(pSelect->getLoadButton());
    // In order: save reports 1, the back key and the close button 0 each, load 2. The last pair is
    // there without a settle(), so the report comes with the touch.
    EXPECT_EQ(m_closes, (std::vector<std::pair<int, bool>>{{1, true}, {0, true}, {0, true}, {2, true}}));

    pSelect = open(4);
    EXPECT_EQ(pSelect->getTextInput()->getText(), "Set 4");
    EXPECT_FALSE(active(pSelect->getLoadButton()));
}

TEST_F(FavoriteOperationSelectTest, TheNewContinentSealKeepsASetOfAnotherJobFromLoading)
{
    OwnManager::getInstance()->locallyOnFlag(FavoriteOperationSelect::kNewContinentSealFlag);
    // The opener's job and the stored set's job are both 1 here, and the load is still refused, so
    // a match between those two is not what permits it.
    auto pSelect = open(2);
    touch(pSelect->getLoadButton());
    EXPECT_TRUE(m_closes.empty());
    EXPECT_EQ(m_popUps, (std::vector<std::string>{"Sealed on the new continent"}));
    EXPECT_TRUE(pSelect->isVisible());

    // The same window stays open while the record changes to job 3. The next touch succeeds, so
    // the set is looked up when load is touched, not when the window opens.
    favoritetest::receive(5, {favoritetest::record(2, "Pair", 3, {kWeapon})});
    touch(pSelect->getLoadButton());
    EXPECT_EQ(m_closes, (std::vector<std::pair<int, bool>>{{2, true}}));
}

TEST_F(FavoriteOperationSelectTest, ANameKeepsItsFirstEightCharactersWhateverTheirLength)
{
    struct Case {
        std::string typed;
        std::string kept;
    };
    // One character of three UTF-8 bytes: eight of them take 24 bytes and must still pass whole,
    // which a limit on bytes would not allow.
    const std::string kana = "\xE3\x81\x82";
    std::string eightKana;
    for (int at = 0; at < 8; ++at) {
        eightKana += kana;
    }
    // The last case mixes lengths: two letters, one two-byte character and five more letters make
    // eight characters in nine bytes. Its literals are split because the c after \xA9 would
    // otherwise be read as part of the hex escape.
    const Case cases[] = {
        {"Abcdefgh", "Abcdefgh"},
        {"Abcdefghi", "Abcdefgh"},
        {eightKana, eightKana},
        {eightKana + kana, eightKana},
        {"Ab\xC3\xA9"
         "cdefghij",
         "Ab\xC3\xA9"
         "cdefg"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(favorite::limitName(c.typed, FavoriteOperationNameEdit::s_nameLimit), c.kept) << c.typed;
    }
    // The final sequence lacks its third byte and is not counted, which leaves the three letters.
    EXPECT_EQ(favorite::countName("abc\xE3\x81", 8).characters, 3U);
}

TEST_F(FavoriteOperationSelectTest, AnInvalidLeadByteIsLoggedAndEndsTheCount)
{
    // 0xFF can never start a UTF-8 sequence, so counting stops after "ab".
    const favorite::NameCount count = favorite::countName("ab\xFF"
                                                          "cdefghijk",
                                                          8);
    EXPECT_EQ(count.characters, 2U);
    EXPECT_TRUE(log().contains("[ff] invalid character code."));
    EXPECT_TRUE(log().contains("Assert failed: invalid character code."));
    // The count ended at 2, below the limit of 8, so nothing is cut and the text keeps its twelve
    // bytes.
    EXPECT_EQ(favorite::limitName("ab\xFF"
                                  "cdefghijk",
                                  8),
              "ab\xFF"
              "cdefghijk");
}

TEST_F(FavoriteOperationSelectTest, AChangedNameRenamesTheSlotWhileTheWindowHoldsItsParts)
{
    goOnline();
    auto pSelect = open(2);
    gui::TextInput* pInput = pSelect->getTextInput();
    // The text still equals the stored name, so no request may go out; the short run gives one
    // time to appear.
    pSelect->editingReturn(pInput);
    harness().runFor(0.2);
    EXPECT_TRUE(sent().empty());

    pInput->setText("Renamed set");
    pSelect->editingReturn(pInput);
    // The eighth character is the space, and it is kept: the name is cut but not trimmed.
    EXPECT_EQ(pInput->getText(), "Renamed ");
    EXPECT_TRUE(pSelect->isRequesting());
    for (gui::Component* pPart :
         std::initializer_list<gui::Component*>{pInput, pSelect->getEditButton(), pSelect->getCloseButton(),
                                                pSelect->getSaveButton(), pSelect->getLoadButton()}) {
        EXPECT_FALSE(active(pPart));
    }
    // The back key must be held off as well as the buttons, or the window could close with its
    // request still open.
    back(*pSelect);
    harness().step(30);
    EXPECT_TRUE(m_closes.empty());
    EXPECT_TRUE(pSelect->isVisible());
    // A second return during the request must be ignored; the count of one sent procedure below
    // proves it.
    pSelect->editingReturn(pInput);

    waitSent(1);
    ASSERT_EQ(sent().size(), 1U);
    testkit::GameProcedureReader rename(sent()[0]);
    EXPECT_EQ(rename.procedureId(), Ids::FUNCTION_ID_C_GMCL_STORE_FAVORITE_SET_NAME);
    // The reader consumes fields in order: request id, slot, name. The id is kept because the
    // answer has to carry it.
    const std::uint32_t requestId = rename.u32();
    EXPECT_EQ(rename.u32(), 2U);
    EXPECT_EQ(rename.text(), "Renamed ");

    answer(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_STORE_FAVORITE_SET_NAME_Response, requestId,
                               GmClProto::fav_result(GmClProto::fav_result::OK)));
    EXPECT_FALSE(pSelect->isRequesting());
    EXPECT_TRUE(active(pSelect->getCloseButton()));
    // The answer brings only a result, yet the stored set now has the new name, with its weapons
    // unchanged.
    EXPECT_EQ(FavoriteEquipments::getSet(2).name, "Renamed ");
    EXPECT_EQ(FavoriteEquipments::getSet(2).weapons, (std::vector<uidItemUID>{kWeapon}));

    pInput->setText("Other");
    pSelect->editingReturn(pInput);
    waitSent(2);
    testkit::GameProcedureReader second(sent()[1]);
    answer(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_STORE_FAVORITE_SET_NAME_Response, second.u32(),
                               GmClProto::fav_result(GmClProto::fav_result::FORBIDDEN)));
    // A refusal puts the stored name back in place of "Other", shows one message and sends nothing
    // further.
    EXPECT_EQ(pInput->getText(), "Renamed ");
    EXPECT_EQ(m_popUps, (std::vector<std::string>{"OK:Forbidden"}));
    EXPECT_EQ(sent().size(), 2U);
}

TEST_F(FavoriteOperationSelectTest, WithoutAConnectionARenameSendsNothingAndLocksNothing)
{
    auto pSelect = open(2);
    pSelect->getTextInput()->setText("Offline");
    pSelect->editingReturn(pSelect->getTextInput());
    // With no connection no answer would come to release a lock, so none may be taken.
    EXPECT_FALSE(pSelect->isRequesting());
    EXPECT_TRUE(active(pSelect->getCloseButton()));
}

// Builds on the select fixture for its stored slot and its open(), touch() and back() helpers.
class FavoriteOperationNameEditTest : public FavoriteOperationSelectTest {
protected:
    std::shared_ptr<FavoriteOperationNameEdit> edit(const std::string& name,
                                                    std::vector<std::string>& results)
    {
        // The callback holds results by reference and writes to it on close, so the caller's
        // vector must outlive the window.
        FavoriteOperationNameEdit::createOrOpen(
            engine::Rect(0, 0, 720, 1104), name,
            [&results](const std::string& text) { results.push_back(text); });
        settle();
        return stacked<FavoriteOperationNameEdit>();
    }
};

TEST_F(FavoriteOperationNameEditTest, EveryCloseDeliversTheTextOnceAtTheEndOfItsMotion)
{
    // Opened first so that there is a window underneath to return to when the edit window closes.
    const auto pSelect = open(2);
    std::vector<std::string> first;
    auto pEdit = edit("Set 1", first);
    ASSERT_NE(pEdit, nullptr);
    EXPECT_EQ(pEdit->getTextInput()->getText(), "Set 1");
    pEdit->getTextInput()->setText("Sword and shield");
    pEdit->editingReturn(pEdit->getTextInput());
    EXPECT_EQ(pEdit->getTextInput()->getText(), "Sword an");
    // Finishing the input only cuts the text; delivery waits for the close and then for the frames
    // of its motion.
    EXPECT_TRUE(first.empty());

    back(*pEdit);
    EXPECT_TRUE(first.empty());
    harness().step(30);
    EXPECT_EQ(first, (std::vector<std::string>{"Sword an"}));
    EXPECT_EQ(gui::WindowManager::getFrontWindow(), pSelect);

    std::vector<std::string> dropped;
    std::vector<std::string> kept;
    pEdit = edit("A", dropped);
    // Opened while the first edit is still up: the newer text and callback take over, and the
    // earlier callback is never run.
    pEdit = edit("B", kept);
    touch(pEdit->getCloseButton());
    harness().step(30);
    EXPECT_TRUE(dropped.empty());
    EXPECT_EQ(kept, (std::vector<std::string>{"B"}));
    // More frames after the close must not deliver the text again.
    harness().step(30);
    EXPECT_EQ(kept.size(), 1U);
}

TEST_F(FavoriteOperationNameEditTest, EveryPartIsRequired)
{
    for (const char* part : {"btnClose", "btnEdit", "groupBase", "textInputName"}) {
        SCOPED_TRACE(part);
        rewrite("gui/Equipment/equipment_favorite_operation_nameedit.lua",
                favoritetest::nameEditLayout(favoritetest::Layout(part)));
        // Creation fails with null even though the name and the other parts are fine.
        EXPECT_EQ(FavoriteOperationNameEdit::create(engine::Rect(0, 0, 720, 1104), "x", nullptr), nullptr);
    }
}

} // namespace
} // namespace jqv
