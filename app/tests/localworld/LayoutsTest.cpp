/*
 * Checks the world's packaged layouts from two sides. One suite packages the layouts alone, lets
 * the intent maker load their Lua module and calls its global md5 through the C API. The other
 * packages them with the pictures, builds the field's footer and measures where the chat
 * placeholder falls. The first suite works on the shared Lua engine, so its teardown has to clear
 * that state.
 */
#include "localworld/Layouts.h"

#include "WorldWindowsFixture.h"

#include "localworld/Pictures.h"

#include "game/tests/resource/ResourceManagerFixture.h"

#include "gui/Component.h"
#include "gui/LabelTTF.h"
#include "gui/TextInput.h"
#include "platform/android/intent/IntentMaker.h"

#include "engine/base/RefPtr.h"
#include "engine/lua/LuaEngine.h"
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

#include <lua.hpp>

#include <string>

namespace {

using localworldtest::boxIn;
using localworldtest::expectInside;

class LocalWorldLayoutsTest : public resourcetest::ResourceManagerFixture {
protected:
    // Both singletons are reached through static calls and would otherwise outlast the test. This
    // body runs before the base fixture's destructor, and the maker goes before the engine that
    // runs its module.
    ~LocalWorldLayoutsTest() override
    {
        jqv::IntentMaker::terminate();
        engine::lua::LuaEngine::destroyInstance();
    }

    // A name not yet set pushes nil, which reads as false. The pop keeps the stack level, as the
    // test polls this repeatedly.
    static bool isGlobalFunction(const char* name)
    {
        lua_State* pState = engine::lua::LuaEngine::getInstance()->state();
        lua_getglobal(pState, name);
        const bool found = lua_isfunction(pState, -1);
        lua_pop(pState, 1);
        return found;
    }

    // A failed call returns "error: " and Lua's message, which can equal no hex digest, so the
    // comparison fails and shows the cause.
    static std::string md5(const std::string& text)
    {
        lua_State* pState = engine::lua::LuaEngine::getInstance()->state();
        lua_getglobal(pState, "md5");
        lua_pushlstring(pState, text.data(), text.size());
        if (lua_pcall(pState, 1, 1, 0) != 0) {
            const std::string error = lua_tostring(pState, -1);
            lua_pop(pState, 1);
            return "error: " + error;
        }
        // Copied before the pop, after which Lua may collect the string.
        std::string digest = lua_tostring(pState, -1);
        lua_pop(pState, 1);
        return digest;
    }
};

// The intent maker loads the world's shared module at start-up; its digests are MD5's, also across
// a block's edge and for several blocks.
TEST_F(LocalWorldLayoutsTest, TheLaunchScriptsModuleDigestsAsMd5)
{
    startWith(localworldtest::packageOf(vardel::localworld::layouts()));
    jqv::IntentMaker::initialize();
    ASSERT_TRUE(m_harness.runUntil([] { return isGlobalFunction("md5"); }, 2000));

    // MD5 pads with at least one byte and an eight-byte length: 56 + 9 = 65 passes the 64-byte
    // block, so a second is needed. 130 bytes fill two blocks and leave 2 for a third.
    const std::pair<std::string, std::string> digests[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
        {std::string(130, 'x'), "cfc92f41305ca00c9f9584bf67ae1b54"},
    };
    for (const auto& [text, digest] : digests) {
        EXPECT_EQ(md5(text), digest) << text.size();
    }
}

// The world's layouts built by the window factory over the world's pictures, as the windows build them.
class LocalWorldLayoutPicturesTest : public localworldtest::WorldWindowsFixture {
protected:
    void SetUp() override { startWindows({vardel::localworld::pictures(), vardel::localworld::layouts()}); }
};

// The field's chat line: the words the field writes into the empty input lie inside the input's frame.
TEST_F(LocalWorldLayoutPicturesTest, TheChatPlaceholderLiesInsideTheChatLinesFrame)
{
    const engine::RefPtr<jqv::gui::Component> pFooter = build("gui/HUD/field_hud_footer.lua");
    ASSERT_TRUE(pFooter);
    auto* pInput = pFooter->findChildComponentByName<jqv::gui::TextInput>("input");
    auto* pFrame = pFooter->findChildComponentByName<jqv::gui::Component>("chatinput");
    ASSERT_NE(pInput, nullptr);
    ASSERT_NE(pFrame, nullptr);
    pInput->setPlaceholder("Tap here to chat");
    scene().addChild(pFooter.get());
    harness().step();

    const engine::Rect frame = boxIn(*pFooter, *pFrame);
    const engine::Rect words = boxIn(*pFooter, *pInput->getPlaceholderLabel());
    // A box without width could also lie centred inside the frame, so the words must have some.
    EXPECT_GT(words.size.width, 0.0f);
    expectInside(words, frame);
    EXPECT_NEAR(words.getMidX(), frame.getMidX(), 1.0f) << "centred";
    EXPECT_EQ(boxIn(*pFooter, *pInput), frame) << "taps anywhere on the frame";
    scene().removeChild(pFooter.get());
}

} // namespace
