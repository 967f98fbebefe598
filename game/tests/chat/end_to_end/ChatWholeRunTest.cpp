// One player's chat from the log-in to the tear-down, through the real front and back HUD and the
// field chat window, against the local login world's game server and web server on 127.0.0.1 (the
// login flow's routes and the chat and character APIs its host entry names): the group panel's first
// choice, area and world lines, a restriction, stamps, a direct conversation, a dialog answer, the
// group windows, the group search and a relogin, with every chat procedure checked byte for byte.
#include "../../character/FieldCharacterFixture.h"
#include "../../chat_groupchat/GroupChatWindowFixture.h"
#include "../../chat_window/ChatWindowFixture.h"
#include "../../hud/FrontHudFiles.h"
#include "../DirectChatFixture.h"
#include "ChatEndToEndFixture.h"

#include "base/platform/Application.h"
#include "base/time/GameTimer.h"
#include "character/CharacterManager.h"
#include "character/OwnManagerPort.h"
#include "character/Type.h"
#include "character/effect/ChatStampEffect.h"
#include "character/widget/BalloonImageInfo.h"
#include "character/widget/ChatBalloon.h"
#include "character/widget/WidgetLayer.h"
#include "chat/ChatInputLockManager.h"
#include "chat/ChatLog.h"
#include "chat/ChatMessageBox.h"
#include "chat/ChatWebApiRequester.h"
#include "chat/DialogMessageOne.h"
#include "chat/chatlog/CandidateButton.h"
#include "chat/chatlog/ChatLogPanel.h"
#include "chat/chatlog/ChatLogView.h"
#include "chat/chatlog/DirectChatLogPanel.h"
#include "chat/chatlog/DirectChatLogSelectWindow.h"
#include "chat/stamp/gui/StampIcon.h"
#include "chat/stamp/gui/StampListWindow.h"
#include "chat_groupchat/GroupChatLogInfoDetailWindow.h"
#include "chat_groupchat/GroupChatLogSelectWindow.h"
#include "chat_groupchat/GroupChatMemberView.h"
#include "chat_groupchat/GroupChatNewWindow.h"
#include "chat_window/GroupChatLogPanel.h"
#include "chat_window/chatgroupsearch/gui/ChatGroupSearchDetailWindow.h"
#include "chat_window/chatgroupsearch/gui/ChatGroupSearchWindow.h"
#include "flash/player/FlashPlayer.h"
#include "flash/resource/FlashResource.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/LabelEdge.h"
#include "gui/LabelTTF.h"
#include "gui/Pager.h"
#include "gui/ScrollArea.h"
#include "gui/Scroller.h"
#include "gui/TextInput.h"
#include "gui/port/HudMetricsPort.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/HUDLayoutManager.h"
#include "hud/HudMetrics.h"
#include "hud/InformationBar.h"
#include "hud/LayoutLayerFrontHUD.h"
#include "hud/port/BattleWidgetsPort.h"
#include "network/LoginServices.h"
#include "network/authentication/Authentication.h"
#include "network/hostentry/HostBaseUrlSource.h"
#include "network/hostentry/ServiceHost.h"
#include "network/login/Login.h"
#include "network/login/NetworkLoginPort.h"
#include "resource/ResourceManager.h"
#include "startup/GameInformation.h"
#include "startup/adapters/chat/ChatWindowStamps.h"
#include "startup/adapters/hud/HudBattleWidgets.h"
#include "startup/adapters/hud/HudFieldWeather.h"
#include "startup/adapters/hud/HudItemTables.h"
#include "startup/adapters/hud/HudOwnCharacter.h"
#include "startup/adapters/hud/HudServerWindows.h"
#include "startup/adapters/network/NetworkGameSession.h"
#include "startup/adapters/network/NetworkLoginServices.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include "engine/files/FileUtils.h"
#include "engine/loop/Director.h"
#include "engine/platform/TextInputDialog.h"
#include "engine/scheduling/Scheduler.h"
#include "engine/testing/GoldenImage.h"
#include "game/testing/flash/FlashDocumentFixtures.h"
#include "game/testing/login/FreshLogin.h"
#include "game/testing/login/LoginWorldHost.h"
#include "standin/java/FakeJavaCaller.h"
#include "testing/files/SourcePath.h"
#include "testing/login/LocalLoginWorld.h"
#include "testing/peer/GameProcedureReader.h"
#include "testing/port/NotWiredLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Under the thread sanitizer the software device cannot draw every frame in time: the run goes
// without pictures there.
#if defined(__SANITIZE_THREAD__)
constexpr bool kDrawn = false;
#else
constexpr bool kDrawn = true;
#endif

// Pinned to all four edges of the HUD root, as the game's layer windows are.
constexpr int kFullSize =
    static_cast<int>(jqv::gui::Anchor::kLeft) | static_cast<int>(jqv::gui::Anchor::kRight) |
    static_cast<int>(jqv::gui::Anchor::kTop) | static_cast<int>(jqv::gui::Anchor::kBottom);

using chate2e::chatNotice;
using chate2e::destination;
using chate2e::kGroupBox;
using chate2e::Procedures;
using chate2e::reply;
using chate2e::restriction;
using groupchattest::GroupChatWindowFixture;
using jqv::character::CharacterManager;
using jqv::chat::Channel;
using jqv::chat::ChatLogView;
using jqv::chat::ChatSystem;
using jqv::chat::ChatWindow;
using jqv::chat::Group;
using jqv::gui::WindowManager;
using testkit::GameProcedureWriter;

// The area the server warps each character logged in into.
constexpr int kWarpArea = 7;

// The one group the search finds, and its page count.
constexpr const char* kSearchRows =
    R"([{"address":"32.9","name":"Fans club","member_count":4,"created_time":1690000000,)"
    R"("posted_time":1700000000,"last_update":1700000000,"want_level":1,"color":3,)"
    R"("description":"all welcome","owner":{"cuid":"505","name":"Eve","sex":2}}])";
constexpr const char* kSearchPages = R"({"pages":1,"page_size":20,"rows":1})";

// A search question list as the requester posts it.
std::string searchPost(const std::string& filters)
{
    return "POST /chat/101 x=" +
           jqv::webapi::UrlEncode(R"([{"x":"gl","group":"32","d": 1, "f": )" + filters +
                                  R"(, "o": 2, "p": 0, "v": 1},{"x":"glp","group":"32",)"
                                  R"("f": )" +
                                  filters + R"(, "v": 1}])");
}

// The login flow itself, with the game begun as it is in the run: a lost connection starts its relogin.
class InGameLogin : public jqv::login::NetworkLoginPort {
public:
    bool isStartedGame() const override { return true; }
};

// What the login flow shows: its pop-ups, each held open until the player touches it, and its
// changes to the game entry.
struct LoginScreens {
    std::vector<std::string> popUps;
    std::vector<jqv::LoginServices::PopUpClosed> open;
    int gameEntries = 0;

    // The player touches the oldest open pop-up; false when none is open.
    bool touch()
    {
        if (open.empty()) {
            return false;
        }
        const jqv::LoginServices::PopUpClosed closed = open.front();
        open.erase(open.begin());
        closed(1);
        return true;
    }
};

// The start-up's login services with its pop-ups and game entry recorded.
class RecordingLoginServices : public jqv::NetworkLoginServices {
public:
    explicit RecordingLoginServices(LoginScreens& screens) : m_screens(screens) {}
    void popUpMessage(const std::string& text, int, PopUpClosed onClosed) override
    {
        m_screens.popUps.push_back(text);
        m_screens.open.push_back(std::move(onClosed));
    }
    // The scene enters at once.
    void changeToGameEntryScene(std::function<void()> onEntered) override
    {
        ++m_screens.gameEntries;
        onEntered();
    }

private:
    LoginScreens& m_screens;
};

// What the game's start gives the login flow: the authentication, the local world as the current
// service host, world 1 saved, a patch list hash of the same version in the cache directory, and the
// world's clock at the fixture's time.
class LoginFlowSetUp {
public:
    LoginFlowSetUp(testkit::LocalLoginWorld& world, standin::FakeJavaCaller& java, std::int64_t now)
        : m_java(java)
    {
        useCacheDirectory(engine::FileUtils::getInstance().getWritablePath() + "/");
        jqv::authentication::Initialize();
        EXPECT_TRUE(testkit::hostLoginWorld(world));
        world.setServerTime(now * 1000);
        // The server puts each character logged in into the game with a warp; no scene here takes it.
        world.setFieldWarp(kWarpArea, "001_001_00001");
    }

    ~LoginFlowSetUp()
    {
        jqv::authentication::Terminate();
        jqv::ServiceHost::terminate();
        useCacheDirectory(std::string());
    }

    LoginFlowSetUp(const LoginFlowSetUp&) = delete;
    LoginFlowSetUp& operator=(const LoginFlowSetUp&) = delete;

private:
    void useCacheDirectory(const std::string& directory)
    {
        m_java.define("com/tornav/jqv/application/ApplicationUtility", "getCacheDirectory",
                      "()Ljava/lang/String;",
                      [directory](const auto&) { return standin::JValue::string(directory); });
        jqv::application::Initialize();
    }

    standin::FakeJavaCaller& m_java;
};

enum Page { kWorld = 0, kArea = 1, kGroup = 2, kDirect = 4 };

// The field's characters, and the colours of the two stamps' pictures.
constexpr std::uint64_t kBob = 202;
constexpr std::uint64_t kDan = 404;
const engine::Color4B kStampOne(250, 190, 40, 255);
const engine::Color4B kStampTwo(90, 200, 120, 255);

class ChatWholeRunTest : public chate2e::ChatEndToEndStage<ChatWindowFixture> {
protected:
    static constexpr std::chrono::minutes kRealTimeLimit{5};

    ChatWholeRunTest()
    {
        addTable("chat_text", R"({"chatText": {"enablechat": "Say something",
            "world_chat_send_confirm": "Send to everyone?", "disablechat_stamp": "No stamps here",
            "direct_chat_target_name_prefix": "To ",
            "error_popup": {"world_time_limit": "Wait %lld s", "group_join_group": "Join a group",
                "party_join_party": "Join a party", "direct_select_target": "Choose someone",
                "lock_time_limit_minutes": "%d min", "lock_time_limit_hour": "%d h",
                "lock_time_limit_day": "%d d"}},
            "directchatlist_tipsmessage": {"nothit_type_change": "No one yet", "request_error": "Try again"},)" +
                                  groupchattest::chatTextTable().substr(1));
        // The relogin's pop-up text, and the sixth senses' tables, which the relogin reads as it starts
        // them again.
        addTable("system_strings", R"({"network_system": {"error_messages": {"disconnection": {
            "body": "The connection was lost."}}}})");
        addTable("sixth_sense_ui_settings", R"({"sixth_sense_ui_settings": {}})");
        addTable("sixth_sense_filter_labels",
                 R"({"sixth_sense_filter_labels": [], "default": {"name": "anything"}})");
        addTable("sixth_sense_sort_labels",
                 R"({"sixth_sense_sort_labels": [], "default": {"name": "level", "mode": "less"}})");
        addTable("telop_settings", R"({"telop_settings": {"label_color": {"default": {"enabled": true,
            "red": 255, "green": 255, "blue": 255}}}})");
        addTable("community_texts",
                 R"({"login_state":{"login_now":"Online","logput_onehour":"Within the hour",
            "logput_hour":"%llu hours ago","logput_day":"%llu days ago","logput_three_dat":"Long absent"}})");
        addTable("chat_option", R"j({"chatOption": {"web_request": {"char_info_count_at_once": 20},
            "world_chat": {"update_interval": 3000, "request_start_time": 600000, "request_interval": 10000},
            "area_chat": {"request_start_time": 300000},
            "group_attribute_setting": {"url_action": {"atmosphere": "group_attribute/color",
                "recruiting_state": "group_attribute/want_level"}},
            "group_search_setting": {"url_action": {"sort": "group_search/sort", "filter": "group_search/filter"},
                "filter_none_text": {"atmosphere": "Any mood", "recruiting_state": "Any state"},
                "sort_label_text": {"desc": " (desc)", "asc": " (asc)"}}}})j");
        DirectChatFixture::addLayouts(package(), DirectChatLayouts());
        groupchattest::GroupChatWindowFixture::addWindowFiles(package());
        for (int type = 0; type < ChatLogView::kBalloonCount; ++type) {
            package().file(ChatLogView::balloonImagePath(static_cast<ChatLogView::BalloonType>(type)),
                           png(40 + type, 40 + type, engine::Color4B(70, 110, 160, 255)));
        }
        for (auto type : {jqv::chat::CandidateButton::kType_Normal, jqv::chat::CandidateButton::kType_Last}) {
            package().file(jqv::chat::CandidateButton::imagePath(type),
                           png(30, 30, engine::Color4B(60, 120, 220, 255)));
        }
        package().file(ChatLogView::kDirectMarkPath, png(20, 24, engine::Color4B(255, 255, 255, 255)));
        answerKindWith("gl", kSearchRows);
        answerKindWith("glp", kSearchPages);
        answerKindWith("g", R"({"32.7":{"name":"Guild","members":["1.101","1.202","1.404"],"want_level":1,)"
                            R"("color":2,"description":"hi"}})");
        m_web.answerWith("/chat/group_member_list/101", [](const testkit::HttpRecordedRequest&) {
            return reply(
                R"([{"status":200,"cuid":"101","body":{"lastlogintime":1,"lastlogouttime":2,"name":"Me"}},)"
                R"({"status":200,"cuid":"202","body":{"lastlogintime":9,"lastlogouttime":2,"name":"Bob"}},)"
                R"({"status":200,"cuid":"404","body":{"lastlogintime":0,"lastlogouttime":0,"name":"Dan"}}])");
        });
        // The dialog's sender and the found group's owner, whose lines look them up.
        m_web.answerWith("/character/detail/404", [](const testkit::HttpRecordedRequest&) {
            return reply(R"([{"cuid":"404","name":"Dan","sex":1}])");
        });
        m_web.answerWith("/character/detail/505", [](const testkit::HttpRecordedRequest&) {
            return reply(R"([{"cuid":"505","name":"Eve","sex":2}])");
        });
        groupchattest::GroupChatWindowFixture::addSearchWindowFiles(package());
        m_web.answerWith("/chat/group_search/sort", [](const testkit::HttpRecordedRequest&) {
            return reply(R"([{"id":2,"label":"Newest","descendable":true,"ascendable":true}])");
        });
        m_web.answerWith("/chat/group_search/filter", [](const testkit::HttpRecordedRequest&) {
            return reply(R"([{"name":"color","label":"Mood","type":"int"},)"
                         R"({"name":"want_level","label":"State","type":"int"}])");
        });
        m_web.answerWith("/chat/group_attribute/color", [](const testkit::HttpRecordedRequest&) {
            return reply(R"([{"id":2,"label":"Calm"},{"id":3,"label":"Lively"}])");
        });
        m_web.answerWith("/chat/group_attribute/want_level", [](const testkit::HttpRecordedRequest&) {
            return reply(R"([{"id":1,"label":"Open"}])");
        });
        addFieldAndStampFiles();
        addQuestCaption();
        hudfiles::addFrontHud(package());
    }

    // The network's end stops the login flow; the stage ends the network after this fixture's ports.
    ~ChatWholeRunTest() override
    {
        stopField();
        jqv::login::terminate();
        // The run saves the group it chose and counts a relogin; a later run starts, as this one did,
        // with no group saved and no relogin counted.
        jqv::LocalStorageUserAccessor::clear();
        jqv::GameInformation::getReLogin().resetID();
        jqv::LayoutLayerFrontHUD::getInstance().terminate();
        for (const auto& pRoot : {m_pWindowRoot, m_pFrontHudLayer}) {
            if (pRoot && jqv::HUDLayoutManager::isInitialized()) {
                jqv::HUDLayoutManager::remove(pRoot);
            }
        }
    }

    // As the in-game start: the front HUD in its layer of the HUD root, so that the chat window
    // stands on its home bar and the chat's windows open in its target area.
    void startFrontHud()
    {
        m_pFrontHudLayer = hudfiles::startFrontHud();
        ASSERT_TRUE(jqv::DefaultFrontHUD::isInitialize());
        // The fixture bar's groups hang centred on their parents' corners: they move onto the bar,
        // so that the pictures show it.
        jqv::InformationBar* pBar = jqv::DefaultFrontHUD::getInstance()->getInformationBar();
        for (const char* group : {"InformationBar", "menuboard"}) {
            pBar->findChildComponentByName(group)->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        }
    }

    // Taps the middle of a button's picture: the fixture buttons have no size of their own, and their
    // corner lies on the picture's edge once a window is scaled into the front HUD's target area.
    void tapOnPicture(jqv::gui::Component* pComponent)
    {
        auto* pButton = dynamic_cast<jqv::gui::Button*>(pComponent);
        ASSERT_NE(nullptr, pButton);
        tapOn(pButton->getNormalComponent());
    }

    // As in the game, the window stack hangs over the whole HUD root in its window layer, so that the
    // windows the chat opens are drawn above the back HUD and the field chat window.
    void stackWindowsAsInTheGame()
    {
        m_pWindowRoot->removeFromParent();
        m_pWindowRoot->setAnchor(kFullSize);
        jqv::HUDLayoutManager::add(m_pWindowRoot, jqv::HUDLayoutManager::kLayerType_Window);
    }

    // A pixel of a picture that shows what matters in it.
    struct Pixel {
        int x;
        int y;
        engine::Color4B colour;
        const char* what;
    };

    // The drawn screen against its golden picture and the pixels that matter.
    void expectPicture(const std::string& name, const std::vector<Pixel>& pixels)
    {
        if constexpr (kDrawn) {
            EXPECT_TRUE(engine::testing::matchesGolden(*harness().pixels(), golden(name)));
            for (const Pixel& pixel : pixels) {
                EXPECT_EQ(pixel.colour, harness().pixels()->screenPixel(pixel.x, pixel.y)) << pixel.what;
            }
        }
    }

    // The balloon's pictures and the stamp effect's animation of the field's characters, and the two
    // stamps' pictures.
    void addFieldAndStampFiles()
    {
        const jqv::BalloonImageInfo& balloon =
            *jqv::BalloonImageInfo::find(jqv::ChatBalloon::kBalloonType_FieldChat);
        package()
            .file(balloon.frameImage, png(24, 24, engine::Color4B(255, 255, 255, 255)))
            .file(balloon.tailImage, png(12, 12, engine::Color4B(255, 255, 255, 255)))
            .file(jqv::character::ChatStampEffect::kAnimationPath, stampAnimation())
            .file("icon/stamp/stamp_01.png", png(128, 128, kStampOne))
            .file("icon/stamp/stamp_02.png", png(128, 128, kStampTwo));
    }

    // A one-second animation of one static frame.
    static std::string stampAnimation()
    {
        constexpr int kTimeScale = 30;
        qxan::data::Document document = testkit::flashDocument(32, 32, kTimeScale);
        qxan::data::Layer& layer = testkit::addLayer(*document.mutable_movieclip(), "a", kTimeScale);
        testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, 0, kTimeScale, kTimeScale);
        const std::vector<unsigned char> bytes = testkit::serialize(document);
        return std::string(bytes.begin(), bytes.end());
    }

    // Bob (202) and Dan (404) stand on the field; the field is not drawn, so the pictures show the
    // chat alone.
    void startField()
    {
        CharacterManager& manager = CharacterManager::getInstance();
        manager.initialize();
        manager.setToAddNode(manager.createCharactersNode().get());
        manager.getCharactersNode()->setVisible(false);
        scene().addChild(manager.getCharactersNode());
        for (std::uint64_t cuid : {kBob, kDan}) {
            manager.addCharacter(charactertest::TestCharacter::create(jqv::character::Type::Player, cuid),
                                 CharacterManager::kAppearZOrder);
        }
    }

    static void stopField()
    {
        CharacterManager& manager = CharacterManager::getInstance();
        manager.terminate();
        if (manager.getCharactersNode() != nullptr) {
            manager.getCharactersNode()->removeFromParent();
        }
        manager.setToAddNode(nullptr);
    }

    // The chat balloon of a field character, null when it has none.
    static jqv::ChatBalloon* balloonOf(std::uint64_t cuid)
    {
        jqv::character::Character* pCharacter = CharacterManager::getInstance().getCharacter(cuid);
        return pCharacter ? pCharacter->getWidgetLayer()->get<jqv::ChatBalloon>(jqv::kWidgetType_ChatBalloon)
                          : nullptr;
    }

    // The login-state text of each member row under the root, by member.
    static std::map<std::uint64_t, std::string> loginStatesShown(jqv::gui::Component* pRoot)
    {
        std::map<std::uint64_t, std::string> states;
        const std::function<void(jqv::gui::Component*)> visit = [&](jqv::gui::Component* pComponent) {
            if (auto* pRow = dynamic_cast<jqv::GroupChatMemberView*>(pComponent);
                pRow && pRow->getCuid() != 0) {
                states[pRow->getCuid()] = GroupChatWindowFixture::labelOf(pRow, "login_state");
            }
            const auto* pChildren = pComponent->getChildComponents();
            for (std::size_t at = 0; pChildren && at < pChildren->size(); ++at) {
                visit((*pChildren)[at].get());
            }
        };
        visit(pRoot);
        return states;
    }

    // The stamp effect of a field character, null before its first stamp.
    static jqv::character::ChatStampEffect* stampEffectOf(std::uint64_t cuid)
    {
        jqv::character::Character* pCharacter = CharacterManager::getInstance().getCharacter(cuid);
        return pCharacter ? pCharacter->getChatStampEffect() : nullptr;
    }

    // As the in-game start: the stamps, the chat system, then the field chat window.
    void startInGame()
    {
        jqv::stamp::StampManager::initialize();
        ChatSystem::initialize(kOwn);
        ChatWindow::initialize();
        harness().step(1);
        ASSERT_NE(nullptr, window());
    }

    static std::string golden(const std::string& name)
    {
        return testkit::sourcePath(VARDEL_GOLDEN_DIR) + "/" + name + ".png";
    }

    // Lets time pass without drawing: the software device is only needed for the pictures.
    void idle(double seconds)
    {
        scene().setVisible(false);
        harness().runFor(seconds);
        scene().setVisible(true);
    }

    // Runs frames until the condition holds, the frames bounding the wait: a drawn frame of the
    // software device takes tens of milliseconds, so that the harness's ten seconds of real time
    // would end a wait on the servers early on a busy machine.
    bool waitFor(const std::function<bool()>& done, int maxFrames = 100000)
    {
        return harness().runUntil(done, maxFrames, kRealTimeLimit);
    }

    // Types the line into the back HUD's chat field and confirms it.
    void type(const std::string& line)
    {
        tapOn(hud().getChatInput());
        ASSERT_TRUE(waitFor([this] { return harness().textInput().isOpen(); }, 100));
        harness().answerTextInput(line);
        harness().textInput().dismiss();
        harness().runFor(0.5);
    }

    template <class Panel = jqv::chat::ChatLogPanel> static Panel* panel(Page page)
    {
        return dynamic_cast<Panel*>(window()->getPanel(static_cast<unsigned>(page)));
    }

    static ChatLogView* lastRow(Page page)
    {
        const auto& rows = panel(page)->getScroller()->getRows();
        return rows.empty() ? nullptr : dynamic_cast<ChatLogView*>(rows.back().second.get());
    }

    static bool rowShown(Page page)
    {
        ChatLogView* pRow = lastRow(page);
        return pRow && pRow->isVisible() && pRow->getOpacity() == 255;
    }

    // Each web request since the first as "<method> <target> <body>", the body as sent.
    std::vector<std::string> requestsSince(std::size_t first) const
    {
        std::vector<std::string> texts;
        const std::vector<testkit::HttpRecordedRequest> requests = m_web.requests();
        for (std::size_t at = first; at < requests.size(); ++at) {
            texts.push_back(requests[at].method + " " + requests[at].target + " " + requests[at].body);
        }
        return texts;
    }

    // The requests since the first as `requestsSince` gives them, without the logs' own polls, which go
    // out whenever their timers say: their "u" questions are cut from a chat post, and a post of nothing
    // else is left out.
    std::vector<std::string> requestsWithoutPollsSince(std::size_t first) const
    {
        std::vector<std::string> texts;
        for (const std::string& text : requestsSince(first)) {
            const std::size_t list = text.find(" x=");
            if (text.rfind("POST /chat/", 0) != 0 || list == std::string::npos) {
                texts.push_back(text);
                continue;
            }
            const std::string questions = withoutPolls(jqv::webapi::UrlDecode(text.substr(list + 3)));
            if (questions != "[]") {
                texts.push_back(text.substr(0, list + 3) + jqv::webapi::UrlEncode(questions));
            }
        }
        return texts;
    }

    // The question list without its "u" questions.
    static std::string withoutPolls(const std::string& questions)
    {
        std::string kept;
        int depth = 0;
        std::size_t start = 0;
        for (std::size_t at = 1; at + 1 < questions.size(); ++at) {
            if (questions[at] == '{' && depth++ == 0) {
                start = at;
            } else if (questions[at] == '}' && --depth == 0) {
                const std::string question = questions.substr(start, at + 1 - start);
                if (question.rfind(R"({"x":"u",)", 0) != 0) {
                    kept += (kept.empty() ? "" : ",") + question;
                }
            }
        }
        return "[" + kept + "]";
    }

    std::size_t questionsOtherThanPolls() const
    {
        const std::vector<std::string> all = questions();
        return static_cast<std::size_t>(std::count_if(
            all.begin(), all.end(), [](const std::string& asked) { return asked.rfind("u ", 0) != 0; }));
    }

    // The server's OK to the request of the procedure.
    static std::string okTo(std::uint32_t procedureId, std::uint32_t requestId)
    {
        GameProcedureWriter writer(procedureId);
        writer.u32(requestId).u32(0);
        return writer.bytes();
    }

    // The procedures of the chat family the server received, in order.
    std::vector<std::string> chatProcedures() const
    {
        std::vector<std::string> sent;
        for (const std::string& procedure : m_peer.receivedGameProcedures()) {
            switch (testkit::GameProcedureReader(procedure).procedureId()) {
            case Procedures::FUNCTION_ID_C_GMCL_SET_NAME_PREFIX:
            case Procedures::FUNCTION_ID_C_GMCL_CHAT_SEND_REQ:
            case Procedures::FUNCTION_ID_C_GMCL_STAMP_SEND_REQ:
            case Procedures::FUNCTION_ID_C_GMCL_POST_DIALOG_ANSWER:
            case Procedures::FUNCTION_ID_C_GMCL_CREATE_CHATGROUP:
            case Procedures::FUNCTION_ID_C_GMCL_UPDATE_CHAT_GROUP_ATTRIBUTES:
                sent.push_back(procedure);
                break;
            default:
                break;
            }
        }
        return sent;
    }

    bool waitForChatProcedures(std::size_t count)
    {
        return waitFor([&] { return chatProcedures().size() >= count; }, 600);
    }

    static std::string chatLine(std::uint32_t category, std::uint64_t channel, const std::string& text)
    {
        GameProcedureWriter writer(Procedures::FUNCTION_ID_C_GMCL_CHAT_SEND_REQ);
        destination(writer, category, channel).text(text);
        return writer.bytes();
    }

    // The failed assertions and the lines that name a text key missing from its table.
    std::vector<std::string> failedAssertions()
    {
        std::vector<std::string> lines;
        for (const std::string& line : log().lines()) {
            if (line.find("Assert failed") != std::string::npos ||
                line.find("not found key") != std::string::npos) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    static std::shared_ptr<jqv::chat::ChatInputLockManager> locks()
    {
        return jqv::chat::ChatInputLockManager::getInstance();
    }

    // Logs in as the game does: the login flow asks the world's host entry, checks the patch list
    // and the service, authenticates, then logs in the account and character 101.
    void logInThroughTheLoginFlow()
    {
        ASSERT_TRUE(testkit::startFreshLogin());
        ASSERT_TRUE(waitFor([this] { return hasLoggedIn(1); }));
        ASSERT_TRUE(waitFor([this] { return requestsTo(kCharacterDetail) == 1; }));
        EXPECT_EQ(loginRequests(true), m_web.requestLines());
        EXPECT_EQ(std::vector<std::string>{accountLogin("S1")},
                  m_peer.receivedGameProcedures(Procedures::FUNCTION_ID_C_GMCL_TW_ACCOUNT_LOGIN_REQ));
        EXPECT_EQ(std::vector<std::string>{characterLogin()},
                  m_peer.receivedGameProcedures(Procedures::FUNCTION_ID_C_GMCL_CHAR_LOGIN_REQ));
        EXPECT_EQ(kOwn, jqv::FeaturePorts::get<jqv::OwnPort>().getLoginCUID());
        EXPECT_TRUE(m_loginScreens.popUps.empty());
        // The chat finds its APIs where the host entry says.
        const jqv::webapi::BaseUrlSource& urls = jqv::FeaturePorts::get<jqv::webapi::BaseUrlSource>();
        EXPECT_EQ(m_web.url("/chat/"), urls.baseUrl(jqv::webapi::ApiType::Chat));
        EXPECT_EQ(m_web.url("/character/"), urls.baseUrl(jqv::webapi::ApiType::Character));
    }

    // The character logins the server has had, the flow ended and the session up.
    bool hasLoggedIn(std::size_t characterLogins) const
    {
        return m_peer.receivedGameProcedures(Procedures::FUNCTION_ID_C_GMCL_CHAR_LOGIN_REQ).size() ==
                   characterLogins &&
               !jqv::login::isExecuting() && jqv::NetworkManager::getGmCl() != nullptr;
    }

    std::size_t requestsTo(const std::string& line) const
    {
        const std::vector<std::string> lines = m_web.requestLines();
        return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
    }

    // The web requests since the first other than the chat's and the character API's.
    std::vector<std::string> loginRequestsSince(std::size_t first) const
    {
        std::vector<std::string> lines;
        const std::vector<testkit::HttpRecordedRequest> requests = m_web.requests();
        for (std::size_t at = first; at < requests.size(); ++at) {
            if (!isChatApiPath(requests[at].path())) {
                lines.push_back(requests[at].method + " " + requests[at].target);
            }
        }
        return lines;
    }

    static bool isChatApiPath(const std::string& path)
    {
        return path.rfind("/chat/", 0) == 0 || path.rfind("/character/", 0) == 0;
    }

    // The account login the server received, with the session token it was given.
    static std::string accountLogin(const std::string& sessionToken)
    {
        GameProcedureWriter writer(Procedures::FUNCTION_ID_C_GMCL_TW_ACCOUNT_LOGIN_REQ);
        return writer.text("A1").text(sessionToken).i32(2).u32(0).text("AT").bytes();
    }

    static std::string characterLogin()
    {
        GameProcedureWriter writer(Procedures::FUNCTION_ID_C_GMCL_CHAR_LOGIN_REQ);
        return writer.i32(0).i32(static_cast<std::int32_t>(kOwn)).bytes();
    }

    // The own character's community record the login flow fetches once it is in.
    static constexpr const char* kCharacterDetail = "GET /community/char_detail?owner=101&target=101";
    // The login flow's requests: the host entry, the patch list's hash and the service state, on a
    // fresh login the authentication, and once the character is in its community record.
    static std::vector<std::string> loginRequests(bool fresh)
    {
        std::vector<std::string> lines{"GET /hostentry?v=", "GET /patch/filelist.hash",
                                       "GET /api/service_state"};
        if (fresh) {
            lines.insert(lines.end(), {"POST /auth/register_account", "POST /auth/get_session_token"});
        }
        lines.push_back(kCharacterDetail);
        return lines;
    }

    LoginScreens m_loginScreens;
    testkit::ScopedPort<jqv::LoginPort> m_relogin{std::make_unique<InGameLogin>()};
    testkit::ScopedPort<jqv::LoginServices> m_loginServices{
        std::make_unique<RecordingLoginServices>(m_loginScreens)};
    testkit::ScopedPort<jqv::OwnPort> m_own{std::make_unique<jqv::OwnManagerPort>()};
    testkit::ScopedPort<jqv::webapi::BaseUrlSource> m_hostUrls{std::make_unique<jqv::HostBaseUrlSource>()};
    LoginFlowSetUp m_loginFlow{m_world, *m_pJava, kNow};
    testkit::ScopedPort<jqv::GameSessionPort> m_session{std::make_unique<jqv::NetworkGameSession>()};
    testkit::ScopedPort<jqv::OwnCharacterPort> m_ownCharacter{std::make_unique<jqv::HudOwnCharacter>()};
    testkit::ScopedPort<jqv::ItemTablesPort> m_itemTables{std::make_unique<jqv::HudItemTables>()};
    testkit::ScopedPort<jqv::ServerWindowsPort> m_serverWindows{std::make_unique<jqv::HudServerWindows>()};
    testkit::ScopedPort<jqv::FieldWeatherPort> m_weather{std::make_unique<jqv::HudFieldWeather>()};
    testkit::ScopedPort<jqv::ChatWindowPort> m_stamps{std::make_unique<jqv::ChatWindowStamps>()};
    testkit::ScopedPort<jqv::BattleWidgetsPort> m_battleWidgets{std::make_unique<jqv::HudBattleWidgets>()};
    testkit::ScopedPort<jqv::HudMetricsPort> m_hudMetrics{std::make_unique<jqv::HudMetrics>()};
    std::shared_ptr<jqv::gui::Component> m_pFrontHudLayer;
};

TEST_F(ChatWholeRunTest, FromTheInGameStartToTheTearDown)
{
    answerGroupBoxWith(kGroupBox);
    if constexpr (kDrawn) {
        harness().usePixels();
    }
    ASSERT_TRUE(startHud());
    stackWindowsAsInTheGame();
    startFrontHud();
    logInThroughTheLoginFlow();
    startField();
    startInGame();
    // The window stands on the front HUD's home bar, overlapping it a little.
    const float homeBar = jqv::DefaultFrontHUD::getInstance()->getHomeBarSize().height;
    EXPECT_LT(0.0f, homeBar);
    EXPECT_EQ(engine::Vec2(0.0f, homeBar - ChatWindow::kHomeBarOverlap), window()->getPosition());
    const engine::Rect targetArea = jqv::DefaultFrontHUD::getInstance()->getTargetRect();
    // The server's group limits.
    GameProcedureWriter maxGroups(Procedures::FUNCTION_ID_S_GMCL_NOTIFY_MAX_GROUP_CHAT_GROUPS);
    m_peer.sendGameProcedure(maxGroups.u32(3).bytes());
    GameProcedureWriter maxMembers(Procedures::FUNCTION_ID_S_GMCL_NOTIFY_MAX_GROUP_CHAT_MEMBERS);
    m_peer.sendGameProcedure(maxMembers.u32(20).bytes());
    std::vector<std::string> expected;

    // 1. The group box at once and the first polls, all within 1.5 s and answered 0; the group panel
    // chooses the only group, shows its name and asks for it as the name prefix.
    ASSERT_TRUE(waitFor([&] { return questions().size() >= 6; }, 90));
    EXPECT_TRUE(waitFor([] {
        return ChatSystem::getGroupInfoBox()->getMaxGroups() == 3 &&
               ChatSystem::getGroupInfoBox()->getMaxMembers() == 20;
    }));
    EXPECT_EQ(
        bodiesPostedTo("/chat/101"),
        (std::vector<std::string>{R"([{"x":"h","group":"32"}])",
                                  R"([{"x":"u","group":"8.101","r":"1699999700 to "},{"x":"u","group":"9"},)"
                                  R"({"x":"u","group":""},{"x":"u","group":"1"}])"}));
    EXPECT_EQ(bodiesPostedTo("/chat/946652400"),
              (std::vector<std::string>{R"([{"x":"u","group":"200.946652400","r":"1699999400 to "}])"}));
    auto* pGroupPanel = panel<jqv::chat::GroupChatLogPanel>(kGroup);
    ASSERT_NE(nullptr, pGroupPanel);
    ASSERT_TRUE(waitFor([&] { return pGroupPanel->getGroupNameLabel()->getText() == "Guild"; }, 600));
    EXPECT_EQ(Group({32, 7}), pGroupPanel->getGroup());
    EXPECT_EQ(Group({32, 7}), ChatSystem::getSelectedGroup());
    ASSERT_TRUE(waitForChatProcedures(2));
    // Without a saved group the panel first clears the prefix, then shows the chosen group's name.
    for (const char* text : {"", "Guild"}) {
        GameProcedureWriter prefix(Procedures::FUNCTION_ID_C_GMCL_SET_NAME_PREFIX);
        prefix.u32(static_cast<std::uint32_t>(expected.size())).u32(1).text(text);
        expected.push_back(prefix.bytes());
    }
    EXPECT_EQ(expected, chatProcedures());
    idle(5.0);
    EXPECT_EQ((std::vector<std::string>{"h 32", "u 8.101", "u 9", "u ", "u 1", "u 200.946652400", "u 32.7"}),
              questions())
        << "every log stopped polling on 0, the chosen group's after its first poll";
    EXPECT_EQ(Group({8, kOwn}), window()->getSelectedChannel()) << "the area page";

    // 2. An area notice polls the area log, fetches the line and looks up its sender; the row fades in.
    post({"8.101"}, "1700000005",
         R"({"id":"1700000005.1","from":"1.202","to":"8.101","time":"1700000005",)"
         R"("body":{"type":"message","text":"Hello"}})");
    m_peer.sendGameProcedure(chatNotice(8, kOwn, 202, "Bob", "Hello"));
    // Bob's balloon on the field says it; Dan says nothing.
    ASSERT_TRUE(waitFor([] { return balloonOf(kBob) != nullptr; }));
    EXPECT_EQ("Hello", balloonOf(kBob)->getText());
    EXPECT_TRUE(balloonOf(kBob)->getContainer()->isVisible());
    EXPECT_EQ(nullptr, balloonOf(kDan));
    ASSERT_TRUE(waitFor([] { return rowShown(kArea); }, 600));
    EXPECT_EQ(ChatLogView::kBalloon_Area, lastRow(kArea)->getActiveBalloon());
    ASSERT_TRUE(waitFor([] { return lastRow(kArea)->getNameLabel()->getText() == "Bob"; }, 600));
    EXPECT_EQ("11-14\n22:13:25", lastRow(kArea)->getTimeLabel()->getText());
    EXPECT_FALSE(ChatSystem::getChatLog(Channel::Area)->hasUnreadMessage()) << "the first merge";
    EXPECT_EQ(2U, countAsked("u 8.101"));
    EXPECT_EQ(1U, countAsked("s 8.101"));
    harness().runFor(0.5);
    expectPicture(
        "chat_whole_run_area_line",
        {{120, 140, engine::Color4B(70, 110, 160, 255), "the row's balloon, above the back HUD's footer"},
         {360, 1190, engine::Color4B(200, 200, 200, 255), "a button of the front HUD's bar"}});

    // 3. A line on the area page.
    type("Hi all");
    ASSERT_TRUE(waitForChatProcedures(3));
    expected.push_back(chatLine(8, kOwn, "Hi all"));
    EXPECT_EQ(expected, chatProcedures());
    EXPECT_EQ("", hud().getChatInput()->getText());

    // 4. The world asks first; after yes it cools down for the world's interval.
    showPage(kWorld);
    type("Yo");
    EXPECT_EQ("Send to everyone?", popUpText());
    pressPopUp("BtnNo");
    harness().runFor(0.5);
    EXPECT_EQ(expected, chatProcedures()) << "no sends nothing";
    type("Yo");
    pressPopUp("BtnYes");
    ASSERT_TRUE(waitForChatProcedures(4));
    expected.push_back(chatLine(200, 946652400, "Yo"));
    EXPECT_EQ(expected, chatProcedures());
    EXPECT_FALSE(isInputEnabled());
    EXPECT_FALSE(isStampEnabled());
    // The send came with the tap on yes, half a second ago.
    harness().runFor(0.4);
    EXPECT_EQ("Wait 9 s", disabledText());
    idle(8.9);
    EXPECT_FALSE(isInputEnabled());
    harness().runFor(0.4);
    EXPECT_TRUE(isInputEnabled());
    EXPECT_FALSE(isStampEnabled()) << "no stamps on the world page";

    // 5. A restriction of the area locks its page's input until the server lifts it.
    showPage(kArea);
    const auto until = static_cast<std::uint32_t>(jqv::GameTimer::getImmediateUnixTime() + 150);
    m_peer.sendGameProcedure(
        restriction(Procedures::FUNCTION_ID_S_GMCL_ACTIVE_RESTRICTION_NOTIFICATION, 8, until));
    ASSERT_TRUE(waitFor([] { return !isInputEnabled(); }));
    EXPECT_EQ("2 min", disabledText());
    m_peer.sendGameProcedure(
        restriction(Procedures::FUNCTION_ID_S_GMCL_EXPIRED_RESTRICTION_NOTIFICATION, 8, until));
    ASSERT_TRUE(waitFor([] { return isInputEnabled(); }));
    // The party's restriction is never lifted by a notice: it runs out by itself.
    const auto partyUntil = static_cast<std::uint32_t>(jqv::GameTimer::getImmediateUnixTime() + 10);
    m_peer.sendGameProcedure(
        restriction(Procedures::FUNCTION_ID_S_GMCL_ACTIVE_RESTRICTION_NOTIFICATION, 9, partyUntil));
    ASSERT_TRUE(waitFor([] { return locks()->isLockChannel(Channel::Party); }));
    EXPECT_TRUE(isInputEnabled()) << "the area page is not the party's";

    // 6. The server's stamps fill the list the back HUD's stamp button opens; a pick sends it and
    // closes the list.
    GameProcedureWriter stamps(Procedures::FUNCTION_ID_S_GMCL_UPDATE_STAMP_AVAILABILITY);
    stamps.u32(2).u32(1).u32(0).boolean(true).u32(2).u32(0).boolean(false);
    m_peer.sendGameProcedure(stamps.bytes());
    ASSERT_TRUE(waitFor([] { return jqv::stamp::StampManager::getInstance()->getInfoList().size() == 2; }));
    ASSERT_TRUE(isStampEnabled());
    tapOn(hud().getStampButton());
    harness().runFor(0.5);
    const auto pList = WindowManager::searchWindow<jqv::stamp::StampListWindow>();
    ASSERT_NE(nullptr, pList);
    EXPECT_EQ(targetArea, pList->getLayoutRect());
    const auto* pIcons = pList->getScrollArea()->getChildComponents();
    ASSERT_NE(nullptr, pIcons);
    ASSERT_EQ(2U, pIcons->size());
    auto* pFirst = dynamic_cast<jqv::stamp::StampIcon*>(pIcons->at(0).get());
    auto* pSecond = dynamic_cast<jqv::stamp::StampIcon*>(pIcons->at(1).get());
    ASSERT_TRUE(pFirst && pSecond);
    EXPECT_TRUE(pFirst->getIconButton()->isEnabled());
    EXPECT_FALSE(pSecond->getIconButton()->isEnabled());
    // The fixture layout's root hangs centred on the window's corner: it moves to the window's middle.
    pList->findChildComponentByName("stampList")
        ->setPosition(engine::Vec2(targetArea.size.width / 2.0f, targetArea.size.height / 2.0f));
    harness().runFor(0.5);
    expectPicture("chat_whole_run_stamp_list",
                  {{140, 548, kStampOne, "the first icon, in the middle of the target area"},
                   {240, 548, kStampTwo, "the second icon, over the first's right half"}});
    pFirst->getIconButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    ASSERT_TRUE(waitForChatProcedures(5));
    GameProcedureWriter stampSent(Procedures::FUNCTION_ID_C_GMCL_STAMP_SEND_REQ);
    destination(stampSent.u32(0), 8, kOwn).u32(1);
    expected.push_back(stampSent.bytes());
    EXPECT_EQ(expected, chatProcedures());
    harness().runFor(0.5);
    EXPECT_EQ(nullptr, WindowManager::searchWindow<jqv::stamp::StampListWindow>());
    // Bob's stamp pops above him on the field, without a balloon; Dan shows nothing. The animation
    // is in the cache already, so that a slow loader cannot outlast the stamp's wait for it.
    ASSERT_NE(nullptr, jqv::ResourceManager::loadBlockWait<jqv::FlashResource>(
                           jqv::character::ChatStampEffect::kAnimationPath));
    testkit::GameProcedureWriter stampNotice(Procedures::FUNCTION_ID_S_GMCL_STAMP);
    destination(stampNotice, 8, kOwn).i32(0).i32(202).text("Bob").text("1");
    m_peer.sendGameProcedure(stampNotice.bytes());
    ASSERT_TRUE(waitFor([] { return stampEffectOf(kBob) && stampEffectOf(kBob)->getPlayer(); }));
    harness().runFor(0.5);
    EXPECT_TRUE(stampEffectOf(kBob)->isShowing());
    EXPECT_TRUE(stampEffectOf(kBob)->getPlayer()->isVisible());
    EXPECT_EQ("Hello", balloonOf(kBob)->getText());
    EXPECT_FALSE(balloonOf(kBob)->getContainer()->isVisible()) << "its balloon hid after ten seconds";
    EXPECT_EQ(nullptr, stampEffectOf(kDan));
    EXPECT_EQ(nullptr, balloonOf(kDan));

    // 7. A direct line marks the direct tab; its page shows it, and the conversation window chooses
    // the partner that the next line goes to.
    post({"1.303", "1"}, "1700000050",
         R"({"id":"1700000050.2","from":"1.303","to":"1.101","time":"1700000050",)"
         R"("body":{"type":"message","text":"psst"}})");
    m_peer.sendGameProcedure(chatNotice(1, kOwn, 303, "Carol", "psst"));
    ASSERT_TRUE(waitFor(
        [] {
            return ChatSystem::hasGroupChatLog(Group({1, 303})) &&
                   ChatSystem::getGroupChatLog(Group({1, 303}))->getDataCount() == 1;
        },
        600));
    EXPECT_EQ(1U, countAsked("u 1.303"));
    EXPECT_EQ(1U, countAsked("s 1.303"));
    ASSERT_TRUE(waitFor([] { return window()->getTabs()[kDirect]->isNotifyShown(); }, 100));
    showPage(kDirect);
    ASSERT_TRUE(waitFor([] { return rowShown(kDirect); }, 600));
    EXPECT_EQ(ChatLogView::kBalloon_Direct, lastRow(kDirect)->getActiveBalloon());
    EXPECT_FALSE(window()->getTabs()[kDirect]->isNotifyShown());
    auto* pDirect = panel<jqv::chat::DirectChatLogPanel>(kDirect);
    ASSERT_NE(nullptr, pDirect);
    pDirect->getLogSelectButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    harness().step();
    const auto pConversations = WindowManager::searchWindow<jqv::DirectChatLogSelectWindow>();
    ASSERT_NE(nullptr, pConversations);
    ASSERT_TRUE(waitFor(
        [&] {
            return pConversations->getRecords().size() == 1 &&
                   pConversations->getRecords()[0]->getName() == "Carol";
        },
        600));
    pConversations->getRecords()[0]->getRecordButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside,
                                                                            nullptr);
    EXPECT_EQ(Group({1, 303}), pDirect->getLogGroup());
    EXPECT_EQ(Group({1, 303}), pDirect->getSendTargetGroup());
    harness().runFor(0.5);
    EXPECT_EQ(nullptr, WindowManager::searchWindow<jqv::DirectChatLogSelectWindow>());
    type("hey");
    ASSERT_TRUE(waitForChatProcedures(6));
    expected.push_back(chatLine(1, 303, "hey"));
    EXPECT_EQ(expected, chatProcedures());

    // 8. A dialog in the group: its row's answer goes out once, the buttons grey at once and stay grey
    // after the server's OK, and the log looks for the server's reaction.
    post({"32.7"}, "1700000060",
         R"({"id":"1700000060.3","from":"1.404","to":"32.7","time":"1700000060","body":{"type":"select",)"
         R"("id":"4294967298","title":"Join raid?","candidates":["Yes","No"],"expired":"1700000600"}})");
    showPage(kGroup);
    m_peer.sendGameProcedure(chatNotice(32, 7, 404, "Dan", "?"));
    // A group line shows on its sender's balloon as well.
    ASSERT_TRUE(waitFor([] { return balloonOf(kDan) != nullptr; }));
    EXPECT_EQ("?", balloonOf(kDan)->getText());
    ASSERT_TRUE(waitFor([] { return rowShown(kGroup); }, 600));
    ChatLogView* pDialogRow = lastRow(kGroup);
    ASSERT_EQ(2U, pDialogRow->getCandidateButtons().size());
    EXPECT_EQ(jqv::chat::CandidateButton::kType_Normal, pDialogRow->getCandidateButtons()[0]->getType());
    EXPECT_EQ(jqv::chat::CandidateButton::kType_Last, pDialogRow->getCandidateButtons()[1]->getType());
    const std::size_t polled = countAsked("u 32.7");
    jqv::chat::CandidateButton* pNo = pDialogRow->getCandidateButtons()[1].get();
    pNo->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    harness().step();
    EXPECT_FALSE(pDialogRow->isCandidateButtonActive());
    pNo->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    ASSERT_TRUE(waitForChatProcedures(7));
    harness().runFor(0.5);
    GameProcedureWriter answer(Procedures::FUNCTION_ID_C_GMCL_POST_DIALOG_ANSWER);
    answer.u32(1).u32(1).u32(2).u32(0).u32(1700000060).u32(3).text("[1]");
    expected.push_back(answer.bytes());
    EXPECT_EQ(expected, chatProcedures()) << "a second tap sends nothing";
    const auto pDialog = std::dynamic_pointer_cast<jqv::chat::DialogMessageOne>(pDialogRow->getMessage());
    ASSERT_NE(nullptr, pDialog);
    GameProcedureWriter answered(Procedures::FUNCTION_ID_C_GMCL_POST_DIALOG_ANSWER_Response);
    answered.u32(1).u32(0);
    m_peer.sendGameProcedure(answered.bytes());
    ASSERT_TRUE(
        waitFor([&] { return pDialog->requestState == jqv::chat::DialogMessageOne::kRequestAnswered; }));
    EXPECT_FALSE(pDialogRow->isCandidateButtonActive());
    ASSERT_TRUE(waitFor([&] { return countAsked("u 32.7") == polled + 1; }, 600));

    // 9. The group button lists the groups from the cache, under the row that creates one.
    const std::size_t asked = questionsOtherThanPolls();
    pGroupPanel->getLogSelectButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    harness().runFor(0.5);
    const auto pGroups = WindowManager::searchWindow<jqv::GroupChatLogSelectWindow>();
    ASSERT_NE(nullptr, pGroups);
    EXPECT_EQ(targetArea, pGroups->getLayoutRect());
    ASSERT_NE(nullptr, pGroups->getRecords());
    const auto& groups = pGroups->getRecords()->data;
    ASSERT_EQ(2U, groups.size());
    EXPECT_FALSE(groups[0].group.isValid()) << "the row that creates a group";
    EXPECT_EQ(Group({32, 7}), groups[1].group);
    EXPECT_EQ(asked, questionsOtherThanPolls()) << "no question for the cached groups";
    // One group of three: the new row opens the creation, which asks first.
    pGroups->onTapNewRecord();
    harness().runFor(0.5);
    const auto pNew = WindowManager::searchWindow<jqv::GroupChatNewWindow>();
    ASSERT_NE(nullptr, pNew);
    auto* pName = pNew->findChildComponentByName<jqv::gui::TextInput>("group_name_input");
    ASSERT_NE(nullptr, pName);
    pName->setText("Fans");
    pNew->editingReturn(pName);
    pNew->onTapDecideButton(nullptr, nullptr);
    harness().runFor(0.5);
    EXPECT_EQ("Create Fans?", popUpText());
    pressPopUp("BtnYes");
    ASSERT_TRUE(waitForChatProcedures(8));
    GameProcedureWriter create(Procedures::FUNCTION_ID_C_GMCL_CREATE_CHATGROUP);
    create.u32(1).text("Fans");
    expected.push_back(create.bytes());
    EXPECT_EQ(expected, chatProcedures());
    m_peer.sendGameProcedure(okTo(Procedures::FUNCTION_ID_C_GMCL_CREATE_CHATGROUP_Response, 1));
    ASSERT_TRUE(waitFor([&] { return popUpText() == "Created Fans"; }));
    pressPopUp("BtnClose");
    harness().runFor(0.5);
    EXPECT_FALSE(WindowManager::isExists(pNew));
    EXPECT_EQ(1U, countAsked("h 32")) << "the list asked again from the cache";
    // Holding "Guild" opens its detail: the group's members and the attribute tables, then the
    // members' login times; a new mood goes to the server as the window closes.
    const std::size_t beforeDetail = m_web.requestCount();
    pGroups->onHoldGroupRecord(Group({32, 7}));
    std::shared_ptr<jqv::GroupChatLogInfoDetailWindow> pDetail;
    ASSERT_TRUE(waitFor(
        [&] {
            pDetail = WindowManager::searchWindow<jqv::GroupChatLogInfoDetailWindow>();
            return pDetail && GroupChatWindowFixture::labelOf(pDetail.get(), "login_count") == "1 online";
        },
        600));
    harness().runFor(0.5);
    EXPECT_EQ(targetArea, pDetail->getLayoutRect());
    // The detail is drawn over the field chat window: its frame and its third member's row where the
    // chat window stands.
    expectPicture("chat_whole_run_group_detail",
                  {{600, 400, engine::Color4B(30, 40, 70, 255), "the detail's frame"},
                   {200, 400, engine::Color4B(80, 80, 120, 255), "the third member's row"}});
    std::vector<std::string> detailRequests = requestsWithoutPollsSince(beforeDetail);
    std::sort(detailRequests.begin(), detailRequests.end());
    EXPECT_EQ((std::vector<std::string>{
                  "GET /chat/group_attribute/color ", "GET /chat/group_attribute/want_level ",
                  "POST /chat/101 x=" + jqv::webapi::UrlEncode(R"([{"x":"g","group":"32.7"}])"),
                  "POST /chat/group_member_list/101 group=32.7&cuids=101%2C202%2C404"}),
              detailRequests);
    ASSERT_NE(nullptr, pDetail->getRecords());
    std::vector<std::uint64_t> members;
    for (const auto& member : pDetail->getRecords()->data) {
        members.push_back(member.cuid);
    }
    EXPECT_EQ((std::vector<std::uint64_t>{101, 202, 404}), members);
    // The rows' login states come from the community's texts: Bob logged in after his last logout.
    const std::map<std::uint64_t, std::string> loginStates = loginStatesShown(pDetail.get());
    EXPECT_EQ("Online", loginStates.at(kBob));
    EXPECT_EQ("Long absent", loginStates.at(kDan));
    tapOnPicture(pDetail->findChildComponentByName("buttonAtmosphere"));
    harness().step(2);
    auto* pMood = GroupChatWindowFixture::shownDropDown(pDetail.get());
    ASSERT_NE(nullptr, pMood);
    ASSERT_TRUE(GroupChatWindowFixture::choose(*pMood, "Lively"));
    pDetail->close();
    ASSERT_TRUE(waitForChatProcedures(9));
    GameProcedureWriter update(Procedures::FUNCTION_ID_C_GMCL_UPDATE_CHAT_GROUP_ATTRIBUTES);
    destination(update.u32(2), 32, 7).u32(1).u32(3).text("hi");
    expected.push_back(update.bytes());
    EXPECT_EQ(expected, chatProcedures());
    m_peer.sendGameProcedure(okTo(Procedures::FUNCTION_ID_C_GMCL_UPDATE_CHAT_GROUP_ATTRIBUTES_Response, 2));
    harness().runFor(0.5);
    EXPECT_FALSE(WindowManager::isExists(pDetail));

    pGroups->close();
    harness().runFor(0.5);
    EXPECT_EQ(nullptr, WindowManager::searchWindow<jqv::GroupChatLogSelectWindow>());
    EXPECT_EQ(Group({32, 7}), pGroupPanel->getGroup());

    // 10. The group page's search asks for its two tables (the detail has brought the attribute
    // tables), then for the first page and the page count, full groups left out.
    const std::size_t beforeSearch = m_web.requestCount();
    pGroupPanel->getGroupSearchButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    std::shared_ptr<jqv::chat::ChatGroupSearchWindow> pSearch;
    ASSERT_TRUE(waitFor(
        [&] {
            pSearch = WindowManager::searchWindow<jqv::chat::ChatGroupSearchWindow>();
            return pSearch && pSearch->getResults() && requestsWithoutPollsSince(beforeSearch).size() >= 3;
        },
        600));
    harness().runFor(0.5);
    EXPECT_EQ(targetArea, pSearch->getLayoutRect());
    expectPicture(
        "chat_whole_run_group_search",
        {{400, 950, engine::Color4B(80, 100, 150, 255), "the found group's row, under the sort controls"},
         {360, 400, engine::Color4B(30, 40, 70, 255), "the search's frame, over the field chat window"}});
    std::vector<std::string> searchRequests = requestsWithoutPollsSince(beforeSearch);
    std::sort(searchRequests.begin(), searchRequests.end());
    EXPECT_EQ((std::vector<std::string>{"GET /chat/group_search/filter ", "GET /chat/group_search/sort ",
                                        searchPost("[]")}),
              searchRequests);
    EXPECT_EQ("1", GroupChatWindowFixture::labelOf(pSearch->getLayout(), "labelPageCount"));
    EXPECT_EQ("1", GroupChatWindowFixture::labelOf(pSearch->getLayout(), "labelPageMaxCount"));
    ASSERT_EQ(1U, pSearch->getResults()->data.size());
    EXPECT_EQ("Lively", pSearch->getResults()->data[0]->atmosphereLabel());
    // A mood chosen in its list asks both questions again with the filter.
    const std::size_t beforeFilter = m_web.requestCount();
    tapOnPicture(pSearch->getLayout()->findChildComponentByName("buttonFilterAtmosphere"));
    harness().step(2);
    auto* pFilter = GroupChatWindowFixture::shownDropDown(pSearch->getLayout());
    ASSERT_NE(nullptr, pFilter);
    ASSERT_TRUE(GroupChatWindowFixture::choose(*pFilter, "Calm"));
    ASSERT_TRUE(waitFor([&] { return !requestsWithoutPollsSince(beforeFilter).empty(); }, 600));
    harness().runFor(0.5);
    EXPECT_EQ((std::vector<std::string>{searchPost(R"([{"equal": 2, "type": "color"}])")}),
              requestsWithoutPollsSince(beforeFilter));
    // The row's detail starts a direct chat with its owner and closes every window.
    pSearch->onSelectView(pSearch->getResults()->data[0]);
    harness().runFor(0.5);
    const auto pFound = WindowManager::searchWindow<jqv::chat::ChatGroupSearchDetailWindow>();
    ASSERT_NE(nullptr, pFound);
    EXPECT_EQ(1U, requestsWithoutPollsSince(beforeFilter).size()) << "the detail shows the row it was given";
    pFound->getChatOwnerButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    harness().runFor(1.0);
    EXPECT_EQ(nullptr, WindowManager::getFrontWindow());
    EXPECT_EQ(static_cast<unsigned>(kDirect), window()->getPager()->getCurrentPageIndex());
    EXPECT_EQ(Group({1, 505}), pDirect->getLogGroup());

    // 11. The server drops the connection. The login flow's relogin counts the relogin for the next
    // game entry and tells the player; once the pop-up is touched it asks the host entry again, logs in
    // with the kept tokens and the same character, though the server lists it second now, and enters
    // the game again. The relogin clears what the session's chat asked for, so the search asks for the
    // attribute and search tables anew; the lock manager outlives it and still holds the party's
    // restriction, run out.
    const std::size_t beforeRelogin = m_web.requestCount();
    m_peer.closeClient();
    ASSERT_TRUE(waitFor([&] { return m_game.network().getReloginCount() == 1; }, 100000));
    EXPECT_EQ(nullptr, jqv::NetworkManager::getGmCl());
    ASSERT_TRUE(waitFor([&] { return !m_loginScreens.popUps.empty(); }));
    EXPECT_EQ(std::vector<std::string>{"The connection was lost."}, m_loginScreens.popUps);
    EXPECT_EQ(1U, jqv::GameInformation::getReLogin().getCurrentID());
    EXPECT_EQ(0, m_loginScreens.gameEntries) << "the pop-up waits for the player";
    // The server's clock is the client's, so that the relogin's synchronisation keeps the time.
    m_world.setServerTime(static_cast<std::int64_t>(jqv::GameTimer::getImmediateTime()));
    ASSERT_TRUE(m_loginScreens.touch());
    ASSERT_TRUE(waitFor([this] { return hasLoggedIn(2); }));
    ASSERT_TRUE(waitFor([this] { return requestsTo(kCharacterDetail) == 2; }));
    EXPECT_EQ(1, m_loginScreens.gameEntries);
    // The relogin counts until a scene takes the end of its warp, and none is here to take it.
    EXPECT_EQ(1U, m_game.network().getReloginCount());
    EXPECT_EQ(std::vector<std::string>{"The connection was lost."}, m_loginScreens.popUps);
    EXPECT_EQ(
        (std::vector<std::string>{accountLogin("S1"), accountLogin(testkit::LocalLoginWorld::kSessionToken)}),
        m_peer.receivedGameProcedures(Procedures::FUNCTION_ID_C_GMCL_TW_ACCOUNT_LOGIN_REQ));
    EXPECT_EQ((std::vector<std::string>{characterLogin(), characterLogin()}),
              m_peer.receivedGameProcedures(Procedures::FUNCTION_ID_C_GMCL_CHAR_LOGIN_REQ));
    EXPECT_EQ(loginRequests(false), loginRequestsSince(beforeRelogin));
    // The chat goes on over the new session: the direct line reaches the group's owner.
    type("back");
    ASSERT_TRUE(waitForChatProcedures(10));
    expected.push_back(chatLine(1, 505, "back"));
    EXPECT_EQ(expected, chatProcedures());
    const std::size_t beforeReload = m_web.requestCount();
    pGroupPanel->getGroupSearchButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    ASSERT_TRUE(waitFor([&] { return requestsWithoutPollsSince(beforeReload).size() >= 5; }, 600));
    harness().runFor(0.5);
    std::vector<std::string> reloaded = requestsWithoutPollsSince(beforeReload);
    std::sort(reloaded.begin(), reloaded.end());
    EXPECT_EQ((std::vector<std::string>{
                  "GET /chat/group_attribute/color ", "GET /chat/group_attribute/want_level ",
                  "GET /chat/group_search/filter ", "GET /chat/group_search/sort ", searchPost("[]")}),
              reloaded);
    ASSERT_TRUE(waitFor([] { return !locks()->isLockChannel(Channel::Party); }, 1200));
    EXPECT_EQ(static_cast<std::int32_t>(partyUntil), locks()->getUnLockUnixTime(Channel::Party));
    EXPECT_FALSE(locks()->isLockChannel(Channel::Area));

    // 12. The in-game tear-down leaves no chat object and no timer of one.
    std::weak_ptr<ChatWindow> pWindow = ChatWindow::getInstance();
    const auto* pRequester = ChatSystem::getWebApiRequester().get();
    const auto* pMessageBox = ChatSystem::getMessageBox().get();
    std::vector<std::weak_ptr<jqv::chat::ChatLog>> logs;
    for (const auto& pLog : ChatSystem::getGroupChatLogs(Group())) {
        logs.push_back(pLog);
    }
    logs.push_back(ChatSystem::getChatLog(Channel::Area));
    WindowManager::terminateAllWindowSync();
    ChatWindow::terminate();
    ChatSystem::terminate();
    jqv::stamp::StampManager::terminate();
    harness().step(2);
    EXPECT_TRUE(pWindow.expired());
    EXPECT_FALSE(ChatSystem::isActive());
    for (const auto& pLog : logs) {
        EXPECT_TRUE(pLog.expired());
    }
    const engine::Scheduler& scheduler = engine::Director::getInstance().getScheduler();
    EXPECT_FALSE(scheduler.isUpdateScheduled(pRequester));
    EXPECT_FALSE(scheduler.isUpdateScheduled(pMessageBox));

    // The whole run: each chat procedure once and in order, every web question to a route of the chat
    // or the character API that answers it, or one of the login flow's own once a login, no port left
    // on its default and no failed assertion.
    EXPECT_EQ(expected, chatProcedures());
    std::vector<std::string> logins = loginRequests(true);
    for (const std::string& line : loginRequests(false)) {
        logins.push_back(line);
    }
    EXPECT_EQ(logins, loginRequestsSince(0))
        << "besides the chat's, only the login flow's requests, once a login";
    const std::vector<std::string> answeredPaths{"/chat/101",
                                                 "/chat/946652400",
                                                 "/chat/group_member_list/101",
                                                 "/chat/group_attribute/color",
                                                 "/chat/group_attribute/want_level",
                                                 "/chat/group_search/sort",
                                                 "/chat/group_search/filter",
                                                 "/character/detail/202",
                                                 "/character/detail/303",
                                                 "/character/detail/404",
                                                 "/character/detail/505"};
    for (const testkit::HttpRecordedRequest& request : m_web.requests()) {
        EXPECT_TRUE(!isChatApiPath(request.path()) || std::find(answeredPaths.begin(), answeredPaths.end(),
                                                                request.path()) != answeredPaths.end())
            << request.method << " " << request.target << " has no answer";
    }
    EXPECT_EQ(std::vector<std::string>(), testkit::notWiredLines(log().lines()));
    EXPECT_EQ(std::vector<std::string>(), failedAssertions());
}

} // namespace
