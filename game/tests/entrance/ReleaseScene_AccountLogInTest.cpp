// The account login scene: the download config, the patch run and what follows its completion on
// the main thread, the start button, the patch failures, the terms and the login's answers.
#include "AccountLogInFixture.h"

#include "entrance/AgreementWebView.h"
#include "entrance/EntranceLabel.h"
#include "entrance/EntranceTextInput.h"
#include "entrance/ReleaseScene_CharacterLogin.h"
#include "entrance/ReleaseScene_CharcterMake.h"
#include "entrance/ReleaseScene_HostSelector.h"
#include "entrance/ReleaseScene_Title.h"
#include "gui/LabelTTF.h"
#include "gui/WebView.h"
#include "network/login/RpcCharLoginReq_Response.h"
#include "resource/ResourceManager.h"
#include "resource/patch/PatchCache.h"
#include "resource/resources/BinaryResource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <ostream>

namespace {

using jqv::NotifyWindow;
using jqv::ReleaseScene_AccountLogIn;

// A file of the packaged entrance pack.
constexpr const char* kEntrancePackMember = "entrance/title/member.txt";

// Drives the account login scene from its download config to the scene that follows, with the web
// answers, patch files and login answers supplied by each test. One group of cases calls the
// config parser directly, and a second serves a config over the web and reads the settings back
// from the patch cache. Scene tests keep one order: startAccountLogIn, openAccountLogIn, usually
// finishPatch, then harness frames until the start button can be tapped. Where a login answer is
// needed, the running login is stopped first and its delegate is called by hand. Patcher state and
// saved values live outside the scene, so tests check them after it has gone.
struct ConfigCase {
    const char* name;
    int status;
    // For a failed status the body is not parsed but appended to the error line, as the "failed"
    // case shows.
    const char* body;
    int connectTimeout;
    int timeout;
    int lowSpeedLimit;
    int lowSpeedTime;
    // Text the log must contain. An empty string skips the check; it does not assert that nothing
    // was logged.
    const char* logged;
};

class DownloadConfigTest : public AccountLogInFixture, public ::testing::WithParamInterface<ConfigCase> {};

// The parser is called without a scene, so status and body are the only inputs. Both 200 and 204
// have their body read, while 404 gives the defaults.
TEST_P(DownloadConfigTest, GivesTheTransferSettingsOrTheDefaults)
{
    const ConfigCase& c = GetParam();
    const jqv::patcher::Parameters parameters =
        ReleaseScene_AccountLogIn::parseDownloadConfig(c.status, c.body);
    EXPECT_EQ(parameters.connectTimeout, c.connectTimeout);
    EXPECT_EQ(parameters.timeout, c.timeout);
    EXPECT_EQ(parameters.lowSpeedLimit, c.lowSpeedLimit);
    EXPECT_EQ(parameters.lowSpeedTime, c.lowSpeedTime);
    if (*c.logged) {
        EXPECT_TRUE(log().contains(c.logged)) << c.logged;
    }
}

// The defaults are 30 for both time-outs and 0 for the low-speed pair. A value of the wrong type
// or out of range keeps its default, so 3e10 leaves 30, and a fraction is cut, so 2.5 gives 2. A
// time-out of 0 then needs a low-speed bound: each half that is 0 or absent is filled, with 1000
// bytes or 60 seconds. In the half-bound case 0.5 is cut to 0, the limit 0 becomes 1000 and the
// given 20 seconds stay.
INSTANTIATE_TEST_SUITE_P(
    Answers, DownloadConfigTest,
    ::testing::Values(
        ConfigCase{"all", 200,
                   R"({"delay":{"connecttimeout":5,"timeout":20,"lowSpeedLimit":100,"lowSpeedTime":9}})", 5,
                   20, 100, 9, ""},
        ConfigCase{"some", 204, R"({"delay":{"timeout":20}})", 30, 20, 0, 0, ""},
        ConfigCase{"notAnObject", 200, R"({"delay":[5,20]})", 30, 30, 0, 0, ""},
        ConfigCase{"strings", 200, R"({"delay":{"connecttimeout":"5","timeout":"20"}})", 30, 30, 0, 0, ""},
        ConfigCase{"outOfRange", 200, R"({"delay":{"connecttimeout":-1,"timeout":3e10,"lowSpeedTime":2.5}})",
                   30, 30, 0, 2, "[Scene][Error] download_config.json: connecttimeout is out of range."},
        ConfigCase{"noTimeOut", 200, R"({"delay":{"timeout":0}})", 30, 0, 1000, 60,
                   "[Scene][Information] download_config.json: no time-out; a transfer below 1000 bytes a "
                   "second for 60 seconds is abandoned."},
        ConfigCase{"noTimeOutWithALowSpeedBound", 200,
                   R"({"delay":{"timeout":0,"lowSpeedLimit":200,"lowSpeedTime":20}})", 30, 0, 200, 20, ""},
        ConfigCase{"noTimeOutWithAHalfLowSpeedBound", 200,
                   R"({"delay":{"timeout":0.5,"lowSpeedLimit":0,"lowSpeedTime":20}})", 30, 0, 1000, 20,
                   "[Scene][Information] download_config.json: no time-out; a transfer below 1000 bytes a "
                   "second for 20 seconds is abandoned."},
        ConfigCase{"unparsable", 200, "{delay", 30, 30, 0, 0,
                   "[Scene][Error] download_config.json: parse failed."},
        ConfigCase{"failed", 404, "missing", 30, 30, 0, 0,
                   "[Scene][Error] download_config.json: download failed. missing"}),
    [](const ::testing::TestParamInfo<ConfigCase>& info) { return std::string(info.param.name); });

class AccountLogInTest : public AccountLogInFixture {};

// A served download config and the transfer settings the patch cache's on-demand downloads get: a
// time-out of 0 lets a large file take as long as a slow link needs, and the low-speed bound still
// ends a stalled one.
struct ServedTransfer {
    const char* name;
    const char* config;
    int timeout;
    int lowSpeedLimit;
    int lowSpeedTime;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it the
// struct would be dumped as raw bytes, pointers included.
void PrintTo(const ServedTransfer& served, std::ostream* pOut)
{
    *pOut << served.name;
}

class ServedTransferTest : public AccountLogInFixture,
                           public ::testing::WithParamInterface<ServedTransfer> {};

TEST_P(ServedTransferTest, ReachesTheOnDemandDownloadsWithABoundOnAStall)
{
    const ServedTransfer& served = GetParam();
    // The answer is set before the scene opens, so that the scene's config request gets this body.
    m_pWeb->answer(kConfigPath, 200, served.config);
    startAccountLogIn(true);
    openAccountLogIn();
    ASSERT_TRUE(finishPatch());
    // The shared pointer keeps the cache alive while the reference to its parameters is read
    // below.
    const std::shared_ptr<jqv::patcher::PatchCache> pCache = jqv::patcher::Patcher::getCache();
    ASSERT_NE(pCache, nullptr);
    const jqv::patcher::Parameters& parameters = pCache->parameters();
    // Each served config says 5 while the parser's default is 30, so this also proves that the
    // served settings arrived and not the defaults.
    EXPECT_EQ(parameters.connectTimeout, 5);
    EXPECT_EQ(parameters.timeout, served.timeout);
    EXPECT_EQ(parameters.lowSpeedLimit, served.lowSpeedLimit);
    EXPECT_EQ(parameters.lowSpeedTime, served.lowSpeedTime);
    // A time-out of 0 is a legal value and must not be reported as a range error.
    EXPECT_FALSE(log().contains("out of range"));
}

// With a time-out of 20 the low-speed pair stays 0, as the time-out itself ends a stalled
// transfer. The last case shows that the halves are filled separately: the limit 300 is kept and
// only the time of 0 becomes 60.
INSTANTIATE_TEST_SUITE_P(
    Served, ServedTransferTest,
    ::testing::Values(
        ServedTransfer{"Twenty", R"({"delay":{"connecttimeout":5,"timeout":20}})", 20, 0, 0},
        ServedTransfer{"Zero", R"({"delay":{"connecttimeout":5,"timeout":0}})", 0, 1000, 60},
        ServedTransfer{"ZeroWithALowSpeedBound",
                       R"({"delay":{"connecttimeout":5,"timeout":0,"lowSpeedLimit":300,"lowSpeedTime":15}})",
                       0, 300, 15},
        ServedTransfer{"ZeroWithNoLowSpeedTime",
                       R"({"delay":{"connecttimeout":5,"timeout":0,"lowSpeedLimit":300,"lowSpeedTime":0}})",
                       0, 300, 60}),
    [](const ::testing::TestParamInfo<ServedTransfer>& info) { return std::string(info.param.name); });

TEST_F(AccountLogInTest, TheFreeSpaceOfTheOutOfStorageTextIsInWholeMebibytesRoundedTowardZero)
{
    startAccountLogIn(true);
    // One mebibyte is 1048576 bytes: 1572864 is one and a half and shows 1, while 1048575 is one
    // byte short and shows 0. A negative count must show 0, which rounding down would turn into
    // -1. The cast comes before the shift because 5 << 30 does not fit a 32-bit int.
    const std::pair<std::int64_t, const char*> cases[] = {
        {-1, "NO SPACE\n\nFree: 0MB"},
        {1572864, "NO SPACE\n\nFree: 1MB"},
        {1048575, "NO SPACE\n\nFree: 0MB"},
        {std::int64_t(5) << 30, "NO SPACE\n\nFree: 5120MB"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ReleaseScene_AccountLogIn::formatOutOfStorage(bytes), text) << bytes;
    }
}

TEST_F(AccountLogInTest, ACompletedPatchRunsItsReloadsOnTheMainThreadBeforeTheStartButtonEnables)
{
    startAccountLogIn(true);
    ReleaseScene_AccountLogIn* pScene = openAccountLogIn();
    ASSERT_NE(pScene, nullptr);
    EXPECT_EQ(pScene->getState(), ReleaseScene_AccountLogIn::kStateWaitPatch);
    ASSERT_NE(pScene->getStartButton(), nullptr);
    EXPECT_FALSE(pScene->getStartButton()->isEnabled());

    // Polls the patcher's state without finishPatch or harness frames, so that the moment between
    // the end of the patch thread and the main thread's work can be seen. The comparison is >= so
    // that a run ending in a later state stops the wait at once and fails the equality check
    // below.
    ASSERT_TRUE(testkit::waitUntil(
        [] { return jqv::patcher::Patcher::getState() >= jqv::patcher::kRunningStateCompleted; },
        std::chrono::seconds(60)));
    ASSERT_EQ(jqv::patcher::Patcher::getState(), jqv::patcher::kRunningStateCompleted);
    // The patch thread has only posted: nothing of the completion has run yet.
    EXPECT_FALSE(pScene->isPatchApplied());
    EXPECT_FALSE(log().contains("[AppsFlyer] Send player finishes extra download after installation"));
    // These frames let the main thread run the posted completion and give the start button time to
    // enable.
    harness().runFor(0.5);

    EXPECT_TRUE(pScene->isPatchApplied());
    EXPECT_EQ(m_patch.localFile("system/motion.tbl"), "patched motion");
    // The cast to a reference throws std::bad_cast if another creator is registered. The count
    // must be exactly 1, so a completion that ran twice would fail here.
    EXPECT_EQ(dynamic_cast<AccountLoginCreator&>(jqv::FeaturePorts::get<jqv::AccountLoginScenePort>())
                  .battleProductionReloads,
              1);
    // The tables read the patched files first, then the reloads and the analytics line follow.
    const std::vector<std::string> lines = log().lines();
    // Gives the first line holding the text, or end() if there is none. The iterators all point
    // into the one copy of the log, so their order is the order of logging.
    const auto find = [&lines](const std::string& text) {
        return std::find_if(lines.begin(), lines.end(), [&text](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    };
    const auto table = find("[MotionTbl] initialize");
    const auto analytics =
        find("[Network][Debug] [AppsFlyer] Send player finishes extra download after installation");
    ASSERT_NE(analytics, lines.end());
    // If the table line were missing, its iterator would be end(), which is not less than the
    // analytics line, so this check fails then too.
    EXPECT_LT(table, analytics);
    EXPECT_TRUE(pScene->getStartButton()->isEnabled());
    EXPECT_NE(pScene->getStartButton()->getChildByTag(ReleaseScene_AccountLogIn::kBlinkTag), nullptr);
    // The config must be the first request of all, since the transfer settings of the downloads
    // come from it.
    EXPECT_EQ(m_pWeb->requests().front(), "GET /22/system/download_config.json");
}

TEST_F(AccountLogInTest, AMissingFileListShowsTheNetworkFailureOnceAndOkReturnsToTheHostSelector)
{
    // Replaces the file list's answer before the scene starts its patch run, so that the run fails
    // at its first step.
    m_patch.server().answer("/patch/filelist.txt", patchtest::httpAnswer(404, ""));
    startAccountLogIn(true);
    ReleaseScene_AccountLogIn* pScene = openAccountLogIn();
    // finishPatch is expected to be true here as well: it tells that the run ended, not that it
    // succeeded.
    ASSERT_TRUE(finishPatch());
    ASSERT_TRUE(runUntil([] { return !popUpText(NotifyWindow::kNotifyWindowType_Normal).empty(); }));

    EXPECT_EQ(popUpText(NotifyWindow::kNotifyWindowType_Normal), "NETWORK FAILED");
    EXPECT_EQ(pScene->getState(), ReleaseScene_AccountLogIn::kStateFinished);
    EXPECT_FALSE(pScene->getStartButton()->isEnabled());
    // More frames give a second window the chance to appear; the child count below then proves
    // that the failure was shown once.
    harness().runFor(0.5);
    EXPECT_EQ(NotifyWindow::getAddTargetLayer(NotifyWindow::kNotifyWindowType_Normal)->getChildren().size(),
              1u);

    ASSERT_TRUE(answerPopUp(NotifyWindow::kNotifyWindowType_Normal, NotifyWindow::kButtonAction_OK));
    EXPECT_TRUE(runUntilScene<jqv::ReleaseScene_HostSelector>());
}

TEST_F(AccountLogInTest, TooLittleStorageShowsTheFreeSpace)
{
    // The 4096-byte file would fit into these one and a half mebibytes, so the refusal depends on
    // the patcher asking for more room than the file's own size.
    m_patch.setFreeBytes(1572864);
    m_patch.put("big.bin", std::string(4096, 'x'));
    m_patch.publishList();
    startAccountLogIn(true);
    openAccountLogIn();
    // The result is not checked, because the window awaited next is what the test is about.
    finishPatch();
    ASSERT_TRUE(runUntil([] { return !popUpText(NotifyWindow::kNotifyWindowType_Normal).empty(); }));
    EXPECT_EQ(popUpText(NotifyWindow::kNotifyWindowType_Normal), "NO SPACE\n\nFree: 1MB");
}

TEST_F(AccountLogInTest, OnADeveloperHostTheStartButtonWaitsForAnAccountName)
{
    startAccountLogIn(false);
    ReleaseScene_AccountLogIn* pScene = openAccountLogIn();
    EXPECT_EQ(pScene->getState(), ReleaseScene_AccountLogIn::kStateAccountName);
    ASSERT_TRUE(finishPatch());
    // Longer than the 1.5 seconds in which the button enables once a name is typed, so a disabled
    // button here means the missing name and not an unfinished fade-in.
    harness().runFor(2.0);
    EXPECT_FALSE(pScene->getStartButton()->isEnabled());
    EXPECT_EQ(pScene->getHostLabel()->getLabel()->getText(), "w1");
    EXPECT_EQ(pScene->getAddressLabel()->getLabel()->getText(), "127.0.0.1");
    EXPECT_EQ(pScene->getPortLabel()->getLabel()->getText(), "0007");

    pScene->getAccountInput()->setText("hunter");
    // Two frames are enough, since the fade-in is already over and only the name was lacking.
    harness().step(2);
    EXPECT_TRUE(pScene->getStartButton()->isEnabled());
}

TEST_F(AccountLogInTest, AHostEntryWithoutGameServersShowsEmptyLabels)
{
    // The empty array stands for the host's game servers. The scene must still open and leave
    // address and port blank instead of reading a first entry.
    startAccountLogIn(false, "[]");
    ReleaseScene_AccountLogIn* pScene = openAccountLogIn();
    ASSERT_NE(pScene, nullptr);
    EXPECT_EQ(pScene->getAddressLabel()->getLabel()->getText(), "");
    EXPECT_EQ(pScene->getPortLabel()->getLabel()->getText(), "");
}

class CharacterListTest : public AccountLogInFixture, public ::testing::WithParamInterface<bool> {};

// The parameter is true for an empty list. The list is handed to the login's delegate directly, so
// no server has to answer.
TEST_P(CharacterListTest, AnEmptyListLeadsToCharacterCreationAndAnyOtherToCharacterLogin)
{
    const bool empty = GetParam();
    startAccountLogIn(true);
    ReleaseScene_AccountLogIn* pScene = openAccountLogIn();
    ASSERT_TRUE(finishPatch());
    harness().runFor(0.5);
    tap(pScene->getStartButton());
    EXPECT_EQ(pScene->getState(), ReleaseScene_AccountLogIn::kStateLoggingIn);
    // The login does not run at the moment of the tap. After 1.2 seconds it must be executing, and
    // it is then stopped so that it cannot deliver an answer of its own beside the one below.
    harness().runFor(1.2);
    EXPECT_TRUE(jqv::login::isExecuting());
    jqv::login::forceStop();

    auto pList = std::make_shared<jqv::login::CharacterInfoList>();
    if (!empty) {
        // One default-made entry is enough, because only whether the list is empty decides the
        // next scene.
        pList->emplace_back();
    }
    jqv::login::characterListDelegate()(pList);
    // Checked before any further frame: the preparation and the choice of the next scene happen
    // inside the delegate call, and only the change itself takes frames.
    EXPECT_EQ(m_prepared, 1);
    EXPECT_EQ(pScene->getNextScene(), empty ? ReleaseScene_AccountLogIn::kNextSceneCharacterMake
                                            : ReleaseScene_AccountLogIn::kNextSceneCharacterLogin);
    if (empty) {
        EXPECT_TRUE(runUntilScene<jqv::ReleaseScene_CharcterMake>());
    } else {
        EXPECT_TRUE(runUntilScene<jqv::ReleaseScene_CharacterLogin>());
    }
    // Leaving the scene must also have shut the patcher down, which puts its state back to
    // invalid.
    EXPECT_EQ(jqv::patcher::Patcher::getState(), jqv::patcher::kRunningStateInvalid);
}

INSTANTIATE_TEST_SUITE_P(Lists, CharacterListTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Empty" : "OneCharacter");
                         });

TEST_F(AccountLogInTest, ARecoveryAnswerEndsTheSceneWithoutAChange)
{
    startAccountLogIn(true);
    ReleaseScene_AccountLogIn* pScene = openAccountLogIn();
    ASSERT_TRUE(finishPatch());
    harness().runFor(0.5);
    tap(pScene->getStartButton());
    harness().runFor(1.2);
    jqv::login::forceStop();
    // The reference pointer owns the answer while the delegate is given a plain pointer to it.
    engine::RefPtr<jqv::RpcCharLoginReq_Response> pAnswer(jqv::RpcCharLoginReq_Response::create());
    jqv::login::recoveryDelegate()(pAnswer.get());
    // Frames are run so that a scene change, had one been requested, would show in the check of
    // the current scene.
    harness().runFor(0.5);
    EXPECT_EQ(pScene->getState(), ReleaseScene_AccountLogIn::kStateFinished);
    EXPECT_EQ(current<ReleaseScene_AccountLogIn>(), pScene);
}

// The patch is not awaited, so the terms may be declined while it is still running; leaving has to
// end it all the same.
TEST_F(AccountLogInTest, DecliningTheTermsStopsThePatcherAndReturnsToTheTitle)
{
    startAccountLogIn(true);
    ReleaseScene_AccountLogIn* pScene = openAccountLogIn();
    ASSERT_NE(pScene->getWebView(), nullptr);
    // The news view is removed and the agreement view created within this call, which is why both
    // are checked before a frame runs.
    pScene->onAuthRequireAgreement();
    EXPECT_EQ(pScene->getWebView(), nullptr);
    ASSERT_NE(pScene->getAgreementView(), nullptr);
    harness().step();
    tap(pScene->getAgreementView()->getDisagreeButton());
    EXPECT_EQ(pScene->getNextScene(), ReleaseScene_AccountLogIn::kNextSceneTitle);
    EXPECT_TRUE(runUntilScene<jqv::ReleaseScene_Title>());
    EXPECT_EQ(jqv::patcher::Patcher::getState(), jqv::patcher::kRunningStateInvalid);
    EXPECT_TRUE(log().contains("[Scene][Debug] onAgreementDialogButtonClosed"));
}

TEST_F(AccountLogInTest, LeavingForTheTitleUnloadsTheEntrancePacks)
{
    // Where a fresh load of a packed file comes from: the resident pack, or the package's pack read
    // anew.
    const auto freshLoadStorage = [] {
        // Unloads before the load, so that an already loaded copy cannot answer, and again
        // afterwards, so that the probe leaves nothing behind for the next one.
        jqv::ResourceManager::unload(kEntrancePackMember);
        const auto pMember = jqv::ResourceManager::loadBlockWait<jqv::BinaryResource>(kEntrancePackMember);
        // A failed load gives Patch, which no check below expects, so it shows up as a failed
        // comparison and not as a null access.
        const jqv::StorageType storage = pMember ? pMember->getStorageType() : jqv::StorageType::Patch;
        jqv::ResourceManager::unload(kEntrancePackMember);
        return storage;
    };
    startAccountLogIn(true);
    // Makes the packs resident first; the check after it sets the starting point from which the
    // unloading is judged.
    jqv::ReleaseScene_Entrance::preloadEntranceSceneResource();
    ASSERT_EQ(freshLoadStorage(), jqv::StorageType::MicroBinCache);
    ReleaseScene_AccountLogIn* pScene = openAccountLogIn();
    EXPECT_EQ(freshLoadStorage(), jqv::StorageType::MicroBinCache) << "resident while the scene runs";
    pScene->onAuthRequireAgreement();
    harness().step();
    tap(pScene->getAgreementView()->getDisagreeButton());
    ASSERT_TRUE(runUntilScene<jqv::ReleaseScene_Title>());
    EXPECT_EQ(freshLoadStorage(), jqv::StorageType::Package);
}

TEST_F(AccountLogInTest, TheBackKeyAsksToQuitOnlyBeforeTheLoginStartsAndIsTakenInEveryState)
{
    // The flag picks the kind of host for startAccountLogIn. Waiting for the patch is the opening
    // state with authentication and the account name is the one without, so those two cases need
    // no further steps.
    const struct {
        int state;
        bool authentication;
    } cases[] = {
        {ReleaseScene_AccountLogIn::kStateWaitPatch, true},
        {ReleaseScene_AccountLogIn::kStateAccountName, false},
        {ReleaseScene_AccountLogIn::kStateLoggingIn, false},
        {ReleaseScene_AccountLogIn::kStateLeaving, true},
        {ReleaseScene_AccountLogIn::kStateFinished, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        startAccountLogIn(c.authentication);
        ReleaseScene_AccountLogIn* pScene = openAccountLogIn();
        ASSERT_NE(pScene, nullptr);
        // Logging in is reached only through the start button, which needs a finished patch, a
        // name and the time of its fade-in.
        if (c.state == ReleaseScene_AccountLogIn::kStateLoggingIn) {
            ASSERT_TRUE(finishPatch());
            pScene->getAccountInput()->setText("hunter");
            harness().runFor(1.5);
            tap(pScene->getStartButton());
        } else if (c.state >= ReleaseScene_AccountLogIn::kStateLeaving) {
            // Declining the terms leaves for the title: the scene leaves in its next frame.
            pScene->onAuthRequireAgreement();
            harness().step();
            tap(pScene->getAgreementView()->getDisagreeButton());
            // The tap alone leaves the scene in the leaving state and one more frame finishes it.
            // Any extra frame before the state check would make the leaving case fail.
            if (c.state == ReleaseScene_AccountLogIn::kStateFinished) {
                harness().step();
            }
        }
        ASSERT_EQ(current<ReleaseScene_AccountLogIn>(), pScene);
        ASSERT_EQ(pScene->getState(), c.state);

        // The key must be reported as taken even where no question appears.
        EXPECT_TRUE(pressBack());
        const bool asked = popUp(NotifyWindow::kNotifyWindowType_System) != nullptr;
        // Relies on the order of the state values: the two states before the login are the lowest.
        EXPECT_EQ(asked, c.state <= ReleaseScene_AccountLogIn::kStateAccountName);
        if (asked) {
            // Closed, or it would take the next case's key.
            answerPopUp(NotifyWindow::kNotifyWindowType_System, NotifyWindow::kButtonAction_No);
        }
        // Each case needs a fresh start: the login is stopped, the title replaces the scene, and
        // the patcher is terminated only after a second of frames has let the old scene go.
        jqv::login::forceStop();
        jqv::SceneManager::changeScene(jqv::ReleaseScene_Title::create(), nullptr);
        harness().runFor(1.0);
        jqv::patcher::Patcher::terminate();
    }
}

TEST_F(AccountLogInTest, OpeningAWindowHidesTheNewsAndClosingTheLastShowsItAgain)
{
    startAccountLogIn(true);
    ReleaseScene_AccountLogIn* pScene = openAccountLogIn();
    // This plain pointer is used to the end of the test, so the scene has to hide the view and
    // keep it, not remove it.
    jqv::gui::WebView* pNews = pScene->getWebView();
    ASSERT_NE(pNews, nullptr);
    // Builds the event a window manager would send. The handlers are called directly, so no real
    // window is opened.
    auto args = [](std::size_t count) {
        auto pArgs = std::make_shared<jqv::gui::WindowManager::EventArgs>();
        pArgs->count = count;
        return pArgs;
    };
    pScene->onCreateWindowNotify(args(1));
    EXPECT_FALSE(pNews->isVisible());
    EXPECT_FALSE(pScene->getStartButton()->isTouchEnabled());
    // A close event with a count of 1 means that another window is still open, so the news stays
    // hidden until the count is 0.
    pScene->onCloseWindowNotify(args(1));
    EXPECT_FALSE(pNews->isVisible());
    pScene->onCloseWindowNotify(args(0));
    EXPECT_TRUE(pNews->isVisible());
    EXPECT_TRUE(pScene->getStartButton()->isTouchEnabled());
}

TEST_F(AccountLogInTest, ATypedAccountNameIsSavedForTheNextStart)
{
    startAccountLogIn(false);
    ReleaseScene_AccountLogIn* pScene = openAccountLogIn();
    ASSERT_TRUE(finishPatch());
    pScene->getAccountInput()->setText("hunter");
    // The start button fades in after the developer host's pieces.
    harness().runFor(1.5);
    ASSERT_TRUE(pScene->getStartButton()->isEnabled());
    tap(pScene->getStartButton());
    EXPECT_EQ(pScene->getState(), ReleaseScene_AccountLogIn::kStateLoggingIn);
    // The name is read back only after the login has had two seconds to run, and the login is
    // stopped before the stored value is checked.
    harness().runFor(2.0);
    jqv::login::forceStop();
    EXPECT_EQ(
        engine::UserDefaults::getInstance()->getStringForKey(ReleaseScene_AccountLogIn::kAccountKey, ""),
        "hunter");
}

TEST_F(AccountLogInTest, ATypedAccountNameThatLeavesTheUserFolderGetsNoStorageFolder)
{
    startAccountLogIn(false);
    ReleaseScene_AccountLogIn* pScene = openAccountLogIn();
    ASSERT_TRUE(finishPatch());
    pScene->getAccountInput()->setText("../x");
    harness().runFor(1.5);
    ASSERT_TRUE(pScene->getStartButton()->isEnabled());
    tap(pScene->getStartButton());
    harness().runFor(2.0);
    jqv::login::forceStop();
    const std::string typed =
        engine::UserDefaults::getInstance()->getStringForKey(ReleaseScene_AccountLogIn::kAccountKey, "");
    // The name is stored just as typed. The refusal comes later, when the name is used as a
    // folder.
    ASSERT_EQ(typed, "../x");

    // The developer host's account folder is the typed name, as the game loads it once logged in.
    jqv::LocalStorageUserAccessor::loadAccount(typed);
    jqv::LocalStorageUserAccessor::save();
    EXPECT_TRUE(log().contains("LocalStorageUserAccessor::setAccount refused account folder name"));
    // From the user folder, "../x" would lead to this path, so a folder here would mean that the
    // name had been accepted.
    EXPECT_FALSE(std::filesystem::exists(dataPath() + "/x"));
}

} // namespace
