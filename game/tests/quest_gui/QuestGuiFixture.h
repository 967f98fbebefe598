/*
 * Builds the ground the quest screen tests stand on: Lua layout scripts put together from small
 * text builders, records for the quest model, and a fixture that joins both to a running scene.
 * The builders nest: parts such as image() go into root(), layout() wraps the result into a
 * script, and layouts() maps each script to its package path. The fixture's constructor sets up
 * Lua, the clock and the window stack; a test then calls start() to load the package and feeds the
 * singletons through the add helpers. That state outlives a single fixture object, so the
 * destructor terminates it.
 */
#pragma once

#include "../gui/PictureFixture.h"
#include "../quest/QuestTestMessages.h"
#include "game/testing/resource/DdsFileWriter.h"

#include "base/object/CCMakeShared.h"
#include "base/time/GameTimer.h"
#include "game/testing/port/ScopedPort.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "gui/lua/GuiLuaSupport.h"
#include "quest/QuestHistoryManager.h"
#include "quest/QuestIssueManager.h"
#include "quest/QuestManager.h"
#include "quest/QuestSrcManager.h"
#include "quest/port/QuestOwnerPort.h"

#include "engine/lua/LuaEngine.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace questgui {

// The fixture sets the clock to this time at construction. Expiry times are offsets from it, so a
// record that ends at kNow + 3600 is still current when the test begins.
constexpr int kNow = 1700000000;

// The own character the quest screens read.
struct Owner {
    std::uint32_t money = 0;
    int overallPower = 0;
    int battlePoint = 0;
    std::uint64_t cuid = 0;
};

// Reads through to the Owner it refers to and keeps no copy, so a test that changes the owner's
// money or power gets the new value at the next read. The Owner must outlive the port.
class OwnerPort : public jqv::QuestOwnerPort {
public:
    explicit OwnerPort(const Owner& owner) : m_owner(owner) {}
    std::uint64_t getLoginCUID() const override { return m_owner.cuid; }
    std::uint32_t getMoney() const override { return m_owner.money; }
    int getOverallPower() const override { return m_owner.overallPower; }
    int getBattlePoint() const override { return m_owner.battlePoint; }
    int getSex() const override { return 1; }

private:
    const Owner& m_owner;
};

// A DDS picture, as the stamp pictures are.
inline std::string dds(std::uint32_t width, std::uint32_t height)
{
    DdsFileWriter file = DdsFileWriter::rgba8(width, height);
    // Four bytes a pixel, so a 2 x 3 picture takes 24, and 255 in each byte makes the pixels
    // opaque white.
    file.pixels.assign(4 * width * height, 255);
    const std::vector<std::uint8_t> bytes = file.bytes();
    // Copied by range, so that zero bytes in the picture data do not cut the string short.
    return std::string(bytes.begin(), bytes.end());
}

// A layout script whose root is the component the table describes.
inline std::string layout(const std::string& root)
{
    return "local gui = jqv.gui\nfunction createRootWindow()\n    return createGUIComponent(" + root +
           ")\nend\n";
}

// The extra text is pasted straight after the name's closing quote, so it must be empty or begin
// with a comma: group("a", ", gap = 5") gives { guiType = gui.kGUI_Group, name = "a", gap = 5 }.
inline std::string group(const std::string& name, const std::string& more = "")
{
    return "{ guiType = gui.kGUI_Group, name = \"" + name + "\"" + more + " }";
}

inline std::string image(const std::string& name)
{
    return "{ guiType = gui.kGUI_Image, name = \"" + name + "\" }";
}

// start() puts a picture at this path, so that the parts made by nineSlice() find their resource.
constexpr const char* kFramePicture = "gui/quest/test/frame.png";

inline std::string nineSlice(const std::string& name, int width, int height)
{
    return "{ guiType = gui.kGUI_Image9Slice, name = \"" + name + "\", resource = \"" + kFramePicture +
           "\", sliceSize = {" + std::to_string(width) + ", " + std::to_string(height) + "} }";
}

inline std::string button(const std::string& name)
{
    return "{ guiType = gui.kGUI_Button, name = \"" + name + "\" }";
}

inline std::string number(const std::string& name)
{
    return "{ guiType = gui.kGUI_BMFontLabelNumber, name = \"" + name + "\" }";
}

inline std::string label(const std::string& name)
{
    return "{ guiType = gui.kGUI_LabelTTF, name = \"" + name +
           "\", text = \"\", fontName = \"Arial\", fontSize = 20 }";
}

// Just the width varies; the height stays at 92, the default height of root().
inline std::string grid(const std::string& name, int width)
{
    return "{ guiType = gui.kGUI_GridView, name = \"" + name +
           "\", isEnabledContentSize = true, contentSize = {" + std::to_string(width) +
           ", 92}, anchorStyles = { top = 5, right = 30 } }";
}

// A root of the given size over the parts, with the further properties in `more`.
inline std::string root(const std::vector<std::string>& parts, int width = 92, int height = 92,
                        const std::string& more = "")
{
    // With the defaults and no parts the text ends in contentSize = {92, 92}, children = {} }. The
    // further properties land between those two, so they need a leading comma and no trailing one.
    std::string text =
        "{ guiType = gui.kGUI_Group, name = \"root\", isEnabledContentSize = true, contentSize = {" +
        std::to_string(width) + ", " + std::to_string(height) + "}" + more + ", children = {";
    for (const std::string& part : parts) {
        // The last part gets a comma too, which a Lua table constructor accepts.
        text += part + ", ";
    }
    return text + "} }";
}

// A solid picture stretched over a width x height area from the root's lower-left corner.
inline std::string backdrop(const std::string& picture, int width, int height)
{
    return "{ guiType = gui.kGUI_Image9Slice, name = \"image9Backdrop\", resource = \"" + picture +
           "\", sliceSize = {" + std::to_string(width) + ", " + std::to_string(height) +
           "}, position = {0, 0}, anchor = {0, 0} }";
}

// A board row's layout, with the parts under it drawn first and the root's further properties in `more`.
inline std::string boardRowLayout(std::vector<std::string> under = {}, const std::string& more = "")
{
    // The list is a copy, so appending leaves the caller's own as it was. The caller's parts stay
    // at the front, which is what puts them below the row's parts.
    under.insert(under.end(),
                 {button("btnBG"), group("groupName", ", gap = 5, groupAlign = gui.Group.kAlignHorizontal"),
                  image("imageTarget"), image("imageClear"), image("imageNew"), label("labelQuestName"),
                  group("groupBase"), group("groupDifficulty"), image("imageFriend"), image("imageClan"),
                  image("imageParty"), group("groupSpecialRuleBattle"),
                  group("groupRewardIconBase", ", isEnabledContentSize = true, contentSize = {60, 92}"),
                  image("imageKindIcon"), group("groupNumberRightSide")});
    return layout(root(under, 602, 108, more));
}

// Every layout the quest screens build, each with exactly the parts they need.
inline std::map<std::string, std::string> layouts()
{
    // The map is built afresh at each call, so a caller may alter what it gets. The keys are the
    // paths under which start() files the scripts, and the part names must match what the screens
    // look up.
    return {
        {"gui/quest/guiQuestRewardIcon.lua", layout(root({image("imageBG"), number("bmfontLabelNum"),
                                                          group("groupFrame"), group("groupIconBase")},
                                                         60, 92))},
        {"gui/quest/result/guiQuestItemIcon.lua",
         layout(root({image("imageTrophyIcon"), image("imageImpossibility"), image("imageGift"),
                      image("imageTrophyIconCover"), button("btnItemIcon"), group("groupEquipIcon"),
                      group("groupTrophyIcon"), group("groupEffect"), image("imageRarityROver"),
                      image("imageRaritySROver")}))},
        {"gui/quest/board/guiQuestBoardListItem.lua", boardRowLayout()},
        {"gui/quest/board/guiQuestItemDetail.lua",
         layout(root({group("groupIconBase"), group("groupBase"), label("labelExplain"), label("labelName"),
                      button("btnClose"), button("Background")},
                     720, 1104))},
        {"gui/quest/board/guiQuestAcceptRewardDetail.lua",
         layout(root({group("groupBase", ", isEnabledContentSize = true, contentSize = {640, 900}"),
                      button("btnClose")},
                     720, 1104))},
        {"gui/quest/stamp/QuestStampOne.lua",
         layout(root({button("btnStamp"), image("imageSpFrame"), group("groupRewardIconBase"),
                      number("bmfontNumber"), image("imageStamp")},
                     122, 126))},
        {"gui/quest/stamp/guiQuestStampRewardDetail.lua",
         layout(root({nineSlice("image9BG", 600, 400), group("groupBase"), button("Background"),
                      button("btnClose"), number("labelNumberCount"), grid("gridViewRewardIcon", 585),
                      group("groupRewardTitle")},
                     720, 1104))},
        {"gui/quest/stamp/QuestAcceptStampWindow.lua",
         layout(root({group("groupBase"), nineSlice("image9BG", 660, 1000), group("groupGridView"),
                      button("btnClose"), image("imageComplete"), group("groupNextReward"),
                      nineSlice("imageNextRewardBG", 600, 172), grid("gridViewNextReward", 585)},
                     720, 1104))},
    };
}

// The layout with one of its parts renamed, so that the screen misses it.
inline std::string without(const std::string& path, const std::string& part)
{
    // An unknown path makes at() throw std::out_of_range, so a mistyped one fails the test instead
    // of passing unnoticed.
    std::string text = layouts().at(path);
    // With the quotes a whole name has to match: "imageTrophyIcon" does not hit
    // "imageTrophyIconCover".
    const std::string quoted = "\"" + part + "\"";
    // The first occurrence is replaced. If the layout has no such part, find() yields npos and
    // replace() throws std::out_of_range, so a test can't go on with an unchanged script.
    text.replace(text.find(quoted), quoted.size(), "\"other\"");
    return text;
}

// A promised reward of the kind.
inline GmClProto::t_QuestRewardSrcBase reward(int kind, int param = 0, int itemID = 0, int rarity = 0)
{
    GmClProto::t_QuestRewardSrcBase base;
    base.kind = kind;
    base.param = param;
    base.item_info.iItemID = itemID;
    base.item_info.iRarity = rarity;
    return base;
}

// Joins a condition with what it pays, keeping values and rewards in the given order. For example,
// rule(2, {3}, rewards(1), true) makes a special entry whose rule has kind 2 and the single value
// 3, with one reward.
inline GmClProto::t_QuestRewardSrc rule(int kind, const std::vector<int>& values,
                                        const std::vector<GmClProto::t_QuestRewardSrcBase>& rewards,
                                        bool special = false)
{
    GmClProto::t_QuestRewardSrc src;
    src.is_special = special;
    src.rule.kind = kind;
    for (int value : values) {
        src.rule.values.add(value);
    }
    for (const auto& base : rewards) {
        src.rewards.add(base);
    }
    return src;
}

// Makes equal rewards, each with param 10: rewards(3) gives three of kind 2. The count must not be
// negative, since the cast would turn it into a huge size.
inline std::vector<GmClProto::t_QuestRewardSrcBase> rewards(int count, int kind = 2)
{
    return std::vector<GmClProto::t_QuestRewardSrcBase>(static_cast<std::size_t>(count), reward(kind, 10));
}

// The GUI toolkit with the quest screens' layouts, a window stack on the running scene, the quest
// model's singletons and the own character.
class QuestGuiFixture : public PictureFixture {
protected:
    // Brings up what has to exist before a package is loaded. m_owner and m_ownerPort are already
    // built when this body runs, because member initializers come first.
    QuestGuiFixture()
    {
        // Dropping the engine first gives the test a new Lua state, without globals such as
        // createRootWindow from an earlier layout. The GUI bindings then have to be opened on that
        // new state.
        engine::lua::LuaEngine::destroyInstance();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        jqv::GameTimer::initialize();
        jqv::GameTimer::sync(kNow, 0);
        // The shared pointer keeps the root alive until the destructor has detached it from the
        // scene.
        m_pRoot = jqv::cc_make_shared(addRoot());
        jqv::gui::WindowManager::linkToRender(m_pRoot);
    }

    // Takes things down from the top: windows first, while the root, the model and Lua are still
    // there, then the model, and Lua last. The members of a derived test are already gone here,
    // whereas m_owner and m_ownerPort live until this body has ended.
    ~QuestGuiFixture() override
    {
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::gui::WindowManager::unlinkToRender();
        m_pRoot->removeFromParent();
        jqv::QuestManager::getInstance().terminate();
        jqv::QuestIssueManager::getInstance().terminate();
        jqv::QuestHistoryManager::getInstance().terminate();
        jqv::QuestSrcManager::getInstance().terminate();
        jqv::GameTimer::terminate();
        jqv::gui::WindowFactory::terminate();
        engine::lua::LuaEngine::destroyInstance();
    }

    // The package with the layouts in it.
    void start(resourcetest::StorageContents package = resourcetest::StorageContents())
    {
        for (const auto& [path, text] : layouts()) {
            package.file(path, text);
        }
        package.file(questgui::kFramePicture, png(30, 30, engine::Color4B(90, 60, 30, 255)));
        // Added after the defaults, so that a test's own file takes the place of the one with the
        // same path. The map must be filled before start() is called; later changes to it do not
        // reach the package.
        for (const auto& [path, content] : m_replacedFiles) {
            package.file(path, content);
        }
        startWith(package);
    }

    // Runs the text as the layout file, so that the next build of that file uses it until another
    // layout file runs.
    static void defineLayout(const std::string& path, const std::string& text)
    {
        // Scripts made by layout() define the same global createRootWindow, so running one
        // replaces the function the last one left.
        jqv::gui::WindowFactory::getInstance()->createWindowFromText(path, text);
    }

    // Puts the component on the running scene, where its actions run; the pointer keeps it.
    template <class T> std::shared_ptr<T> onStage(T* pComponent)
    {
        // Ownership is taken before the component joins the tree, so the test still holds it after
        // the tree lets go. A null from a failed create() is not added and comes back as an empty
        // pointer, which the test can check.
        std::shared_ptr<T> pKept = jqv::cc_make_shared(pComponent);
        if (pKept) {
            m_pRoot->addChildComponent(pKept.get());
        }
        return pKept;
    }

    // Hands the records over in one message, so quests that must arrive together belong in a
    // single call.
    static void addQuests(const std::vector<GmClProto::t_QuestSrcData>& records)
    {
        GmClProto::t_QuestSrcDataArray quests;
        for (const auto& record : records) {
            quests.add(record);
        }
        jqv::QuestSrcManager::getInstance().recvSrc(7, quests);
    }

    // Plays and clears are separate counts. Passing different values, as in two plays with one
    // clear, lets a test tell which of them a screen uses.
    static void addHistory(int questID, int played, int cleared)
    {
        GmClProto::t_QuestHistory record;
        record.id = questID;
        record.played_cnt = played;
        record.cleared_cnt = cleared;
        GmClProto::t_QuestHistoryArray histories;
        histories.add(record);
        jqv::QuestHistoryManager::getInstance().recv(7, histories);
    }

    // The quest ID also goes into the issue's UID, so issues for different quests get different
    // UIDs. The expiry lies ahead of the start time whatever the acceptable flag says.
    static void addIssue(int questID, bool acceptable)
    {
        GmClProto::t_AcceptableQuest record;
        record.issued_uid = GmClProto::t_QuestIssueUID(0, questID);
        record.quest_id = questID;
        record.expite_time = kNow + 3600;
        record.is_acceptable = acceptable;
        GmClProto::t_AcceptableQuestArray issues;
        issues.add(record);
        jqv::QuestIssueManager::getInstance().recv(7, issues);
    }

    // Puts a quest in the stamp reward state.
    static void enterStampRewardState(int questID)
    {
        jqv::QuestManager& manager = jqv::QuestManager::getInstance();
        // The order counts: the manager is initialized, then the base names the quest, then the
        // state follows. Both messages carry 900, so change that number in both or in neither.
        manager.initialize();
        manager.recvQuestInfoBase(questtest::base(900, questID));
        manager.recvState(questtest::stateMessage(10, 900, kNow + 100), 10);
    }

    // Files put into the package over the layouts and pictures every quest screen test has.
    std::map<std::string, std::string> m_replacedFiles;
    // Declared before m_ownerPort, which refers to it: members are built in this order and
    // destroyed in reverse, so the port does not outlast its data.
    Owner m_owner;
    testkit::ScopedPort<jqv::QuestOwnerPort> m_ownerPort{std::make_unique<OwnerPort>(m_owner)};
    // The parent of what onStage() adds, and the component the window stack is linked to.
    std::shared_ptr<jqv::gui::Component> m_pRoot;
};

} // namespace questgui
