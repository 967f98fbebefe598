/*
 * Checks the texts of the fusion pop-ups and how the rarity confirmation passes on its answers.
 * SetUp fills the inventory with materials whose categories and rarities decide the warning, and
 * the warning cases refer to them by item id. The error window turns a subject number and a detail
 * number into one sentence from the fixture texts. The confirmation panel is driven through its
 * own buttons, with a small counting object as its target.
 */
#include "FusionFixture.h"

#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Image9Slice.h"
#include "item_fusion/FusionConfirmRarity.h"
#include "item_fusion/FusionConfirmWarning.h"
#include "item_fusion/FusionResultErrorWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fusiontest::FusionFixture;

// Materials 2 to 4 are of rarity 3, 4 and 5; 5 and 6 are skill grow materials of rarity 2 and 5.
class FusionPopUpTextsTest : public FusionFixture {
protected:
    // The notice files are added before startFusion, and the items are given last, once the
    // inventory is there to take them.
    void SetUp() override
    {
        addNoticeFiles();
        startFusion();
        startNotices();
        own({fusiontest::ownedItem(2, 901, 3), fusiontest::ownedItem(3, 901, 4),
             fusiontest::ownedItem(4, 901, 5), fusiontest::ownedItem(5, 903, 2),
             fusiontest::ownedItem(6, 903, 5)});
    }
};

TEST_F(FusionPopUpTextsTest, TheWarningNamesHighRaritiesAndSeveralSkillMaterialsInOrder)
{
    struct Case {
        std::vector<jqv::uidItemUID> materials;
        std::string warning;
    };
    // Rarity 3 and a single skill material pass without a warning, as {2, 5} shows; rarity 4 is
    // enough for the rarity part. {5, 5} counts the same id twice and so gets the skill part. Id
    // 999 is not owned and adds nothing.
    const Case cases[] = {
        {{2, 5}, ""},
        {{3}, "[start][rarity][end]"},
        {{5, 4, 6}, "[start][rarity][skill][end]"},
        {{5, 5}, "[start][skill][end]"},
        {{999}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(jqv::fusion::createConfirmWarningText(*m_pInventory, c.materials), c.warning);
        // The return value tells whether there was something to warn about, so an empty text means
        // false.
        EXPECT_EQ(jqv::fusion::fusionConfirmWarringWindow(m_pInventory, c.materials, nullptr),
                  !c.warning.empty());
    }
}

TEST_F(FusionPopUpTextsTest, TheErrorTextIsTheSubjectTheDetailAndTheEnding)
{
    jqv::FusionResultErrorWindow& window = jqv::FusionResultErrorWindow::instance();
    EXPECT_EQ(window.getText(13, 6), "S-poro D-not_rady [fin]");
    EXPECT_EQ(window.getText(0, 0), "S-system D-ok [fin]");
    EXPECT_EQ(window.getText(19, 14), "S-ticket D-not_found [fin]");
    EXPECT_EQ(window.getSubjectText(11), "S-rality ");
    EXPECT_EQ(window.getDetailText(8), "D-internal_error ");
    // 20 and 15 are one past the last subject and detail; unknown numbers add no text and leave
    // the ending alone.
    EXPECT_EQ(window.getText(20, 15), "[fin]");

    // The texts are loaded once for the run.
    jqv::LocalizeText::terminate();
    // Still answers after LocalizeText has ended, since the window keeps the texts it has loaded.
    EXPECT_EQ(window.getText(1, 1), "S-typekind D-invalid [fin]");
    jqv::FusionResultErrorWindow::open(GmClProto::fusion_result_subject(13),
                                       GmClProto::fusion_result_detail(6));
    EXPECT_EQ(popUpTexts(), (std::vector<std::string>{"S-poro D-not_rady [fin]"}));
}

// A panel's target decides what its answers do.
class Target : public engine::Ref {
public:
    void yes() { ++yesCount; }
    void no() { ++noCount; }
    int yesCount = 0;
    int noCount = 0;
};

TEST_F(FusionPopUpTextsTest, TheRarityConfirmationHandsItsAnswersToItsTarget)
{
    engine::RefPtr<jqv::FusionConfirmRarity> pPanel(
        jqv::FusionConfirmRarity::create(m_pRoot.get(), engine::Size(500.0F, 300.0F)));
    ASSERT_TRUE(pPanel);
    // Pressed before a target is set: nothing may happen, and yesCount below stays at 1 for the
    // later press.
    pPanel->getYesButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    engine::RefPtr<Target> pTarget(engine::finishCreate(new Target(), true));
    pPanel->setTouchCallBackFunc(pTarget.get(), static_cast<jqv::FusionConfirmRarity::Handler>(&Target::yes),
                                 static_cast<jqv::FusionConfirmRarity::Handler>(&Target::no));
    pPanel->openUI();
    pPanel->getNoButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    pPanel->getYesButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    EXPECT_EQ(pTarget->yesCount, 1);
    EXPECT_EQ(pTarget->noCount, 1);
    // Once answered, the button takes no more touches and is dimmed to half brightness, 127 of
    // 255.
    EXPECT_FALSE(pPanel->getYesButton()->isTouchEnabled());
    EXPECT_EQ(pPanel->getYesButton()->getColor(), engine::Color3B(127, 127, 127));
    // Takes the panel off its parent; pPanel still holds a reference, so the object lives on until
    // the test ends.
    pPanel->removeComponent();
    EXPECT_FALSE(m_pRoot->hasChildComponents());

    startFusion(
        {{jqv::FusionConfirmRarity::kLayoutFile, fusiontest::confirmRarity(fusiontest::Layout("imageBG"))}});
    EXPECT_FALSE(jqv::FusionConfirmRarity::create(m_pRoot.get(), engine::Size(500.0F, 300.0F)));
}

} // namespace
