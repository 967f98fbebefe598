/*
 * Supplies the shared ground for the group chat window tests: layouts and text tables in a
 * package, a fake chat web and a chat system started for one character. startChat wires these
 * together and has to run before a window is opened; open then puts a window on the stack, and
 * settle advances the harness so that requests, answers and animations can finish. The answers
 * come from member strings that a test may change, and the static helpers read labels and
 * drop-downs back. The destructor takes the windows down before the systems they use.
 */
#pragma once

#include "../chat/ChatWebFake.h"
#include "../hud/NotifyFixture.h"
#include "base/object/CCMakeShared.h"
#include "chat/ChatGroupInfoBox.h"
#include "chat/ChatSystem.h"
#include "game/testing/gui/LayoutWithout.h"
#include "gui/Button.h"
#include "gui/DropDownList.h"
#include "gui/DropDownListRecord.h"
#include "gui/DropDownListRecordGroup.h"
#include "gui/GUIEvent.h"
#include "gui/Label.h"
#include "gui/Scroller.h"
#include "gui/WindowManager.h"
#include "system/localize/LocalizeText.h"
#include "testing/files/SourcePath.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace groupchattest {

// Has to agree with the answers below: "1.101" in the detail and cuid "101" in the look-up are
// this character.
constexpr std::uint64_t kOwn = 101;

inline std::string chatTextTable()
{
    // The delimiter j is needed because texts such as "Failed %s (%d)" contain a parenthesis
    // followed by a quote, which would end a plain raw string. The tests expect the filled-in
    // formats, for example "Failed Fans (7)".
    return R"j({"group_chat_text":{)j"
           R"j("nomal_recode":{"member_count_label_format":"%u/%u"},)j"
           R"j("new_recode":{"name":"New group","lastupdate_time":"-","member_count_format":"up to %u"},)j"
           R"j("create_group":{"error_membership_upper_limit":"Too many groups","comfirmation_format":"Create %s?",)j"
           R"j("result_success":"Created %s","result_failure":"Failed %s (%d)"},)j"
           R"j("detail":{"creator_name_label_prefix":"by ","member_count_label_format":"%u/%u",)j"
           R"j("login_count_label_format":"%u online","remove_confirm":"Leave?",)j"
           R"j("remove_result_failure_format":"Leave failed (%d)"}}})j";
}

// The HUD with its pop-ups, the window stack over the screen, the chat system of character 101 over
// the chat web answered in process (the groups of `list`, the detail of `info`), the "chat_text"
// fixture and the group windows' layouts, each with a part left out when a test names one.
class GroupChatWindowFixture : public NotifyFixture {
protected:
    GroupChatWindowFixture()
    {
        // Time labels are formatted in local time, so the zone is fixed to get the same text on
        // every machine. The setting belongs to the process and outlasts the test.
        setenv("TZ", "UTC", 1);
        tzset();
    }

    ~GroupChatWindowFixture() override
    {
        // Windows go first, while the chat system and the texts still exist, and only then are the
        // stack's root and the two systems released. The root is null if startChat never ran,
        // hence the check.
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::gui::WindowManager::unlinkToRender();
        if (m_pWindowRoot) {
            m_pWindowRoot->removeFromParent();
        }
        m_pWindowRoot.reset();
        jqv::chat::ChatSystem::terminate();
        jqv::LocalizeText::terminate();
    }

public:
    // The part left out of a layout, by the layout's name.
    using LeftOutParts = std::map<std::string, std::string>;

    static std::string layout(const std::string& name, const LeftOutParts& leftOut = {})
    {
        // A file that cannot be opened gives an empty text here, not an error; the trouble then
        // shows when a window is created from it.
        std::ifstream in(testkit::sourcePath(VARDEL_CHAT_GROUPCHAT_LAYOUT_DIR) + "/" + name + ".lua");
        std::ostringstream text;
        text << in.rdbuf();
        // The map is keyed by layout name, so one part can be cut from each layout, and names that
        // match no layout are ignored.
        const auto found = leftOut.find(name);
        return found == leftOut.end() ? text.str() : testkit::layoutWithout(text.str(), found->second);
    }

    // The group windows' layouts (each without the part named for it, when given) and the drop-down's
    // picture.
    static void addWindowFiles(resourcetest::StorageContents& package, const LeftOutParts& leftOut = {})
    {
        package.file("gui/Chat/group_chat_log_selector.lua", layout("group_chat_log_selector", leftOut))
            .file("gui/Chat/group_chat_info_view.lua", layout("group_chat_info_view", leftOut))
            .file("gui/Chat/group_chat_new_window.lua", layout("group_chat_new_window", leftOut))
            .file("gui/Chat/group_chat_info_window.lua", layout("group_chat_info_window", leftOut))
            .file("gui/Chat/group_chat_member_view.lua", layout("group_chat_member_view"))
            .file("gui/common_base/dropdown/DropDownList.lua", layout("drop_down_list"))
            .file("gui/common_base/dropdown/DropDownListRecord.lua", layout("drop_down_list_record"))
            .file("gui/Chat/drop_down_parts.png", png(40, 40, engine::Color4B(200, 200, 200, 255)));
    }

    static std::string labelOf(jqv::gui::Component* pRoot, const std::string& name)
    {
        auto* pLabel = pRoot ? pRoot->findChildComponentByName<jqv::gui::Label>(name) : nullptr;
        return pLabel ? pLabel->getText() : "<none>";
    }

    // The drop-down list shown on the window's pop-up layer, or null.
    static jqv::gui::DropDownList* shownDropDown(jqv::gui::Component* pWindow)
    {
        jqv::gui::Component* pLayer =
            pWindow ? pWindow->findChildComponentByName("groupPopupLayer") : nullptr;
        const auto* pChildren = pLayer ? pLayer->getChildComponents() : nullptr;
        // The null test sits in the loop condition, so a window without the layer or without
        // children falls through to null. Hidden lists are passed over, as they may still be on
        // the layer.
        for (std::size_t i = 0; pChildren && i < pChildren->size(); ++i) {
            auto* pList = dynamic_cast<jqv::gui::DropDownList*>(pChildren->at(i).get());
            if (pList && pList->isVisible()) {
                return pList;
            }
        }
        return nullptr;
    }

    // The list's entries as "text|icon", in order.
    static std::vector<std::string> entriesOf(const jqv::gui::DropDownList& list)
    {
        std::vector<std::string> entries;
        for (const auto& entry : list.getEntries()) {
            entries.push_back(entry.text + "|" + entry.iconPath);
        }
        return entries;
    }

    // Taps the button of the list's row with the text and icon; false when no row shows them.
    static bool choose(const jqv::gui::DropDownList& list, const std::string& text,
                       const std::string& icon = {})
    {
        if (!list.getScroller()) {
            return false;
        }
        for (const jqv::gui::Scroller::Row& row : list.getScroller()->getRows()) {
            // A scroller row is a group of several records, so the search goes through two levels.
            // Rows of another type are skipped.
            auto* pGroup = dynamic_cast<jqv::gui::DropDownListRecordGroup*>(row.second.get());
            if (!pGroup) {
                continue;
            }
            for (const auto& pRecord : pGroup->getRecords()) {
                // Record slots may be null or hidden, so both are tested before the text. The icon
                // must match as well: with the default argument only a record without an icon is
                // chosen.
                if (pRecord && pRecord->isVisible() && pRecord->getText() == text &&
                    pRecord->getIconPath() == icon) {
                    // The button's handlers are called at once, without a touch or a frame step,
                    // so the caller sees the effect immediately.
                    pRecord->getButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
                    return true;
                }
            }
        }
        return false;
    }

    // The group search windows' layouts and pictures.
    static void addSearchWindowFiles(resourcetest::StorageContents& package)
    {
        for (const char* name :
             {"chat_group_search_window", "chat_group_list_one", "chat_group_search_detail_window"}) {
            std::ifstream in(testkit::sourcePath(VARDEL_CHAT_LAYOUT_DIR) + "/" + name + ".lua");
            std::ostringstream text;
            text << in.rdbuf();
            package.file(std::string("gui/Chat/chat_group_search/") + name + ".lua", text.str());
        }
        for (const char* part : {"05", "06", "09", "10"}) {
            package.file(std::string("gui/Chat/group_search_parts") + part + ".png",
                         png(40, 40, engine::Color4B(255, 255, 255, 255)));
        }
    }

protected:
    void startChat(const LeftOutParts& leftOut = {})
    {
        // Files must be in the package before start and before the texts are loaded from it. A
        // test therefore sets m_chatOption and m_maxGroups before calling startChat, which reads
        // them once; the other answers are read at each request.
        addWindowFiles(package(), leftOut);
        package()
            .file("json_resource/chat_text.json", chatTextTable())
            .file("json_resource/chat_option.json", m_chatOption);
        start();
        jqv::LocalizeText::initialize({"./json_resource/chat_text.json", "./json_resource/chat_option.json"});
        // Below the HUD root, whose notify layer shows the pop-ups over the windows.
        m_pWindowRoot = jqv::cc_make_shared(addRoot(1));
        m_pWindowRoot->setAnchorPoint(engine::Vec2(0.0F, 0.0F));
        m_pWindowRoot->setContentSize(engine::Size(720.0F, 1280.0F));
        jqv::gui::WindowManager::linkToRender(m_pWindowRoot);
        // The handler and both limits are in place before the chat system is initialized, so its
        // first requests are already answered.
        m_web.setHandler(
            [this](const chattest::ChatWebFake::Request& request) { return answerChatWeb(request); });
        jqv::chat::ChatSystem::S_GMCL_NOTIFY_MAX_GROUP_CHAT_GROUPS(m_maxGroups);
        jqv::chat::ChatSystem::S_GMCL_NOTIFY_MAX_GROUP_CHAT_MEMBERS(20);
        jqv::chat::ChatSystem::initialize(kOwn);
        settle();
    }

    // The chat web's answers: the member look-ups, the two label tables and, for every question of a
    // chat post, the groups of `m_list` ("h"), the detail of `m_info` ("g") or an empty list.
    chattest::ChatWebFake::Answer answerChatWeb(const chattest::ChatWebFake::Request& request) const
    {
        // rfind with position 0 is a prefix test. The same answer is returned whichever members
        // the path names.
        if (request.path.rfind("/chat/group_member_list/", 0) == 0) {
            return {200, m_members};
        }
        if (request.path == "/chat/attr/color") {
            return {200, R"([{"id":2,"label":"Calm"},{"id":3,"label":"Lively"}])"};
        }
        if (request.path == "/chat/attr/want_level") {
            return {200, R"([{"id":1,"label":"Open"}])"};
        }
        // The body starts with two characters ahead of the JSON, which substr(2) drops; anything
        // shorter, or a GET for an unknown path, is a 404.
        if (!request.post || request.body.size() < 2) {
            return {404, ""};
        }
        std::string error;
        // The error text is not examined: a body that does not parse has no array items and is
        // answered with "[]" and status 200.
        const json11::Json questions = json11::Json::parse(request.body.substr(2), error);
        std::string items;
        int status = 200;
        for (const json11::Json& question : questions.array_items()) {
            // One post can carry several questions but has one status, so an "h" question imposes
            // m_listStatus on the whole answer. With 500 set, a "g" question in the same post
            // fails too.
            status = question["x"].string_value() == "h" ? m_listStatus : status;
            const std::string& kind = question["x"].string_value();
            const std::string body = kind == "h" ? m_list : kind == "g" ? m_info : "[\"0\"]";
            items += (items.empty() ? "" : ",") + chattest::ChatWebFake::item(body);
        }
        return {status, "[" + items + "]"};
    }

    // Lets the requester send and the answers and animations come back.
    void settle() { harness().step(90); }

    // T cannot be deduced from a lambda, so callers name it, as in open<GroupChatNewWindow>. A
    // null from the factory is returned without being added. The returned pointer keeps the window
    // alive after it leaves the stack, so tests can still inspect it.
    template <class T> std::shared_ptr<T> open(const std::function<T*()>& make)
    {
        std::shared_ptr<T> pWindow = jqv::cc_make_shared(make());
        if (pWindow) {
            jqv::gui::WindowManager::addWindow(pWindow);
        }
        return pWindow;
    }

    // The text of the pop-up shown, or empty.
    std::string popUpText() const
    {
        auto* pLabel =
            m_pNotifyHost ? m_pNotifyHost->findChildComponentByName<jqv::gui::Label>("LabelMsg") : nullptr;
        return pLabel ? pLabel->getText() : std::string();
    }

    // Taps the pop-up's button of the name ("BtnClose", "BtnYes", "BtnNo") and lets it close.
    void answerPopUp(const std::string& button)
    {
        jqv::gui::Component* pButton = m_pNotifyHost->findChildComponentByName(button);
        // Ends only this helper when the button is missing; the test itself continues.
        ASSERT_NE(nullptr, pButton) << button;
        tapOn(pButton);
        settle();
    }

    chattest::ChatWebFake m_web{harness()};
    std::shared_ptr<jqv::gui::Component> m_pWindowRoot;
    // Equal to the number of groups in m_list, so by default the player is already at the limit.
    std::uint32_t m_maxGroups = 3;
    int m_listStatus = 200;
    // These paths reach answerChatWeb with "/chat/" in front, so "attr/color" must match the
    // "/chat/attr/color" tested there.
    std::string m_chatOption =
        R"({"chatOption":{"group_attribute_setting":{"url_action":{"atmosphere":"attr/color",)"
        R"("recruiting_state":"attr/want_level"}}}})";
    // The order by address differs from the order by last_update, which lets a test tell sorting
    // by time from the order of arrival.
    std::string m_list = R"({"32.5":{"name":"Five","last_update":5,"member_count":2,"owner":{"name":"A"}},)"
                         R"("32.7":{"name":"Nine","last_update":9,"member_count":3,"owner":{"name":"B"}},)"
                         R"("32.9":{"name":"Seven","last_update":7,"member_count":4,"owner":{"name":"C"}}})";
    // The ids must exist in the label tables: want_level 1 is "Open" and color 2 is "Calm". The
    // part of a member after the dot is the cuid looked up in m_members.
    std::string m_info = R"({"32.7":{"name":"Nine","members":["1.101","1.202"],"want_level":1,"color":2,)"
                         R"("description":"hi"}})";
    // Bob comes first and is the only one whose login is later than his logout, which gives one
    // member online.
    std::string m_members = R"([{"status":200,"cuid":"202","body":{"lastlogintime":10,"lastlogouttime":5,)"
                            R"("name":"Bob","model":{"sex":1}}},)"
                            R"({"status":200,"cuid":"101","body":{"lastlogintime":0,"lastlogouttime":0,)"
                            R"("name":"Me","model":{"sex":1}}}])";
};

} // namespace groupchattest
