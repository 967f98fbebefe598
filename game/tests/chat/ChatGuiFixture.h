#pragma once

#include "../gui/PictureFixture.h"

#include "base/object/CCMakeShared.h"
#include "base/time/GameTimer.h"
#include "character/OwnManager.h"
#include "gui/ActionFactory.h"
#include "gui/PopUpDownEventActionSpawner.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "gui/lua/GuiLuaSupport.h"
#include "system/localize/LocalizeText.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "engine/lua/LuaEngine.h"
#include "game/testing/gui/LayoutWithout.h"
#include "standin/java/FakeJavaCaller.h"
#include "standin/java/JavaCallers.h"
#include "testing/files/SourcePath.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

// The chat's views and windows over the test's own layouts and pictures: the own character is 101,
// the server clock is 1700000000 (TZ is UTC), and texts measure 12 points a character and 28 a
// line, wrapped at the width limit.
class ChatGuiFixture : public PictureFixture {
protected:
    static constexpr std::uint64_t kOwn = 101;
    static constexpr std::int64_t kNow = 1700000000;
    static constexpr int kCharWidth = 12;
    static constexpr int kLineHeight = 28;

    ChatGuiFixture()
    {
        setenv("TZ", "UTC", 1);
        tzset();
        standin::JavaCallers::install(m_pJava);
        m_pJava->define("com/tornav/jqv/FontUtility", "MeasureText",
                        "(Ljava/lang/String;Ljava/lang/String;III)I", [this](const auto& arguments) {
                            ++m_measureCalls;
                            m_limitedMeasureCalls += arguments[3].asInt() > 0 ? 1 : 0;
                            return standin::JValue::integer(
                                measure(arguments[0].asString(), arguments[3].asInt()));
                        });
        jqv::GameTimer::initialize();
        jqv::GameTimer::sync(kNow, 0);
        jqv::OwnManager::initialize();
        jqv::OwnManager::getInstance()->setLoginCUID(kOwn);
    }

    ~ChatGuiFixture() override
    {
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::gui::WindowManager::unlinkToRender();
        if (m_pRoot) {
            m_pRoot->removeFromParent();
        }
        jqv::LocalizeText::terminate();
        jqv::gui::WindowFactory::terminate();
        engine::lua::LuaEngine::destroyInstance();
        jqv::OwnManager::terminate();
        jqv::GameTimer::terminate();
        standin::JavaCallers::install(nullptr);
    }

    static std::string layout(const std::string& name)
    {
        std::ifstream in(testkit::sourcePath(VARDEL_CHAT_LAYOUT_DIR) + "/" + name);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The fixture layout with every description named `part` left out; the whole layout when empty.
    static std::string layoutWithout(const std::string& name, const std::string& part)
    {
        return part.empty() ? layout(name) : testkit::layoutWithout(layout(name), part);
    }

    // Starts the toolkit over the package with the chat texts.
    void start(resourcetest::StorageContents package)
    {
        package.file("json_resource/chat_text.json",
                     R"({"chatText": {"direct_chat_target_name_prefix": "To "},
            "directchatlist_tipsmessage": {"nothit_type_change": "No one yet", "request_error": "Try again"}})");
        startWith(package);
        engine::lua::LuaEngine::destroyInstance();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        jqv::LocalizeText::initialize({"./json_resource/chat_text.json"});
        m_pRoot = jqv::cc_make_shared(addRoot());
        jqv::gui::WindowManager::linkToRender(m_pRoot);
    }

    static std::string white(int width, int height)
    {
        return png(width, height, engine::Color4B(255, 255, 255, 255));
    }

    // The packed answer of the platform's measurer.
    static std::int32_t measure(const std::string& text, int widthLimit)
    {
        const int count = static_cast<int>(text.size());
        int width = count * kCharWidth;
        int lines = 1;
        if (widthLimit > 0 && width > widthLimit) {
            const int perLine = std::max(widthLimit / kCharWidth, 1);
            lines = (count + perLine - 1) / perLine;
            width = perLine * kCharWidth;
        }
        return static_cast<std::int32_t>((width << 16) | (lines * kLineHeight));
    }

    std::shared_ptr<standin::FakeJavaCaller> m_pJava = std::make_shared<standin::FakeJavaCaller>();
    int m_measureCalls = 0;
    // The measures within a width limit: the row sizes, not the rows' one-line texts.
    int m_limitedMeasureCalls = 0;
    std::shared_ptr<jqv::gui::Component> m_pRoot;
};
