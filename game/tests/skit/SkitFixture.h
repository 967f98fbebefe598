/*
 * Sets up everything a test needs to run a skit player and drives it by hand. The free functions
 * supply the content: a Lua layout, a Lua conversion script, a sample skit and white PNG pictures.
 * The fixture writes them into a temporary package, starts the managers on it, registers the
 * layout and links a root for the window stack. A test then calls `openPlayer`, `load` and the
 * player's own `play` in that order, because loading and tapping go through `m_pPlayer`, which is
 * null until a player is opened. Time passes only when the harness runs frames, and the recorder
 * counts how often the player reports its end.
 */
#pragma once

#include "../gui/GuiFixture.h"
#include "../resource/ResourceFixtures.h"

#include "base/object/CCMakeShared.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "gui/lua/GuiLuaSupport.h"
#include "resource/ResourceManager.h"
#include "skit/SkitCommandConverter.h"
#include "skit/SkitEventPlayer.h"
#include "system/sound/SoundManager.h"

#include "engine/files/FileUtils.h"
#include "engine/lua/LuaEngine.h"
#include "engine/testing/PictureFiles.h"
#include "testing/files/TemporaryDirectory.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace skittest {

// The player's layout with exactly the parts it needs: the touch area covers the screen beneath the
// skip button (top right) and the repeat button (top left).
inline std::string playerLayout(const std::string& skip = "BtnSkip")
{
    // The raw string is cut in two around `skip`, so a test can rename that one button and get a
    // layout that has no "BtnSkip". Positions are lower left corners because the anchors are {0,
    // 0}: the skip button spans 620 + 100 = 720 across and 1180 + 100 = 1280 up, which puts it
    // flush with the top right corner.
    return R"(local gui = jqv.gui
local function button(name, x, y, w, h)
    return { guiType = gui.kGUI_Button, name = name, position = {x, y}, anchor = {0, 0},
             normal = { guiType = gui.kGUI_SolidColorRectangle, colorRGBA = {0, 0, 0, 0},
                        isEnabledContentSize = true, contentSize = {w, h}, anchor = {0, 0} } }
end
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Group, name = "SkitEventPlayer", isEnabledContentSize = true,
        contentSize = {720, 1280}, anchor = {0.5, 0.5},
        children = {
            button("BtnTouchScreen", 0, 0, 720, 1280),
            { guiType = gui.kGUI_Group, name = "GroupImages", isEnabledContentSize = true,
              contentSize = {720, 1280}, anchor = {0, 0} },
            { guiType = gui.kGUI_Image9Slice, name = "Img9NameBG", resource = "skitevent/image/plate.png",
              sliceSize = {200, 50}, position = {40, 400}, anchor = {0, 0} },
            { guiType = gui.kGUI_LabelTTF, name = "LabelName", text = "", fontName = "Arial", fontSize = 28,
              position = {60, 410}, anchor = {0, 0} },
            { guiType = gui.kGUI_Group, name = "GroupTextArea", isEnabledContentSize = true,
              contentSize = {640, 300}, position = {40, 80}, anchor = {0, 0} },
            { guiType = gui.kGUI_Image, name = "ImgNext", resource = "skitevent/image/next.png",
              position = {660, 100} },
            button("BtnRepeat", 0, 1180, 100, 100),
            button(")" +
           skip + R"(", 620, 1180, 100, 100),
        } })
end
)";
}

// The conversion script of the tests: a package command, one that expands to itself, one that fails
// and one that answers a number; `createRootWindow` and `string` are written to prove the layout
// scripts' globals stay as they are.
inline std::string packageScript()
{
    // In a raw string `\t` and `\n` reach Lua as escapes, and Lua makes the tab and newline.
    // GREETING turns one line into two commands. NEST counts down through its own output: "NEST 3"
    // gives "NEST 2", then "NEST 1", then a wait of 0; `tonumber` is needed because Lua raises an
    // error when a string is compared with a number. GROW returns 100000 lines of 12 characters,
    // 1.2 million in all. ARGS answers with the number of arguments it was called with, empty ones
    // included. The two assignments at the end run when the chunk itself is run, not when a
    // command is called.
    return R"(function GREETING(name, text)
    return "POP_TEXT\t" .. name .. "\t" .. text .. "\n" .. "WAIT_CLICK\t\n"
end
function SELF_LOOP() return "SELF_LOOP\n" end
function BROKEN() error("broken on purpose") end
function NUMBER() return 42 end
function EMPTY_LINES() return "\n\n" end
function ARGS(...) return "WAIT_TIME\t" .. select("#", ...) .. "\n" end
function FOREVER() while true do end end
function NEST(n)
    local k = tonumber(n)
    if k <= 1 then return "WAIT_TIME\t0\n" end
    return "NEST\t" .. (k - 1) .. "\n"
end
function GROW()
    local lines = {}
    for i = 1, 100000 do lines[i] = "WAIT_TIME\t0\n" end
    return table.concat(lines)
end
function TABLE() return {} end
createRootWindow = nil
string.rep = nil
)";
}

// The fixture script, one command a line; commands without arguments end their name with a tab.
inline std::string fixtureScript()
{
    // Here C++ makes the tabs, so the string already holds the separators. The first line is the
    // title and not a command. The picture popped with tag 1 is the one MOV_IMAGE and DEL_IMAGE
    // name later, and its path is relative to "skitevent/image/", where the fixture stores the
    // file. GREETING is the one command here that `packageScript` has a function for.
    return "sc001 test skit\n"
           "POP_IMAGE\tchara/guide.png\t1\t360\t200\t0\t0\n"
           "POP_TEXT\tGuide\tWelcome, {%PLAYER%}.\n"
           "SYNC_ACTION\t\n"
           "PLAY_SE\t100_001_00002\t1\tfalse\n"
           "MOV_IMAGE\t1\t500\t200\t300\n"
           "WAIT_TIME\t500\n"
           "GREETING\tGuide\tLet us go\n"
           "STOP_SE\t1\n"
           "DEL_IMAGE\t1\t0\n"
           "DEL_TEXT\t\n";
}

inline std::string pngFile(int width, int height)
{
    // Four bytes a pixel, all 255, give an opaque white picture; 64 by 128 takes 32768 bytes
    // before encoding.
    const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4), 255);
    const std::vector<std::uint8_t> png = engine::testing::encodePng(width, height, pixels);
    // Built from iterators because PNG data contains zero bytes, at which a C string would end.
    return std::string(png.begin(), png.end());
}

// Records the player's end callback.
class EndRecorder : public engine::Ref {
public:
    static EndRecorder* create() { return engine::finishCreate(new EndRecorder(), true); }
    void onEnd() { ++calls; }
    int calls = 0;

protected:
    EndRecorder() = default;
};

// The cast drops the recorder's type from the member pointer, so the result may only be called on
// an `EndRecorder`. `load` keeps to this by passing `m_pRecorder` along with it.
inline jqv::SkitEventPlayer::Callback endCallback()
{
    return static_cast<jqv::SkitEventPlayer::Callback>(&EndRecorder::onEnd);
}

} // namespace skittest

// The GUI toolkit, the resources of the test's own package (the conversion script and a picture),
// the player's layout, and a player on the window stack.
class SkitFixture : public GuiFixture {
protected:
    explicit SkitFixture(const std::string& layout = skittest::playerLayout(),
                         const std::vector<std::pair<std::string, std::string>>& extraFiles = {})
    {
        // The files go into the package before any manager starts, so everything is on disk by the
        // time the first resource is asked for.
        for (const auto& [path, content] : extraFiles) {
            m_contents.file(path, content);
        }
        m_contents.file(jqv::SkitCommandConverter::kScriptFile, skittest::packageScript())
            .file("skitevent/image/chara/guide.png", skittest::pngFile(64, 128))
            .file("skitevent/image/plate.png", skittest::pngFile(40, 40))
            .file("skitevent/image/next.png", skittest::pngFile(16, 16));
        m_contents.writeTo(m_package, "", "");
        engine::FileUtils::getInstance().setPackageRoot(m_package.path());
        jqv::ResourceManager::initialize();
        jqv::SoundManager::initialize();
        // The Lua engine is a singleton that outlives a test, and the package script overwrites
        // globals such as `createRootWindow`. Destroying it first gives each test a new state, on
        // which the GUI bindings are opened before the layout, which reads `jqv.gui`, is handed
        // over.
        engine::lua::LuaEngine::destroyInstance();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        // The script belongs to the converter class and not to an object, so it is reset here and
        // again in the destructor to keep one test's script from the next.
        jqv::SkitCommandConverter::setScript(nullptr);
        // Registers the layout from text under the player's own layout name, which must happen
        // before `openPlayer` creates the window.
        jqv::gui::WindowFactory::getInstance()->createWindowFromText(jqv::SkitEventPlayer::kLayoutFile,
                                                                     layout);
        m_pRoot = jqv::cc_make_shared(addRoot());
        jqv::gui::WindowManager::linkToRender(m_pRoot);
        m_pRecorder = skittest::EndRecorder::create();
    }

    ~SkitFixture() override
    {
        // Teardown runs from the user to the used: the fixture's hold on the player goes first,
        // then the windows, then the root they were drawn under, then the Lua engine, and the
        // managers last. The temporary directory is a member, so it is still there until this body
        // has finished.
        m_pPlayer = nullptr;
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::gui::WindowManager::unlinkToRender();
        m_pRoot->removeFromParent();
        jqv::gui::WindowFactory::terminate();
        jqv::SkitCommandConverter::setScript(nullptr);
        engine::lua::LuaEngine::destroyInstance();
        jqv::SoundManager::terminate();
        jqv::ResourceManager::terminate();
    }

    // A player on the window stack, running.
    jqv::SkitEventPlayer* openPlayer()
    {
        // The fixture shares ownership, so the returned raw pointer stays valid until the next
        // call replaces the player or the fixture goes.
        m_pPlayer = jqv::gui::WindowManager::createWindowDirect<jqv::SkitEventPlayer>();
        return m_pPlayer.get();
    }

    bool load(const std::string& script, const std::string& replacement = std::string(),
              const jqv::MultiID& music = jqv::MultiID())
    {
        return m_pPlayer->setSkitEvent(script, m_pRecorder.get(), skittest::endCallback(), replacement,
                                       music);
    }

    // Runs frames until `done` holds, letting the loader threads finish.
    bool settleUntil(const std::function<bool()>& done) { return harness().runUntil(done, 2000); }
    // A tap released on the button, then a frame unless told otherwise.
    void tap(jqv::gui::Button* pButton, bool runFrame = true)
    {
        // The event is handed straight to the button, not sent as a touch at a screen position.
        pButton->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside,
                                     jqv::gui::EventArgs::create(jqv::gui::kEvent_TouchUpInside));
        if (runFrame) {
            harness().step();
        }
    }
    void touchScreen() { tap(m_pPlayer->getUIParam().pTouchArea.get()); }
    void tapSkip() { tap(m_pPlayer->getUIParam().pSkipButton.get()); }
    // Runs no frame, so the caller can look at the player between the tap and the next step.
    void tapRepeat() { tap(m_pPlayer->getUIParam().pRepeatButton.get(), false); }
    int ended() const { return m_pRecorder->calls; }

    std::shared_ptr<jqv::SkitEventPlayer> m_pPlayer;
    engine::RefPtr<skittest::EndRecorder> m_pRecorder;

private:
    resourcetest::StorageContents m_contents;
    testkit::TemporaryDirectory m_package{"skit-resources"};
    std::shared_ptr<jqv::gui::Component> m_pRoot;
};
