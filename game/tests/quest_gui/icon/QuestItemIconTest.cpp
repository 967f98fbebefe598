/*
 * Checks the reward icon of a quest, from the marks of each display type to the opening of a
 * trophy and the item details reached by tap or hold. Two fake ports stand in for the item model
 * and the detail view: they record what the icon asks for, and the test itself delivers the item
 * answer. Time is advanced by the harness, so the opening is observed between its phases. A second
 * fixture adds a Flash document to the storage to check the effect that follows the opening of
 * super rare trophies.
 */
#include "../QuestGuiFixture.h"

#include "quest_gui/icon/QuestItemIcon.h"

#include "game/testing/flash/FlashDocumentFixtures.h"

#include "flash/engine/FlashEngine.h"
#include "flash/player/FlashPlayer.h"
#include "flash/renderer/FlashRenderer.h"

#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/WindowManager.h"
#include "item/port/EquipmentViewPort.h"
#include "quest/port/ItemModelPort.h"
#include "quest/port/ItemSummary.h"
#include "quest_gui/board/QuestItemDetail.h"

#include <vector>

namespace {

using jqv::QuestItemIcon;

// The item model's answers: no inventory, and imaginary items that the test answers.
class ImaginaryItems : public jqv::ItemModelPort {
public:
    // Records the ID and keeps the callback without calling it, so a test can look at the icon
    // while the request is still open. A new request overwrites the previous callback.
    bool requestImaginaryItem(const jqv::MultiID& itemID, const ItemCallback& callback) override
    {
        requested.push_back(itemID.getValue());
        pending = callback;
        return true;
    }
    // Rarity and icon ID are ignored: one path serves all trophies, and SetUp packs an image under
    // it.
    std::string createLotItemResourcePathIcon(int /*rarity*/, int /*iconID*/) const override
    {
        return "lotitem/trophy.png";
    }

    std::vector<std::uint32_t> requested;
    ItemCallback pending;
};

class DetailWindows : public jqv::EquipmentViewPort {
public:
    // Keeps the flag alone; the number of entries tells how often a detail window was asked for.
    void openDetailWindow(const jqv::ItemSummary& item, bool imaginary) override
    {
        opened.push_back(imaginary);
    }

    std::vector<bool> opened;
};

class QuestItemIconTest : public questgui::QuestGuiFixture {
protected:
    void SetUp() override
    {
        resourcetest::StorageContents package;
        package.file("lotitem/trophy.png", png(8, 8, engine::Color4B(0, 100, 200, 255)));
        start(package);
    }

    // A type-2 icon of that rarity, on the stage.
    std::shared_ptr<QuestItemIcon> trophyToOpen(int rarity, std::function<void()> tap = nullptr)
    {
        // The first three callbacks count the next notice, the start and the end of the opening.
        // The last one is the tap handler; left null, a tap falls through to the icon's own
        // behaviour.
        auto pIcon = onStage(QuestItemIcon::create(QuestItemIcon::CreateParam(
            QuestItemIcon::kDisplayTrophyOpen, [this] { ++m_nextNotices; }, [this] { ++m_starts; },
            [this] { ++m_ends; }, std::move(tap))));
        // Rarity is the fifth argument; the other numbers stay zero because these tests do not
        // depend on them.
        const jqv::EquipmentIconInfo info(0, 0, 0, jqv::ItemElementType::kNeutral, rarity, 0, 0, 0, 0, {},
                                          {});
        pIcon->setupIcon(info, 0, jqv::MultiID(4242U));
        pIcon->setupTrophyIcon(rarity, 3);
        return pIcon;
    }

    // Calls the handler directly, so touch hit testing plays no part in these tests.
    static void tap(QuestItemIcon& icon) { icon.onIconTap(nullptr, nullptr); }
    static void hold(QuestItemIcon& icon) { icon.onIconHold(nullptr, nullptr); }

    int m_nextNotices = 0;
    int m_starts = 0;
    int m_ends = 0;
    // The raw pointer gives the test access to the fake, while the port declared after it takes
    // ownership. Members are initialised in order of declaration, so the pointer must stay above
    // the port that wraps it; the same holds for the detail windows below.
    ImaginaryItems* m_pItems = new ImaginaryItems();
    testkit::ScopedPort<jqv::ItemModelPort> m_items{std::unique_ptr<jqv::ItemModelPort>(m_pItems)};
    DetailWindows* m_pDetails = new DetailWindows();
    testkit::ScopedPort<jqv::EquipmentViewPort> m_details{
        std::unique_ptr<jqv::EquipmentViewPort>(m_pDetails)};
};

TEST_F(QuestItemIconTest, EachDisplayTypeShowsItsMarksAndSaysWhetherItIsOpened)
{
    // Only the two types still to be opened report false in the last column. The sixth sense types
    // show none of the three marks, not even the gift one.
    const struct {
        QuestItemIcon::ItemIconDisplayType type;
        bool trophy;
        bool gift;
        bool impossible;
        bool opened;
    } cases[] = {
        {QuestItemIcon::kDisplayEquipment, false, false, false, true},
        {QuestItemIcon::kDisplayTrophy, true, false, false, true},
        {QuestItemIcon::kDisplayTrophyOpen, true, false, false, false},
        {QuestItemIcon::kDisplayTrophyImpossible, true, false, true, true},
        {QuestItemIcon::kDisplayEquipmentGift, false, true, false, true},
        {QuestItemIcon::kDisplayTrophyGift, true, true, false, true},
        {QuestItemIcon::kDisplaySixthSense, false, false, false, true},
        {QuestItemIcon::kDisplaySixthSenseOpen, false, false, false, false},
        {QuestItemIcon::kDisplaySixthSenseGift, false, false, false, true},
    };
    for (const auto& c : cases) {
        const auto pIcon = jqv::cc_make_shared(
            QuestItemIcon::create(QuestItemIcon::CreateParam(c.type, nullptr, nullptr, nullptr, nullptr)));
        ASSERT_NE(nullptr, pIcon) << c.type;
        EXPECT_EQ(c.trophy, pIcon->getImageTrophyIcon()->isVisible()) << c.type;
        EXPECT_EQ(c.gift, pIcon->getImageGift()->isVisible()) << c.type;
        EXPECT_EQ(c.impossible, pIcon->getImageImpossibility()->isVisible()) << c.type;
        EXPECT_EQ(c.opened, pIcon->isOpened()) << c.type;
        pIcon->setupIcon(jqv::EquipmentIconInfo(), 0, jqv::MultiID());
        // The inner icon exists after setup exactly when the type asks for it, so the predicate
        // and the creation cannot drift apart.
        EXPECT_EQ(pIcon->isCreateEquipmentItemIcon(), pIcon->getEquipmentIcon() != nullptr) << c.type;
        EXPECT_EQ(pIcon->isCreateSixthSenseRewardIcon(), pIcon->getSixthSenseIcon() != nullptr) << c.type;
    }
}

TEST_F(QuestItemIconTest, TheOpeningScalesFlashesAndHidesTheTrophyAfterPointFourSeconds)
{
    const auto pIcon = trophyToOpen(7);
    EXPECT_FALSE(pIcon->isOpened());
    EXPECT_TRUE(pIcon->getImageTrophyIconCover()->isVisible());

    // Started with true, the opening sends one next notice; the opening started by a tap in the
    // test below sends none.
    pIcon->startOpenAction(true);
    EXPECT_TRUE(pIcon->isOpenActionRunning());
    EXPECT_EQ(1, m_starts);
    // The checks fall at 0.05, 0.15, 0.35 and 0.45 seconds. The icon counts as opened, and the
    // next notice is sent, between the first two; the trophy disappears and the end callback runs
    // between the last two. Opened and finished are thus separate states.
    harness().runFor(0.05);
    EXPECT_FALSE(pIcon->isOpened());
    harness().runFor(0.1);
    EXPECT_TRUE(pIcon->isOpened());
    EXPECT_EQ(1, m_nextNotices);
    EXPECT_TRUE(pIcon->getGroupTrophyIcon()->isVisible());
    harness().runFor(0.2);
    EXPECT_TRUE(pIcon->getGroupTrophyIcon()->isVisible());
    EXPECT_EQ(0, m_ends);
    harness().runFor(0.1);
    EXPECT_FALSE(pIcon->getGroupTrophyIcon()->isVisible());
    EXPECT_FALSE(pIcon->isOpenActionRunning());
    EXPECT_TRUE(pIcon->isActionEnd());
    EXPECT_EQ(1, m_ends);
}

TEST_F(QuestItemIconTest, ATapOpensTheTrophyWithoutTheNextNoticeAndASecondTapWhileItRunsDoesNothing)
{
    const auto pIcon = trophyToOpen(1);
    // A hold on a closed trophy does not start the opening; only the tap below does.
    hold(*pIcon);
    EXPECT_FALSE(pIcon->isOpenActionRunning());

    tap(*pIcon);
    EXPECT_TRUE(pIcon->isOpenActionRunning());
    // The start count stays at 1, so the running opening is neither restarted nor doubled.
    tap(*pIcon);
    EXPECT_EQ(1, m_starts);
    harness().runFor(0.5);
    EXPECT_TRUE(pIcon->isActionEnd());
    EXPECT_EQ(0, m_nextNotices);
    EXPECT_EQ(1, m_ends);
    // The tap was spent on opening, so no item details were requested.
    EXPECT_TRUE(m_pItems->requested.empty());
}

TEST_F(QuestItemIconTest, TheEndPictureShowsTheRarityOverlay)
{
    // The cases sit on the edges of the ranges: 2 to 5 show the rare overlay, 6 to 9 the super
    // rare one, and 1 and 10 show neither.
    const struct {
        int rarity;
        bool rare;
        bool superRare;
    } cases[] = {{1, false, false}, {2, true, false}, {5, true, false},
                 {6, false, true},  {9, false, true}, {10, false, false}};
    for (const auto& c : cases) {
        const auto pIcon = trophyToOpen(c.rarity);
        // Shows the final picture without running the animation. The icon is then opened, but the
        // end of the action is not reported because no action ran.
        pIcon->actionExit();
        EXPECT_TRUE(pIcon->isOpened()) << c.rarity;
        EXPECT_FALSE(pIcon->isActionEnd()) << c.rarity;
        EXPECT_FALSE(pIcon->getImageTrophyIcon()->isVisible()) << c.rarity;
        EXPECT_EQ(c.rare, pIcon->getImageRarityROver()->isVisible()) << c.rarity;
        EXPECT_EQ(c.superRare, pIcon->getImageRaritySROver()->isVisible()) << c.rarity;
    }
}

TEST_F(QuestItemIconTest, ATapCallbackTakesEveryTap)
{
    int taps = 0;
    // The icon is of a type that would open on a tap; with a tap callback present, the callback
    // gets the taps instead and the opening never starts.
    const auto pIcon = trophyToOpen(3, [&taps] { ++taps; });
    tap(*pIcon);
    tap(*pIcon);
    EXPECT_EQ(2, taps);
    EXPECT_FALSE(pIcon->isOpenActionRunning());
}

TEST_F(QuestItemIconTest, AnItemNotOwnedIsFetchedOnceAndItsDetailOpensFromTheHeldCopy)
{
    const auto pIcon = onStage(QuestItemIcon::create(
        QuestItemIcon::CreateParam(QuestItemIcon::kDisplayEquipment, nullptr, nullptr, nullptr, nullptr)));
    pIcon->setupIcon(jqv::EquipmentIconInfo(), 0, jqv::MultiID(4242U));

    tap(*pIcon);
    ASSERT_EQ(std::vector<std::uint32_t>{4242U}, m_pItems->requested);
    // No detail window may open before the answer arrives, as there is no item to show yet.
    EXPECT_TRUE(m_pDetails->opened.empty());
    auto pItem = std::make_shared<jqv::ItemSummary>();
    pItem->itemID = jqv::MultiID(4242U);
    m_pItems->pending(pItem);
    EXPECT_EQ(std::vector<bool>{true}, m_pDetails->opened);

    // The hold leads to the same detail window as the tap, this time from the item kept after the
    // first answer: a second window opens while the request count stays at 1.
    hold(*pIcon);
    EXPECT_EQ(1U, m_pItems->requested.size());
    EXPECT_EQ((std::vector<bool>{true, true}), m_pDetails->opened);
}

TEST_F(QuestItemIconTest, AnImaginaryTrophyOpensTheQuestItemDetail)
{
    const auto pIcon = onStage(QuestItemIcon::create(
        QuestItemIcon::CreateParam(QuestItemIcon::kDisplayTrophy, nullptr, nullptr, nullptr, nullptr)));
    pIcon->setupIcon(jqv::EquipmentIconInfo(), 0, jqv::MultiID(4242U));
    tap(*pIcon);
    auto pItem = std::make_shared<jqv::ItemSummary>();
    pItem->itemID = jqv::MultiID(4242U);
    pItem->name = "Old Sword";
    // For a trophy type the answer leads to the quest's own detail window, not to the detail port,
    // which therefore records nothing. The window is searched after one more frame.
    m_pItems->pending(pItem);
    harness().step();

    const auto pDetail = jqv::gui::WindowManager::searchWindow<jqv::QuestItemDetail>();
    ASSERT_NE(nullptr, pDetail);
    EXPECT_TRUE(m_pDetails->opened.empty());
}

TEST_F(QuestItemIconTest, ALayoutWithoutOneOfItsPartsMakesNoIcon)
{
    for (const char* pPart :
         {"imageTrophyIcon", "imageImpossibility", "imageGift", "imageTrophyIconCover", "btnItemIcon",
          "groupEquipIcon", "groupTrophyIcon", "groupEffect", "imageRarityROver", "imageRaritySROver"}) {
        // Removes one part per pass from the complete layout; the icon refuses to be created
        // without any of the ten.
        defineLayout(QuestItemIcon::kLayoutFile, questgui::without(QuestItemIcon::kLayoutFile, pPart));
        EXPECT_EQ(nullptr, QuestItemIcon::create(QuestItemIcon::CreateParam(
                               QuestItemIcon::kDisplayTrophy, nullptr, nullptr, nullptr, nullptr)))
            << pPart;
    }
}

} // namespace

namespace {

// One value is passed on to the document, its layer and its frame, so the three agree with each
// other.
constexpr int kEffectTimeScale = 30;

// The serialized bytes are copied by range, which keeps zero bytes that a C string would cut off.
std::string effectDocument()
{
    qxan::data::Document document = testkit::flashDocument(60, 60, kEffectTimeScale);
    qxan::data::Layer& layer = testkit::addLayer(*document.mutable_movieclip(), "shine", kEffectTimeScale);
    testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, 0, kEffectTimeScale, kEffectTimeScale);
    const std::vector<unsigned char> bytes = testkit::serialize(document);
    return std::string(bytes.begin(), bytes.end());
}

// The rarity effects of the super rare items only.
class QuestItemIconEffectTest : public questgui::QuestGuiFixture {
protected:
    // The Flash engine is started before the environment and its icons, and the document must be
    // packed before start. The rare effect has no file in this package, which the last test relies
    // on.
    void SetUp() override
    {
        jqv::flash::Engine::initialize();
        resourcetest::StorageContents package;
        package.file(QuestItemIcon::kSuperRareEffectFile, effectDocument());
        start(package);
    }

    void TearDown() override
    {
        jqv::flash::Engine::terminate();
        jqv::FlashRenderer::terminate();
    }

    // No callbacks and no trophy setup here: setupIcon with a rarity is enough to request the
    // effect.
    std::shared_ptr<QuestItemIcon> trophyToOpen(int rarity)
    {
        auto pIcon = onStage(QuestItemIcon::create(QuestItemIcon::CreateParam(
            QuestItemIcon::kDisplayTrophyOpen, nullptr, nullptr, nullptr, nullptr)));
        const jqv::EquipmentIconInfo info(0, 0, 0, jqv::ItemElementType::kNeutral, rarity, 0, 0, 0, 0, {},
                                          {});
        pIcon->setupIcon(info, 0, jqv::MultiID(4242U));
        return pIcon;
    }
};

TEST_F(QuestItemIconEffectTest, ASuperRareTrophyPlaysItsEffectOnceTheOpeningEnds)
{
    const auto pIcon = trophyToOpen(7);
    // The effect is not there right after setup, so the harness runs until it appears or the limit
    // is reached. It is loaded ahead of the opening but stays hidden.
    ASSERT_TRUE(harness().runUntil([&pIcon] { return pIcon->getRarityEffect() != nullptr; }, 2000));
    jqv::FlashPlayer* pEffect = pIcon->getRarityEffect();
    EXPECT_FALSE(pEffect->isVisible());
    EXPECT_EQ(QuestItemIcon::kEffectZOrder, pEffect->getLocalZOrder());

    pIcon->startOpenAction(false);
    // Half a second covers the whole opening, which ends before 0.45 seconds; only then does the
    // effect become visible and play.
    harness().runFor(0.5);
    EXPECT_TRUE(pIcon->isActionEnd());
    EXPECT_TRUE(pEffect->isVisible());
    EXPECT_EQ(jqv::FlashPlayer::kStatePlaying, pEffect->getState());
}

TEST_F(QuestItemIconEffectTest, ARareTrophyWhoseEffectCannotLoadOpensWithoutIt)
{
    const auto pIcon = trophyToOpen(3);
    // A rarity of 3 falls in the rare range, whose effect file is absent. The opening must still
    // reach its end and leave the effect null, so callers have to expect null from the getter.
    pIcon->startOpenAction(false);
    harness().runFor(0.5);
    EXPECT_TRUE(pIcon->isActionEnd());
    EXPECT_EQ(nullptr, pIcon->getRarityEffect());
    EXPECT_EQ(nullptr, trophyToOpen(1)->getRarityEffect());
}

} // namespace
