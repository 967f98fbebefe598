/*
 * Drives a real back HUD, built from the fixture footer, and checks how it reacts to view modes,
 * taps, quest states, character events and stored settings. A test first scripts the own character
 * and features, then calls startHud, which builds the layer and the HUD, and only then raises
 * events, notifies buttons or runs frames. Results are read from the HUD's parts, from the lists
 * the scripted features record, or from the window stack. Listeners registered by a test capture
 * its local variables, so they are removed before the test ends.
 */
#include "hud/DefaultBackHUD.h"

#include "../quest/QuestTestMessages.h"
#include "BackHudFixture.h"

#include "gui/BMFontLabelNumber.h"
#include "gui/Button.h"
#include "gui/Image9Slice.h"
#include "gui/TextInput.h"
#include "hud/HomeMenuTopPage.h"
#include "hud/deposit/DepositBonus.h"
#include "hud/deposit/QuestEnchant.h"
#include "hud/effect/NoticeEffect.h"
#include "hud/other/WebViewWindow.h"
#include "hud/pvp/PvPBattleInfoView.h"
#include "hud/pvp/PvPPointView.h"
#include "hud/pvp/PvPWinningStreakCountView.h"
#include "hud/window/WindowOpenReceiver.h"
#include "network/NetworkSession.h"
#include "protocol/common.h"
#include "protocol/login_social_field.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using jqv::DefaultBackHUD;
using jqv::DefaultFrontHUD;
using jqv::gui::WindowManager;

// The base data and the state message both carry this number, which ties the state to the quest
// just described.
constexpr int kQuestLow = 900;

// Puts the one test quest into the given state by feeding the quest manager the messages directly.
// The base data goes in before the state that refers to it. The tests use 2 for an active quest
// that keeps the menu button hidden, and 3 for one that lets it show and drives the caption.
void enterQuestState(int state)
{
    jqv::QuestManager& quests = jqv::QuestManager::getInstance();
    quests.recvQuestInfoBase(questtest::base(kQuestLow, 1001));
    quests.recvState(questtest::stateMessage(state, kQuestLow, 1700000300), state);
}

class DefaultBackHUDTest : public BackHudFixture {};

// The parameter is the name of the footer part to rename before the HUD is built.
class DefaultBackHUDRequiredPartTest : public BackHudFixture,
                                       public ::testing::WithParamInterface<const char*> {};

TEST_P(DefaultBackHUDRequiredPartTest, AFooterWithoutTheRequiredPartMakesNoBackHud)
{
    // The part is searched for with its quotes, so renaming "menu" to "menu_gone" does not touch
    // "menucoverbutton". A name the footer lacks would leave the text unchanged, the HUD would be
    // built and this check would fail.
    EXPECT_FALSE(startHud(footerWithout(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Parts, DefaultBackHUDRequiredPartTest,
                         ::testing::Values("input", "menu", "menucoverbutton", "emotionbutton",
                                           "stampbutton"));

TEST_F(DefaultBackHUDTest, WithoutTheChatInputBoxThereIsNoBackHud)
{
    // Set before startHud, because the chat box is requested while the HUD is being built.
    m_pFeatures->chatBoxMissing = true;

    EXPECT_FALSE(startHud());
}

TEST_F(DefaultBackHUDTest, TheOptionalGuidePartsOnlyDropTheirButtons)
{
    // footerWithout starts from the fixture text on every call, so it can drop only one part; the
    // cover is renamed by hand in the text it returned.
    std::string footer = footerWithout("guidebutton");
    const std::string cover = "\"guidebuttoncover\"";
    footer.replace(footer.find(cover), cover.size(), "\"guidecover_gone\"");
    ASSERT_TRUE(startHud(footer));

    EXPECT_EQ(nullptr, hud().getGuideButton());
    EXPECT_EQ(nullptr, hud().getGuideButtonCover());
    // The view change and the flag event both run with the guide button and its cover missing. The
    // menu's cover must still appear, so the absent parts must not stop the handling.
    hud().updateView(DefaultFrontHUD::kViewMode_Field);
    m_pOwn->flags.insert(90);
    m_pOwn->raise(jqv::OwnCharacterPort::kEventEventFlags);
    EXPECT_TRUE(hud().getMenuCoverButton()->isVisible());
}

TEST_F(DefaultBackHUDTest, TheFooterCarriesTheChatLineAndLetsItsOwnChatButtonGo)
{
    ASSERT_TRUE(startHud());

    EXPECT_EQ(hud().getParentComponent(), jqv::LayoutLayerBackHUD::getInstance().getTarget());
    EXPECT_EQ(nullptr, hud().getFooter()->findChildComponentByName<jqv::gui::Component>("chatbutton"));
    EXPECT_EQ(hud().getChatInputBox(), hud().getChatInput()->getDelegate());
    // The button that answers taps on a disabled chat line has to cover the whole frame, hence the
    // equal sizes.
    EXPECT_EQ(hud().getChatFrame()->getContentSize(), hud().getDisabledChatButton()->getContentSize());
    EXPECT_TRUE(hud().getDisabledChatButton()->isVisible());
    EXPECT_EQ(hud().getContentSize(), hud().getFooter()->getContentSize());
    EXPECT_EQ(jqv::DepositBonus::kLayoutMode_Field, hud().getDepositBonus()->getLayoutMode());
}

TEST_F(DefaultBackHUDTest, BattleViewHidesTheFieldPartsAndFieldViewBringsThemBackWithANewNoticeEffect)
{
    ASSERT_TRUE(startHud());
    // Field view comes first so that there is a notice effect for battle view to remove.
    hud().updateView(DefaultFrontHUD::kViewMode_Field);
    jqv::NoticeEffect* pFirst = hud().getNoticeEffect();
    ASSERT_NE(nullptr, pFirst);

    hud().updateView(DefaultFrontHUD::kViewMode_Battle);
    EXPECT_EQ(nullptr, hud().getNoticeEffect());
    // The casts give every element the same pointer type, without which the type of the braced
    // list cannot be deduced.
    for (jqv::gui::Component* pPart :
         {static_cast<jqv::gui::Component*>(hud().getMenuButton()), hud().getEmotionButton(),
          static_cast<jqv::gui::Component*>(hud().getDepositBonus()),
          static_cast<jqv::gui::Component*>(hud().getQuestEnchant()),
          static_cast<jqv::gui::Component*>(hud().getFieldChannelName()),
          static_cast<jqv::gui::Component*>(hud().getGuideButton())}) {
        EXPECT_FALSE(pPart->isVisible()) << pPart->getName();
    }

    hud().updateView(DefaultFrontHUD::kViewMode_Field);
    EXPECT_NE(nullptr, hud().getNoticeEffect());
    EXPECT_TRUE(hud().getMenuButton()->isVisible());
    EXPECT_TRUE(hud().getEmotionButton()->isVisible());
    EXPECT_TRUE(hud().getFieldChannelName()->isVisible());
}

TEST_F(DefaultBackHUDTest, TheEscapeButtonTakesTheMenuButtonsPlaceUntilTheMenuButtonShowsAgain)
{
    ASSERT_TRUE(startHud());
    hud().updateView(DefaultFrontHUD::kViewMode_Battle);
    // This reference keeps the button alive after the HUD detaches it, so its parent can still be
    // read at the end.
    engine::RefPtr<jqv::gui::Component> pEscape(jqv::gui::Button::create());
    hud().setEscapeButton(pEscape.get());

    jqv::gui::Button& menu = *hud().getMenuButton();
    EXPECT_EQ(menu.getParent(), pEscape->getParent());
    EXPECT_EQ(menu.getPosition(), pEscape->getPosition());
    // The button sits exactly one step below the menu button in drawing order, under the same
    // parent and at the same position.
    EXPECT_EQ(menu.getLocalZOrder() - 1, pEscape->getLocalZOrder());

    // Showing the menu button again both detaches the escape button and clears the HUD's pointer
    // to it.
    hud().updateView(DefaultFrontHUD::kViewMode_Field);
    EXPECT_EQ(nullptr, pEscape->getParent());
    EXPECT_EQ(nullptr, hud().getEscapeButton());
}

TEST_F(DefaultBackHUDTest, AnActiveQuestOutsideItsProgressKeepsTheMenuButtonHidden)
{
    ASSERT_TRUE(startHud());
    enterQuestState(2);

    // Asking for the button is not enough: the quest state decides, so the same call is refused in
    // state 2 and granted in state 3.
    hud().visibleMenuButton(true);
    EXPECT_FALSE(hud().getMenuButton()->isVisible());

    enterQuestState(3);
    hud().visibleMenuButton(true);
    EXPECT_TRUE(hud().getMenuButton()->isVisible());
}

// One host entry and view mode, with the guide button visibility they must lead to; the name
// becomes the test's suffix.
struct GuideCase {
    const char* name;
    const char* hostEntry;
    DefaultFrontHUD::ViewMode mode;
    bool visible;
};

class DefaultBackHUDGuideTest : public BackHudFixture, public ::testing::WithParamInterface<GuideCase> {};

TEST_P(DefaultBackHUDGuideTest, TheGuideButtonShowsOnlyForAWebPageOutsidePrelaunchInFieldView)
{
    const GuideCase& c = GetParam();
    ASSERT_TRUE(startHud(fixtureText("field_hud_footer"), c.hostEntry));

    hud().updateView(c.mode);
    EXPECT_EQ(c.visible, hud().getGuideButton()->isVisible());
}

// The baseline entry with a guide address. The entries after it each change one thing: the
// prelaunch flag is added, the address is left out, or it is not a web page.
constexpr const char* kGuideOnly = R"({"world":[{"name":"w1",
    "webview":[{"name":"guide","url":"https://example.com/guide"}]}]})";
constexpr const char* kPrelaunch = R"({"version_information":{"prelaunch":true},"world":[{"name":"w1",
    "webview":[{"name":"guide","url":"https://example.com/guide"}]}]})";
constexpr const char* kNoGuide = R"({"world":[{"name":"w1"}]})";
// The longer raw string delimiter is needed because the address ends in a parenthesis followed by
// a quote, which would close a plain raw string early.
constexpr const char* kScriptGuide = R"json({"world":[{"name":"w1",
    "webview":[{"name":"guide","url":"javascript:alert(1)"}]}]})json";

// Only the first case shows the button; the others each break one condition, namely view mode,
// prelaunch, presence of the address or its kind.
INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultBackHUDGuideTest,
    ::testing::Values(GuideCase{"Field", kGuideOnly, DefaultFrontHUD::kViewMode_Field, true},
                      GuideCase{"Battle", kGuideOnly, DefaultFrontHUD::kViewMode_Battle, false},
                      GuideCase{"Prelaunch", kPrelaunch, DefaultFrontHUD::kViewMode_Field, false},
                      GuideCase{"NoGuideUrl", kNoGuide, DefaultFrontHUD::kViewMode_Field, false},
                      GuideCase{"NotAWebPage", kScriptGuide, DefaultFrontHUD::kViewMode_Field, false}),
    [](const ::testing::TestParamInfo<GuideCase>& info) { return std::string(info.param.name); });

TEST_F(DefaultBackHUDTest, TheMenuButtonOpensOneHomePageAndTheGuideThenOnlyItsWebPage)
{
    ASSERT_TRUE(startHud());
    hud().updateView(DefaultFrontHUD::kViewMode_Field);
    std::vector<std::string> requests;
    // Both event types are watched, since a second tap could either create another home page or
    // bring the open one forward. Other windows are ignored by the casts.
    for (WindowManager::EventType type :
         {WindowManager::kEventType_WindowCreated, WindowManager::kEventType_BringToFront}) {
        WindowManager::Event[type].addEventListener(
            this, [&requests](const std::shared_ptr<WindowManager::EventArgs>& pArgs) {
                if (dynamic_cast<jqv::HomeMenuTopPage*>(pArgs->window.get())) {
                    requests.emplace_back("home");
                } else if (dynamic_cast<jqv::WebViewWindow*>(pArgs->window.get())) {
                    requests.emplace_back("web");
                }
            });
    }

    hud().getMenuButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    harness().step(3);
    ASSERT_NE(nullptr, WindowManager::searchWindow<jqv::HomeMenuTopPage>());
    EXPECT_TRUE(hud().isHomeMenuOpen());
    // The home page is already open, so this tap must add no "home" entry; the guide tap after it
    // adds "web", which gives the expected list of two.
    hud().getMenuButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    hud().getGuideButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    harness().step(3);
    EXPECT_EQ((std::vector<std::string>{"home", "web"}), requests);
    EXPECT_NE(nullptr, WindowManager::searchWindow<jqv::WebViewWindow>());

    WindowManager::closeWindow(WindowManager::searchWindow<jqv::HomeMenuTopPage>());
    harness().step(3);
    EXPECT_FALSE(hud().isHomeMenuOpen());
    // The listeners hold a reference to the local request list, so they must go before it does.
    WindowManager::Event.removeEventListener(this);
}

TEST_F(DefaultBackHUDTest, OnlyTheServersHomeMenuWindowOpensTheHomePageThroughTheBackHud)
{
    ASSERT_TRUE(startHud());
    ASSERT_TRUE(jqv::WindowOpenReceiver::getInstance()->initialize());
    // The session is made with a null argument and its receive handler is called directly, so the
    // test needs no connection.
    jqv::NetworkSession session{nullptr};

    // The list includes 129 and 131, the direct neighbours of the one accepted number, 130, so a
    // range check in place of an exact match would be caught.
    for (const int otherWindowID : {1, 100, 110, 120, 121, 200, 129, 131}) {
        session.S_GMCL_WINDOW_OPEN(GmClProto::t_ScriptUID(), otherWindowID, {});
    }
    // Frames run before the check, so a page that opens with a delay would still be noticed.
    harness().step(3);
    EXPECT_EQ(nullptr, WindowManager::searchWindow<jqv::HomeMenuTopPage>());

    session.S_GMCL_WINDOW_OPEN(GmClProto::t_ScriptUID(), 130, {});
    harness().step(3);

    EXPECT_NE(nullptr, WindowManager::searchWindow<jqv::HomeMenuTopPage>());
    jqv::WindowOpenReceiver::getInstance()->terminate();
}

TEST_F(DefaultBackHUDTest, TheEmoteAndStampButtonsOpenTheirListsOverTheWholeScreenWithoutAFrontHud)
{
    ASSERT_TRUE(startHud());

    hud().getEmotionButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    hud().getStampButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);

    EXPECT_EQ((std::vector<std::string>{"emotion", "stamp"}), m_pFeatures->opened);
    // With no front HUD to narrow the area, each list gets the full 720 by 1280 screen, and the
    // features record one rectangle per opening in tap order.
    const engine::Rect screen(0.0f, 0.0f, 720.0f, 1280.0f);
    EXPECT_EQ((std::vector<engine::Rect>{screen, screen}), m_pFeatures->rects);
}

// No footer part is bound to the share handler; the window it asks for takes the same rectangle.
TEST_F(DefaultBackHUDTest, TheShareHandlerOpensTheShareWindowOverTheWholeScreenWithoutAFrontHud)
{
    ASSERT_TRUE(startHud());

    hud().onTapOpenShareButton(nullptr, nullptr);

    EXPECT_EQ((std::vector<std::string>{"share"}), m_pFeatures->opened);
    EXPECT_EQ((std::vector<engine::Rect>{engine::Rect(0.0f, 0.0f, 720.0f, 1280.0f)}), m_pFeatures->rects);
}

TEST_F(DefaultBackHUDTest, TheHudFollowsTheInvitationRewardsOnlyWhileItIsOnStage)
{
    ASSERT_TRUE(startHud());
    EXPECT_EQ(1u, m_pFeatures->rewardUpdate.num_slots());
    // Raised while the HUD is connected, to run its slot once; nothing more than a normal return
    // is expected.
    m_pFeatures->rewardUpdate();

    // Terminating the layer must drop the connection, or a later signal would call into a HUD that
    // has left the stage. The fixture's destructor terminates the layer again, so a second call
    // has to be harmless.
    jqv::LayoutLayerBackHUD::getInstance().terminate();

    EXPECT_EQ(0u, m_pFeatures->rewardUpdate.num_slots());
}

TEST_F(DefaultBackHUDTest, ClosingTheHomeMenuTellsTheFrontHudListeners)
{
    ASSERT_TRUE(startHud());
    using Type = DefaultFrontHUD::EventType;
    std::vector<Type> heard;
    // Listening to both types shows that closing sends exactly one Closed event and no Opened
    // event, even though no home page was open here.
    for (Type type : {DefaultFrontHUD::kFrontHudEvent_Opened, DefaultFrontHUD::kFrontHudEvent_Closed}) {
        DefaultFrontHUD::event[type].addEventListener(this, [&heard, type](void*) { heard.push_back(type); });
    }

    hud().closeHomeMenu();

    EXPECT_EQ((std::vector<Type>{DefaultFrontHUD::kFrontHudEvent_Closed}), heard);
    for (Type type : {DefaultFrontHUD::kFrontHudEvent_Opened, DefaultFrontHUD::kFrontHudEvent_Closed}) {
        DefaultFrontHUD::event[type].removeEventListener(this);
    }
}

TEST_F(DefaultBackHUDTest, ADisabledChatLineIsGreyAndItsButtonPopsUpTheProvidersText)
{
    ASSERT_TRUE(startHud());
    // The two texts have separate uses: the second argument becomes the placeholder in the line,
    // while the provider supplies the pop-up's text when the button is tapped.
    hud().enableChatInputBox(false, "Chat is off", [] { return std::string("Chat opens at level 5"); });

    EXPECT_EQ(engine::Color3B(128, 128, 128), hud().getChatFrame()->getColor());
    EXPECT_FALSE(hud().getChatInput()->isTouchEnabled());
    EXPECT_TRUE(hud().getDisabledChatButton()->isTouchEnabled());
    EXPECT_EQ("Chat is off", hud().getChatInput()->getPlaceholder());
    hud().getDisabledChatButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    // Gives the pop-up time to appear before its text is read.
    harness().runFor(0.5);
    EXPECT_EQ("Chat opens at level 5", popUpText());

    // Enabling reverses each change: the white tint returns, the line takes touches and the
    // covering button stops taking them. No provider is needed, so null is passed.
    hud().enableChatInputBox(true, "", nullptr);
    EXPECT_EQ(engine::Color3B(255, 255, 255), hud().getChatFrame()->getColor());
    EXPECT_TRUE(hud().getChatInput()->isTouchEnabled());
    EXPECT_FALSE(hud().getDisabledChatButton()->isTouchEnabled());
}

TEST_F(DefaultBackHUDTest, WalkingDisablesAndFadesTheEmoteButtonUntilTheCharacterStops)
{
    ASSERT_TRUE(startHud());
    // No event is raised for walking; the HUD picks the flag up from the character while frames
    // run, and the 0.3 seconds also let the fade finish.
    m_pOwn->moving = true;
    harness().runFor(0.3);

    EXPECT_FALSE(hud().getEmotionButton()->isEnabled());
    EXPECT_EQ(0, hud().getEmotionButton()->getOpacity());

    m_pOwn->moving = false;
    harness().runFor(0.3);
    EXPECT_TRUE(hud().getEmotionButton()->isEnabled());
    EXPECT_EQ(255, hud().getEmotionButton()->getOpacity());
}

TEST_F(DefaultBackHUDTest, EventFlagNinetyCoversTheMenuAndGuideButtons)
{
    ASSERT_TRUE(startHud());
    EXPECT_FALSE(hud().getMenuCoverButton()->isVisible());

    // Setting the flag only changes the scripted character; raise then calls the listeners the HUD
    // registered for this event type.
    m_pOwn->flags.insert(90);
    m_pOwn->raise(jqv::OwnCharacterPort::kEventEventFlags);
    EXPECT_TRUE(hud().getMenuCoverButton()->isVisible());
    EXPECT_TRUE(hud().getGuideButtonCover()->isVisible());
}

TEST_F(DefaultBackHUDTest, AnActiveCaptionFadesInWithTheQuestsProgressAndOutWhenNoQuestIsLeft)
{
    // The caption is created during startHud, so the active kind has to be chosen first.
    m_pFeatures->activeTelop = true;
    ASSERT_TRUE(startHud());
    // Closing first gives the fade-in a known start at opacity 0.
    hud().closeQuestTelop();
    harness().runFor(0.1);
    ASSERT_EQ(0, hud().getQuestProgressTelop()->getOpacity());
    enterQuestState(3);
    hud().updateView(DefaultFrontHUD::kViewMode_Field);
    EXPECT_EQ(jqv::DepositBonus::kLayoutMode_Quest, hud().getDepositBonus()->getLayoutMode());
    EXPECT_EQ(jqv::QuestEnchant::kLayoutMode_Shown, hud().getQuestEnchant()->getLayoutMode());

    // The two checks bracket the fade-in: it is still short of 255 after 0.4 seconds and complete
    // after 0.5. The fade-out below must finish within 0.07.
    harness().runFor(0.4);
    EXPECT_LT(hud().getQuestProgressTelop()->getOpacity(), 255);
    harness().runFor(0.1);
    EXPECT_EQ(255, hud().getQuestProgressTelop()->getOpacity());
    EXPECT_EQ(jqv::QuestManager::getInstance().getActiveQuestOne()->getProgressTelop(),
              m_pFeatures->pTelop->lines);

    // Only the event is dispatched; the quest itself stays in the manager, so the caption closes
    // because of the event.
    jqv::QuestManager::event[jqv::kQuestEventNoActiveQuest].dispatch(nullptr);
    harness().runFor(0.07);
    EXPECT_EQ(0, hud().getQuestProgressTelop()->getOpacity());
    EXPECT_FALSE(hud().getQuestProgressTelop()->isTouchEnabled());
}

TEST_F(DefaultBackHUDTest, ACaptionThatIsNotActiveStaysFadedOut)
{
    // The features make a plain caption part by default, so opening it must neither raise its
    // opacity nor show the quest enchant.
    ASSERT_TRUE(startHud());
    hud().openQuestTelop();
    harness().runFor(0.1);

    EXPECT_EQ(0, hud().getQuestProgressTelop()->getOpacity());
    EXPECT_EQ(jqv::QuestEnchant::kLayoutMode_Hidden, hud().getQuestEnchant()->getLayoutMode());
}

TEST_F(DefaultBackHUDTest, AViewChangeRefreshesTheChannelName)
{
    ASSERT_TRUE(startHud());
    // The scripted character starts on channel 3 and no event announces the change, so 12 can only
    // appear if the view change reads the number again.
    m_pOwn->channel = 12;

    hud().updateView(DefaultFrontHUD::kViewMode_Field);
    EXPECT_EQ(12, hud().getFieldChannelName()->getChannelNumberLabel()->getNumber());
}

TEST_F(DefaultBackHUDTest, ThePvPRecordComesWithTheFieldAndGoesWithoutIt)
{
    package()
        .file(jqv::PvPPointView::kLayoutFile, fixtureText("pvp_point_view"))
        .file(jqv::PvPWinningStreakCountView::kLayoutFile, fixtureText("pvp_winning_streak_count_view"))
        .file(jqv::PvPBattleInfoView::kLayoutFile, fixtureText("pvp_battle_info_view"));
    // The three layouts are already in the package here, ready for when the record view is built.
    ASSERT_TRUE(startHud());
    m_pOwn->pvp = true;
    m_pOwn->battlePoint = 120;
    m_pOwn->streak = 3;

    // The start of a field is when the HUD checks for a PvP record: with one it makes the view and
    // hides the deposit bonus, and without one, as below, it drops the view.
    hud().onFadeInStartField();
    ASSERT_NE(nullptr, hud().getPvPBattleInfoView());
    EXPECT_FALSE(hud().getDepositBonus()->isVisible());
    // Walking only hides the view, whereas losing the record removes it.
    m_pOwn->moving = true;
    harness().step(2);
    EXPECT_FALSE(hud().getPvPBattleInfoView()->isVisible());

    m_pOwn->pvp = false;
    hud().onFadeInStartField();
    EXPECT_EQ(nullptr, hud().getPvPBattleInfoView());
}

// The text stored for the receipt switch and how it must read; a null pointer means nothing is
// stored.
struct ReceiptCase {
    const char* stored;
    bool enabled;
};

class DefaultBackHUDReceiptTest : public BackHudFixture, public ::testing::WithParamInterface<ReceiptCase> {};

TEST_P(DefaultBackHUDReceiptTest, TheStoredSwitchReads)
{
    // The setting lives in storage outside the fixture, so it is cleared before the test and again
    // after it to keep cases independent.
    jqv::LocalStorageUserAccessor::clearAccountSetting();
    if (GetParam().stored) {
        jqv::LocalStorageUserAccessor::set(jqv::kAccountReceiptNotify, {DefaultBackHUD::kReceiptNotifyKey},
                                           std::string(GetParam().stored));
    }

    EXPECT_EQ(GetParam().enabled, DefaultBackHUD::loadReceiptNotifyEnabled());
    jqv::LocalStorageUserAccessor::clearAccountSetting();
}

// A missing value counts as on. Once something is stored only "1" means on, so "yes" reads as off.
INSTANTIATE_TEST_SUITE_P(Values, DefaultBackHUDReceiptTest,
                         ::testing::Values(ReceiptCase{nullptr, true}, ReceiptCase{"1", true},
                                           ReceiptCase{"0", false}, ReceiptCase{"yes", false}));

TEST_F(DefaultBackHUDTest, SavingTheSwitchWritesOneOrZero)
{
    ASSERT_TRUE(startHud());
    jqv::LocalStorageUserAccessor::clearAccountSetting();

    hud().saveReceiptNotifyEnabled(false);
    // A missing value would read as on, so reading off proves that something was written.
    EXPECT_FALSE(DefaultBackHUD::loadReceiptNotifyEnabled());
    hud().saveReceiptNotifyEnabled(true);
    // The raw text is read this time, because loading would report on even if the save had written
    // nothing.
    std::string stored;
    jqv::LocalStorageUserAccessor::get(jqv::kAccountReceiptNotify, {DefaultBackHUD::kReceiptNotifyKey},
                                       stored);
    EXPECT_EQ("1", stored);
    jqv::LocalStorageUserAccessor::clearAccountSetting();
}

} // namespace
