/*
 * Tests the granted sixth sense as the quest screens show it, going through the view port that the
 * quest code uses with the real views behind it. One fixture puts a quest item icon on the render
 * root and records its notice and end callbacks with the frame they came in, so the timing of the
 * get animation can be checked. The reward detail window is opened through the port or by a tap on
 * the icon, with a staged item model that holds back its answer until told. A second fixture sets
 * the window over the quest accept window to check that they close together. Files must be loaded
 * before an icon is made.
 */
#include "../../../quest_gui/QuestEnchantFixture.h"
#include "../../../quest_gui/QuestGuiFixture.h"
#include "SixthSenseViewFixture.h"

#include "sixth_sense/ui/layout/SixthSenseRewardDetail.h"
#include "sixth_sense/ui/layout/SixthSenseRewardIconResult.h"
#include "sixth_sense/ui/layout/SixthSenseRewardViews.h"

#include "flash/engine/FlashEngine.h"
#include "flash/player/FlashPlayer.h"
#include "flash/renderer/FlashRenderer.h"
#include "game/testing/flash/FlashDocumentFixtures.h"
#include "game/testing/port/ScopedPort.h"
#include "gui/ActionFactory.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Image.h"
#include "gui/LabelTTF.h"
#include "item/ItemPaths.h"
#include "quest/port/ItemModelPort.h"
#include "quest/port/ItemSummary.h"
#include "quest_gui/board/QuestAccept.h"
#include "quest_gui/icon/QuestItemIcon.h"

#include <gtest/gtest.h>

namespace {

using jqv::QuestItemIcon;
using jqv::sixth_sense::SixthSenseRewardDetail;
using jqv::sixth_sense::SixthSenseRewardIconResult;

constexpr int kFlashRate = 60;
// In frames: at 60 frames a second the animation lasts one second.
constexpr int kLength = 60;
constexpr int kIconID = 4005006;

// The coin get animation: one second, with "[loopFrame]" at half a second when asked for.
std::string getEffectFile(bool loop)
{
    qxan::data::Document document = testkit::flashDocument(90, 90, kFlashRate);
    qxan::data::Layer& layer = testkit::addLayer(*document.mutable_movieclip(), "coin", kLength);
    // The animation is split into frames 0 to 29 and 30 to 59 whether or not it loops, so both
    // variants have the same length and differ only in the label.
    testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, 0, kLength / 2, kFlashRate);
    qxan::data::Frame& second =
        testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, kLength / 2, kLength / 2, kFlashRate);
    if (loop) {
        // The label sits on the frame that starts at 30, so the loop start is 30 / 60 = 0.5 s.
        second.set_label(SixthSenseRewardIconResult::kLoopFrameLabel);
    }
    const std::vector<unsigned char> bytes = testkit::serialize(document);
    return std::string(bytes.begin(), bytes.end());
}

// Differs from the icon id on purpose: the item model is asked by item id, while the reward detail
// is identified by icon id, and mixing them up would fail the tests.
constexpr std::uint32_t kItemID = 9001;

// The reward detail's layout, with one of its parts renamed when asked.
std::string detailLayout(const std::string& missing = "")
{
    using namespace equipmenttest;
    // The part keeps its place and type under the name "other", so a look-up by name fails while
    // the rest of the layout stays intact.
    auto named = [&missing](const std::string& name) {
        return name == missing ? std::string("other") : name;
    };
    return layout(root({button(named("Background")), group(named("groupBase"), {group(named("groupIconBase")),
                                                                                label(named("labelName"))})},
                       720, 1104));
}

// The item model with no inventory, answering the look-up of an imaginary item when the test says.
class StagedItems : public jqv::ItemModelPort {
public:
    // Finding nothing here forces the icon to take the route through requestImaginaryItem.
    std::shared_ptr<jqv::ItemSummary> findInventoryItem(std::uint64_t /*uid*/) const override { return {}; }
    bool requestImaginaryItem(const jqv::MultiID& itemID, const ItemCallback& callback) override
    {
        // Each request is recorded, so a test can count them. Only the latest callback is held,
        // and a second request before an answer replaces the first.
        requested.push_back(itemID.getValue());
        pending = callback;
        return true;
    }
    void answer(const std::string& name)
    {
        // Call this only after a request has been made, since it runs the held callback.
        auto pItem = std::make_shared<jqv::ItemSummary>();
        pItem->itemID = jqv::MultiID(kItemID);
        pItem->iconID = kIconID;
        pItem->name = name;
        // The callback is moved out and the field cleared before the call, so a new request made
        // from inside the callback is not wiped afterwards.
        const ItemCallback callback = std::move(pending);
        pending = nullptr;
        callback(pItem);
    }

    std::vector<std::uint32_t> requested;
    ItemCallback pending;
};

// The quest result's item icon drawing a granted sixth sense through the real views.
class SixthSenseRewardViewsTest : public sixthsenseview::SixthSenseViewFixture {
protected:
    // The flash engine has to be running before an icon can load its get effect.
    SixthSenseRewardViewsTest() { jqv::flash::Engine::initialize(); }

    ~SixthSenseRewardViewsTest() override
    {
        // The icon is taken off the render root and released first, so that its effect player is
        // gone before the flash engine and renderer end.
        if (m_pQuestIcon) {
            m_pQuestIcon->removeFromParent();
        }
        m_pQuestIcon = nullptr;
        jqv::flash::Engine::terminate();
        jqv::FlashRenderer::terminate();
    }

    // Run this before makeQuestIcon, because the icon looks for its layout, picture and effect
    // among these files.
    void startWithEffect(bool loop)
    {
        resourcetest::StorageContents package;
        package.file(QuestItemIcon::kLayoutFile, questgui::layouts().at(QuestItemIcon::kLayoutFile));
        package.file(SixthSenseRewardIconResult::kGetEffectPath, getEffectFile(loop));
        package.file(SixthSenseRewardIconResult::kResultBadgePath,
                     png(40, 20, engine::Color4B(255, 0, 0, 255)));
        package.file(jqv::item::createLotItemResourcePathIcon(0, kIconID),
                     png(80, 80, engine::Color4B(0, 0, 255, 255)));
        package.file(SixthSenseRewardDetail::kLayoutFile, detailLayout());
        startViews(package);
    }

    QuestItemIcon& makeQuestIcon(QuestItemIcon::ItemIconDisplayType type)
    {
        // Both callbacks write down the value of m_frame at the moment they fire, for example
        // "notice:18". The strings thus carry the order and the timing of the events.
        m_pQuestIcon = jqv::cc_make_shared(QuestItemIcon::create(QuestItemIcon::CreateParam(
            type, [this] { m_events.push_back("notice:" + std::to_string(m_frame)); }, nullptr,
            [this] { m_events.push_back("end:" + std::to_string(m_frame)); }, nullptr)));
        m_pRoot->addChildComponent(m_pQuestIcon.get());
        jqv::ItemSummary item;
        item.itemID = jqv::MultiID(kItemID);
        item.iconID = kIconID;
        item.name = "Sense of Dawn";
        m_pQuestIcon->setupIcon(item);
        return *m_pQuestIcon;
    }

    SixthSenseRewardIconResult* resultIcon() const
    {
        // Null when the quest icon holds another kind of sixth-sense icon, so callers check it
        // before use.
        return dynamic_cast<SixthSenseRewardIconResult*>(m_pQuestIcon->getSixthSenseIcon());
    }

    void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            // Counted before the step, so an event raised during the first step is recorded as
            // frame 1.
            ++m_frame;
            harness().step();
        }
    }

    // Installs the real views behind the port for the length of a test. As a member it outlives
    // the destructor body, so the port still answers while the icon is being removed.
    testkit::ScopedPort<jqv::SixthSenseViewPort> m_views{
        std::make_unique<jqv::sixth_sense::SixthSenseRewardViews>()};
    std::shared_ptr<QuestItemIcon> m_pQuestIcon;
    std::vector<std::string> m_events;
    // Advances only in frames(). Steps made directly on the harness, such as those spent waiting
    // for a load, are not counted.
    int m_frame = 0;
};

TEST_F(SixthSenseRewardViewsTest,
       TheGetAnimationAskedForBeforeItLoadedPlaysOnLoadNoticesAfter18FramesAndLoops)
{
    startWithEffect(true);
    // Capturing each severity lets the closing check for "not wired" find a message of a low
    // severity too.
    log().captureEverySeverity();
    QuestItemIcon& questIcon = makeQuestIcon(QuestItemIcon::kDisplaySixthSenseOpen);
    SixthSenseRewardIconResult* pIcon = resultIcon();
    ASSERT_NE(pIcon, nullptr);
    EXPECT_EQ(pIcon->getContentSize(), engine::Size(90, 90));
    EXPECT_EQ(pIcon->getPicture()->getResourcePath(), jqv::item::createLotItemResourcePathIcon(0, kIconID));
    // The effect has not loaded yet, which is the point of the test: the open action below comes
    // too early and has to be remembered until the load is done.
    ASSERT_EQ(pIcon->getGetEffect(), nullptr);

    questIcon.startOpenAction(true);
    ASSERT_TRUE(harness().runUntil([pIcon] { return pIcon->getGetEffect() != nullptr; }, 300));
    // Loading takes a number of frames the test does not fix, so counting starts afresh once the
    // effect exists and has begun to play.
    m_frame = 0;
    jqv::FlashPlayer& player = *pIcon->getGetEffect();
    EXPECT_TRUE(player.isVisible());
    EXPECT_EQ(player.getState(), jqv::FlashPlayer::kStatePlaying);
    EXPECT_FLOAT_EQ(pIcon->getLoopStart(), 0.5f);

    frames(17);
    // After 17 frames nothing has been reported. The next single frame pins the notice to frame 18
    // exactly.
    EXPECT_TRUE(m_events.empty());
    frames(1);
    EXPECT_EQ(m_events, std::vector<std::string>({"notice:18"}));
    EXPECT_TRUE(questIcon.isOpened());

    // The end of each pass ends the open action; the animation comes round at its loop frame.
    frames(kLength - 18 + 1);
    // By now 18 + 43 = 61 frames have run, one more than a full pass of 60, which allows for
    // rounding in the player's clock.
    ASSERT_EQ(m_events.size(), 2U) << ::testing::PrintToString(m_events);
    // A result of 0 from rfind with position 0 means that the string starts with "end:". The frame
    // number is left open here and compared with a tolerance below.
    EXPECT_EQ(m_events[1].rfind("end:", 0), 0U);
    EXPECT_TRUE(player.isVisible());
    EXPECT_EQ(player.getState(), jqv::FlashPlayer::kStatePlaying);
    // The player has jumped back to the loop frame and not to 0. The tolerance is two frames,
    // about 0.033 s.
    EXPECT_NEAR(player.getSeekTime(), 0.5f, 2.0f / kFlashRate);
    // A pass from the loop frame lasts 30 frames, and two more cover rounding. The total of 93
    // stays well short of the next end, at about frame 120, so exactly one event is added.
    frames(kLength / 2 + 2);
    ASSERT_EQ(m_events.size(), 3U) << ::testing::PrintToString(m_events);
    // Every later pass runs from the loop frame: half the animation.
    const int firstEnd = std::stoi(m_events[1].substr(4));
    // The substring from 4 on skips "end:" and leaves the frame number.
    const int secondEnd = std::stoi(m_events[2].substr(4));
    // Within a frame: the player adds up frame times in floats.
    EXPECT_NEAR(firstEnd, kLength, 1);
    // With the first end near frame 60 the second falls near 90, a distance of 30 and not of 60,
    // which shows that the first half is not replayed.
    EXPECT_NEAR(secondEnd - firstEnd, kLength / 2.0, 1) << ::testing::PrintToString(m_events);
    EXPECT_FALSE(log().contains("not wired"));
}

TEST_F(SixthSenseRewardViewsTest, WithoutALoopFrameTheAnimationPlaysOnceAndHides)
{
    startWithEffect(false);
    QuestItemIcon& questIcon = makeQuestIcon(QuestItemIcon::kDisplaySixthSenseOpen);
    SixthSenseRewardIconResult* pIcon = resultIcon();
    ASSERT_NE(pIcon, nullptr);
    // The load is awaited before the open action, the reverse of the looping test, so the effect
    // can be seen to stay hidden until it is asked for.
    ASSERT_TRUE(harness().runUntil([pIcon] { return pIcon->getGetEffect() != nullptr; }, 300));
    EXPECT_FALSE(pIcon->getGetEffect()->isVisible());
    // Without the label there is no loop frame, and the start time stays 0.
    EXPECT_FLOAT_EQ(pIcon->getGetEffectRepeatStartTime(), 0.0f);

    questIcon.startOpenAction(true);
    // 180 frames are enough for three passes, so an animation that wrongly repeated would add
    // further end events to the two expected.
    frames(kLength * 3);
    ASSERT_EQ(m_events.size(), 2U) << ::testing::PrintToString(m_events);
    EXPECT_EQ(m_events[0], "notice:18");
    EXPECT_EQ(m_events[1].rfind("end:", 0), 0U);
    EXPECT_FALSE(pIcon->getGetEffect()->isVisible());
    EXPECT_EQ(pIcon->getGetEffect()->getState(), jqv::FlashPlayer::kStateStopped);
}

TEST_F(SixthSenseRewardViewsTest, AGiftShowsTheResultBadgeAndAnUpdateWithTheSameIdLoadsNoNewPicture)
{
    startWithEffect(false);
    makeQuestIcon(QuestItemIcon::kDisplaySixthSenseGift);
    SixthSenseRewardIconResult* pIcon = resultIcon();
    ASSERT_NE(pIcon, nullptr);
    ASSERT_NE(pIcon->getResultBadge(), nullptr);
    EXPECT_TRUE(pIcon->getResultBadge()->isVisible());
    EXPECT_EQ(pIcon->getResultBadge()->getResourcePath(), SixthSenseRewardIconResult::kResultBadgePath);
    // Five frames give a load the chance to finish, so the null effect afterwards means that a
    // gift does not request one.
    harness().step(5);
    EXPECT_EQ(pIcon->getGetEffect(), nullptr);

    jqv::Sprite* pShown = pIcon->getPicture()->getSprite();
    // Only the icon id is set, while the item id and name keep their defaults. The reuse of the
    // picture must therefore depend on the icon id alone.
    jqv::ItemSummary item;
    item.iconID = kIconID;
    m_pQuestIcon->setupIcon(item);
    EXPECT_EQ(resultIcon(), pIcon);
    // Comparing the sprite pointers shows that the picture was left in place, which a comparison
    // of resource paths could not tell from a reload of the same file.
    EXPECT_EQ(pIcon->getPicture()->getSprite(), pShown);
}

TEST_F(SixthSenseRewardViewsTest, TheRewardDetailOpensOnceShowsTheLatestRewardAndGoesToTheBottomWhenClosed)
{
    startWithEffect(false);
    log().captureEverySeverity();
    jqv::SixthSenseViewPort& views = jqv::FeaturePorts::get<jqv::SixthSenseViewPort>();
    views.openRewardDetail(kIconID, "Sense of Dawn");
    // Opening takes effect through the window manager over the next frames, so the window is
    // searched for only after stepping.
    harness().step(2);
    const auto pWindow = jqv::gui::WindowManager::searchWindow<SixthSenseRewardDetail>();
    ASSERT_TRUE(pWindow);
    EXPECT_EQ(pWindow->getNameLabel()->getText(), "Sense of Dawn");
    EXPECT_FALSE(pWindow->hasAttribute(0x1));

    // A second request while the window is open must refill it: the count stays at 1 and the
    // pointer is the same, but the id, icon and name are those of the new reward.
    views.openRewardDetail(7, "Sense of Dusk");
    harness().step(2);
    EXPECT_EQ(jqv::gui::WindowManager::countDisplayWindows(), 1U);
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<SixthSenseRewardDetail>(), pWindow);
    EXPECT_EQ(pWindow->getId(), 7U);
    EXPECT_EQ(pWindow->getRewardIcon()->getId(), 7U);
    EXPECT_EQ(pWindow->getNameLabel()->getText(), "Sense of Dusk");
    // The pop-up plays again from nothing.
    EXPECT_LT(pWindow->getBase()->getScale(), 1.0f);
    // Half a second is long enough for the pop-up to reach its full scale of 1.
    harness().runFor(0.5);
    EXPECT_FLOAT_EQ(pWindow->getBase()->getScale(), 1.0f);

    int backEvents = 0;
    struct Counter : engine::Ref {
        void onBack(jqv::gui::Component*, jqv::gui::EventArgs*) { ++*pCount; }
        int* pCount = nullptr;
    };
    engine::RefPtr<Counter> pCounter(new Counter());
    // The object starts with one reference from new and RefPtr adds its own. Releasing the first
    // leaves pCounter as the owner, which frees the object at the end of the test.
    pCounter->release();
    // Set before the handler is registered, because onBack writes through this pointer.
    pCounter->pCount = &backEvents;
    pWindow->addEventHandler(pCounter.get(), static_cast<jqv::gui::Component::EventAction>(&Counter::onBack),
                             jqv::gui::kEvent_KeypadBack, nullptr);
    jqv::KeypadEventDispatcher::EventInfo back{jqv::KeypadEventDispatcher::kKeyBack};
    // The key event is handed straight to the window. It must pass it on as one back event and do
    // nothing more.
    pWindow->onKeypadClicked(&back);
    EXPECT_EQ(backEvents, 1);
    harness().runFor(0.2);
    // The back key alone does not close the window, which is still found and still on the stack
    // 0.2 s later. Closing is up to whoever handles the event, here the explicit call to the port.
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<SixthSenseRewardDetail>(), pWindow);
    EXPECT_TRUE(jqv::gui::WindowManager::isOnStack(pWindow));

    views.closeRewardDetail();
    harness().step(3);
    EXPECT_FALSE(jqv::gui::WindowManager::searchWindow<SixthSenseRewardDetail>());
    EXPECT_FALSE(log().contains("not wired"));
}

TEST_F(SixthSenseRewardViewsTest, ATapOnTheQuestItemIconOpensTheRewardDetailOfTheLookedUpItem)
{
    startWithEffect(false);
    log().captureEverySeverity();
    // The raw pointer is kept to stage answers, while ownership passes to the scoped port in the
    // next statement. It is valid as long as that port is in scope.
    auto* pItems = new StagedItems();
    const testkit::ScopedPort<jqv::ItemModelPort> items{std::unique_ptr<jqv::ItemModelPort>(pItems)};
    QuestItemIcon& questIcon = makeQuestIcon(QuestItemIcon::kDisplaySixthSense);
    auto* pButton = questIcon.findChildComponentByName<jqv::gui::Button>("btnItemIcon");
    ASSERT_NE(pButton, nullptr);

    pButton->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    harness().step(2);
    EXPECT_EQ(pItems->requested, (std::vector<std::uint32_t>{kItemID}));
    // The request has gone out, but with no answer yet there is no name or icon to show, so no
    // window may appear.
    EXPECT_FALSE(jqv::gui::WindowManager::searchWindow<SixthSenseRewardDetail>());
    pItems->answer("Sense of Noon");
    harness().step(2);
    const auto pWindow = jqv::gui::WindowManager::searchWindow<SixthSenseRewardDetail>();
    ASSERT_TRUE(pWindow);
    // The window takes the icon id of the answered item and not the item id it was looked up by.
    EXPECT_EQ(pWindow->getId(), static_cast<std::uint32_t>(kIconID));
    EXPECT_EQ(pWindow->getNameLabel()->getText(), "Sense of Noon");

    // The item once looked up opens again without asking.
    jqv::FeaturePorts::get<jqv::SixthSenseViewPort>().closeRewardDetail();
    harness().step(3);
    ASSERT_FALSE(jqv::gui::WindowManager::searchWindow<SixthSenseRewardDetail>());
    pButton->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    harness().step(2);
    // The count is still 1 after the second tap, so the item came from what the icon had kept. The
    // staged model has no callback pending and could not have supplied it.
    EXPECT_EQ(pItems->requested.size(), 1U);
    ASSERT_TRUE(jqv::gui::WindowManager::searchWindow<SixthSenseRewardDetail>());
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<SixthSenseRewardDetail>()->getNameLabel()->getText(),
              "Sense of Noon");
    EXPECT_FALSE(log().contains("not wired"));
}

TEST_F(SixthSenseRewardViewsTest, TheGiftScreensPlainIconIsTheRewardIconOfTheId)
{
    startWithEffect(false);
    log().captureEverySeverity();
    // The port returns a bare component, and the cast below establishes that it is the reward icon
    // of the sixth-sense views.
    const auto pIcon =
        jqv::cc_make_shared(jqv::FeaturePorts::get<jqv::SixthSenseViewPort>().createPlainRewardIcon(kIconID));
    auto* pReward = dynamic_cast<jqv::sixth_sense::SixthSenseRewardIcon*>(pIcon.get());
    ASSERT_NE(pReward, nullptr);
    EXPECT_EQ(pReward->getId(), static_cast<std::uint32_t>(kIconID));
    EXPECT_EQ(pReward->getContentSize(), engine::Size(90, 90));
    EXPECT_EQ(pReward->getPicture()->getResourcePath(), jqv::item::createLotItemResourcePathIcon(0, kIconID));
    EXPECT_FALSE(log().contains("not wired"));
}

TEST_F(SixthSenseRewardViewsTest, ARewardDetailLayoutWithoutOneOfItsPartsMakesNoWindow)
{
    startWithEffect(false);
    for (const char* pPart : {"Background", "groupBase", "groupIconBase", "labelName"}) {
        // The text registered for the layout file is replaced in each round, so the create call
        // that follows meets a layout with exactly one part renamed.
        jqv::gui::WindowFactory::getInstance()->createWindowFromText(SixthSenseRewardDetail::kLayoutFile,
                                                                     detailLayout(pPart));
        // Each part is required: without it create gives null and not a half-built window. The
        // part's name is added to the message to show which round failed.
        EXPECT_EQ(SixthSenseRewardDetail::create({kIconID, "x"}), nullptr) << pPart;
    }
}

// The quest accept window over the quest's own fixtures, with the real sixth-sense views behind the
// quest's seam.
class SixthSenseRewardDetailInQuestAcceptTest : public questgui::QuestEnchantFixture {
protected:
    void SetUp() override
    {
        resourcetest::StorageContents package;
        package.file(SixthSenseRewardDetail::kLayoutFile, detailLayout());
        package.file(jqv::item::createLotItemResourcePathIcon(0, kIconID),
                     png(80, 80, engine::Color4B(0, 0, 255, 255)));
        // The package has to hold the reward detail's layout and picture before this call, which
        // starts the environment with it.
        startEnchants(package);
        jqv::gui::ActionFactory::initialize();
        questgui::setEnchants({30, 50});
        addQuests({questgui::enchantQuest(kQuest, 0x3)});
        addIssue(kQuest, true);
    }

    ~SixthSenseRewardDetailInQuestAcceptTest() override
    {
        // The windows are closed while the action factory and the m_views port still exist, since
        // closing the accept window also reaches for the reward detail through that port.
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::gui::ActionFactory::terminate();
    }

    static constexpr int kQuest = 41;
    testkit::ScopedPort<jqv::SixthSenseViewPort> m_views{
        std::make_unique<jqv::sixth_sense::SixthSenseRewardViews>()};
};

TEST_F(SixthSenseRewardDetailInQuestAcceptTest, TheAcceptWindowsExitClosesTheRewardDetail)
{
    log().captureEverySeverity();
    jqv::QuestAccept::createOrOpen(std::make_shared<jqv::QuestAccept::CreateParam>(
        engine::Rect(0, 0, 720, 1104), kQuest, jqv::QuestAccept::kViewMode_Own, GmClProto::t_CUID(),
        GmClProto::e_CommunityRelationKind(), [] {},
        [](unsigned, unsigned, const jqv::QuestAccept::Characters&) {}, jqv::MercenaryListBody()));
    harness().step();
    ASSERT_TRUE(jqv::gui::WindowManager::searchWindow<jqv::QuestAccept>());
    // The detail is opened through the port and not by the accept window, so the link between the
    // two is tested from the closing side alone.
    jqv::FeaturePorts::get<jqv::SixthSenseViewPort>().openRewardDetail(kIconID, "Sense of Dawn");
    harness().step(2);
    ASSERT_TRUE(jqv::gui::WindowManager::searchWindow<SixthSenseRewardDetail>());

    // Only the accept window is told to close. The detail must disappear as a consequence, because
    // nothing else in the test closes it.
    jqv::gui::WindowManager::executeCloseWindow<jqv::QuestAccept>();
    harness().step(3);
    EXPECT_FALSE(jqv::gui::WindowManager::searchWindow<jqv::QuestAccept>());
    EXPECT_FALSE(jqv::gui::WindowManager::searchWindow<SixthSenseRewardDetail>());
    EXPECT_FALSE(log().contains("SixthSenseViewPort"));
}

} // namespace
