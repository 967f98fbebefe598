/*
 * Gives the entrance's widgets what they need on top of the HUD fixture: packaged files, local
 * storage, a stubbed Java browser call, texts and a host entry. The constructor sets up the
 * process-wide services and the destructor takes them down, while startEntrance() does the rest.
 * Omissions, overrides and the terms address are therefore set before startEntrance() is called.
 * It fills the package first, then starts the HUD, and loads the texts and the host entry last.
 * After that runUntil() drives the frames, and openedPages() and commonFile() read back what
 * happened.
 */
#pragma once

#include "../hud/NotifyFixture.h"

#include "flash/engine/FlashEngine.h"
#include "flash/renderer/FlashRenderer.h"
#include "game/testing/flash/FlashDocumentFixtures.h"
#include "game/testing/platform/ScopedApplication.h"
#include "network/hostentry/HostEntry.h"
#include "system/localize/LocalizeText.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include "testing/files/SourcePath.h"
#include "testing/files/TemporaryDirectory.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The entrance's pictures, animations, texts and fixture layouts in the package, over the HUD and its
// pop-ups, with local storage in a data directory of the test's own, a store version and a host
// entry with a terms page; the browser opens nothing and records what it is asked to open.
class EntranceFixture : public NotifyFixture {
protected:
    static constexpr int kTimeScale = 30;
    static constexpr const char* kTermsUrl = "https://127.0.0.1/web/terms";
    // The one packaged micro-bin pack of the file list.
    static constexpr const char* kPack = "entrance/title.mbn";

    EntranceFixture()
    {
        // The stub keeps the first argument of each call in m_opened and answers true, so the
        // caller sees a page that opened.
        m_application.java().define("com/tornav/jqv/nativebrowser/NativeBrowser", "open",
                                    "(Ljava/lang/String;)Z",
                                    [this](const std::vector<standin::JValue>& arguments) {
                                        m_opened.push_back(arguments.at(0).asString());
                                        return standin::JValue::boolean(true);
                                    });
        // The storage is pointed at the temporary directory before it is initialized, so whatever
        // it saves stays inside this test's own data.
        jqv::LocalStorageUserAccessor::configure(m_data.path(), "1");
        jqv::LocalStorageUserAccessor::initialize();
        jqv::flash::Engine::initialize();
    }

    // This body runs before the members and the base fixture are destroyed, so the data directory
    // and the application still exist while the services end.
    ~EntranceFixture() override
    {
        jqv::HostEntry::clear();
        jqv::LocalizeText::terminate();
        jqv::LocalStorageUserAccessor::clear();
        jqv::flash::Engine::terminate();
        jqv::FlashRenderer::terminate();
    }

    // The package with every picture, animation, text and layout the widgets use, the layouts named
    // in `layouts` replaced by their named variants; then the HUD.
    void startEntrance(const std::vector<std::pair<std::string, std::string>>& layouts = {})
    {
        // The package is filled completely before start(); files queued by omitFile() or
        // overrideFile() after this point have no effect.
        addPictures();
        addAnimations();
        const std::vector<std::pair<std::string, std::string>> standard = {
            {"gui/title/login_auth.lua", "login_auth"},
            {"gui/title/login_acceptUserPolicy.lua", "login_acceptUserPolicy"},
            {"gui/title/download_option.lua", "download_option"}};
        for (const auto& [path, name] : standard) {
            // The standard layout stands unless a pair in `layouts` names its path. The search
            // does not stop at the first match, so the last of several pairs for one path wins. A
            // path outside the three standard ones is ignored here; overrideFile() serves for
            // those.
            std::string chosen = name;
            for (const auto& [replaced, variant] : layouts) {
                if (replaced == path) {
                    chosen = variant;
                }
            }
            package().file(path, layoutText(chosen));
        }
        // Written after the pictures, animations and layouts, so that an override of the same path
        // is the later one. The pack and the login texts below are written after the overrides.
        for (const auto& [path, content] : m_overrides) {
            package().file(path, content);
        }
        package().pack(kPack, {{"member.txt", "packed"}});
        package().file("json_resource/login_auth_text.json",
                       R"({"guest_login_confirm_message": "Play as a guest?"})");
        start();
        jqv::LocalizeText::initialize({"./json_resource/login_auth_text.json"});
        // The terms address is pasted into the JSON unescaped, so it must hold no quote or
        // backslash. The world's name has to match the "w1" given to the load below, which picks
        // the world by it.
        const std::string document = R"({"cusapi_state":"running","world":[{"name":"w1","worldnumber":[1],
            "webview":[{"name":"terms","url":")" +
                                     m_termsUrl + R"("}],"gameserver":[{"ip":"127.0.0.1","port":1}]}]})";
        jqv::HostEntry::loadHostEntryFromText(document, "w1");
    }

    static std::string layoutText(const std::string& name)
    {
        // A layout that cannot be opened raises nothing here: the stream yields no characters and
        // the result is an empty string.
        std::ifstream in(testkit::sourcePath(VARDEL_ENTRANCE_LAYOUT_DIR) + "/" + name + ".lua");
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // An animation of `ticks` ticks at kTimeScale whose second frame carries `label` when given.
    static std::string animation(int ticks, const std::string& label = "", int labelTick = 0,
                                 int timeScale = kTimeScale)
    {
        // Without a label one static frame spans all ticks. With one, the ticks are split at
        // labelTick: animation(60, "[loopFrame]", 15) gives a frame at 0 lasting 15 ticks and a
        // labelled frame at 15 lasting the other 45. A labelTick between 1 and ticks - 1 keeps
        // both lengths positive.
        qxan::data::Document document = testkit::flashDocument(100, 100, timeScale);
        qxan::data::Layer& layer = testkit::addLayer(*document.mutable_movieclip(), "a", ticks);
        if (label.empty()) {
            testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, 0, ticks, timeScale);
        } else {
            testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, 0, labelTick, timeScale);
            testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, labelTick, ticks - labelTick, timeScale)
                .set_label(label);
        }
        // The bytes go into the string by range, so zero bytes inside the serialized document are
        // kept.
        const std::vector<unsigned char> bytes = testkit::serialize(document);
        return std::string(bytes.begin(), bytes.end());
    }

    // Runs frames until `done` holds, at most `seconds` of the manual clock, pausing between frames so
    // that the loader thread's answers can arrive.
    bool runUntil(const std::function<bool()>& done, double seconds = 5.0)
    {
        // The limit is counted in frames at 60 to the second, so the default 5.0 allows 300
        // frames; a fraction of a frame is cut off.
        return harness().runUntil(done, static_cast<int>(seconds * 60));
    }

    // The address is copied into the host entry by startEntrance(), so a later call changes
    // nothing in the entry already loaded.
    void setTermsUrl(const std::string& url) { m_termsUrl = url; }
    // A standard file left out of the package.
    void omitFile(const std::string& path) { m_omitted.push_back(path); }
    // A file that replaces the standard one of the same path.
    void overrideFile(const std::string& path, const std::string& content)
    {
        // Entries are kept in call order, duplicates included, and written in that order.
        m_overrides.emplace_back(path, content);
    }
    const std::vector<std::string>& openedPages() const { return m_opened; }
    const std::string& dataPath() const { return m_data.path(); }
    // Reads the category's file straight from the disk rather than through the storage's accessor.
    // A category with no file gives an empty string.
    std::string commonFile(int category) const
    {
        std::ifstream in(m_data.path() + "/user/common/category" + std::to_string(category) + ".json");
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Built before the constructor's body, which needs its Java side to define the browser stub.
    testkit::ScopedApplication m_application{storeValues()};

private:
    // Static because it runs while m_application is being initialized, before the private members
    // below exist.
    static testkit::ScopedApplication::Values storeValues()
    {
        testkit::ScopedApplication::Values values;
        values.storeVersion = "2.5.0";
        return values;
    }

    // Only files that pass through here can be omitted. The layouts, the patch characters, the
    // overrides and the login texts go to the package directly, so omitFile() does not reach them.
    void add(const std::string& path, const std::string& content)
    {
        if (std::find(m_omitted.begin(), m_omitted.end(), path) == m_omitted.end()) {
            package().file(path, content);
        }
    }

    void addPictures()
    {
        const engine::Color4B grey(128, 128, 128, 255);
        const std::pair<const char*, engine::Color4B> pictures[] = {
            {"gui/test/button.png", engine::Color4B(60, 140, 200, 255)},
            {"gui/test/tick.png", engine::Color4B(60, 200, 60, 255)},
            {"gui/test/box.png", engine::Color4B(200, 200, 200, 255)},
            {"gui/title/title_gauge_expbar_move.png", engine::Color4B(240, 200, 40, 255)},
            {"gui/title/image9Slice/title_gauge01.png", engine::Color4B(40, 40, 40, 255)},
            {"gui/title/image9Slice/title_gauge02.png", engine::Color4B(200, 200, 220, 120)},
            {"gui/title/image9Slice/title_version_base.png", engine::Color4B(20, 20, 60, 200)},
            {"gui/title/takeover01_02.png", engine::Color4B(200, 80, 80, 255)},
            {"gui/title/takeover01_02_cover.png", engine::Color4B(230, 120, 120, 255)},
            {"gui/title/takeover03.png", engine::Color4B(80, 200, 80, 255)},
            {"gui/title/takeover03_cover.png", engine::Color4B(40, 100, 40, 255)},
            {"gui/title/takeover03_button01_off.png", grey},
            {"gui/title/takeover03_button01_on.png", engine::Color4B(250, 250, 100, 255)},
            {"gui/title/takeover03_button02_off.png", grey},
            {"gui/title/takeover03_button02_on.png", engine::Color4B(250, 150, 100, 255)},
            {"gui/title/image9Slice/title_base.png", engine::Color4B(30, 30, 70, 230)},
            {"gui/title/title_base01.png", engine::Color4B(90, 90, 150, 255)},
            {"gui/title/title_pach02.png", engine::Color4B(250, 250, 250, 255)},
            {"gui/title/image9Slice/title_base_02.png", engine::Color4B(60, 60, 110, 230)},
            {"gui/title/title01_button01.png", engine::Color4B(200, 60, 60, 255)},
            {"gui/title/title01_button02.png", engine::Color4B(60, 200, 60, 255)},
        };
        for (const auto& [path, colour] : pictures) {
            add(path, png(40, 20, colour));
        }
        // The font pictures are numbered with two digits, title_font01.png to title_font10.png,
        // each in its own colour.
        for (int font = 1; font <= 10; ++font) {
            char path[64];
            std::snprintf(path, sizeof path, "gui/title/title_font%02d.png", font);
            // Red rises by 25 a picture and blue falls by as much: picture 1 has 25 and 230,
            // picture 10 has 250 and 5. Ten is the last that fits, as an eleventh would give 275
            // and wrap in eight bits.
            const auto shade = static_cast<std::uint8_t>(font * 25);
            add(path, png(200, 30, engine::Color4B(shade, 255, static_cast<std::uint8_t>(255 - shade), 255)));
        }
    }

    void addAnimations()
    {
        for (const char* layer : {"bg_a", "bg_b", "bg_c", "bg_d", "bg_e", "bg"}) {
            const std::string path = std::string("gui/title/effect/") + layer + ".qxan";
            add(path, animation(kTimeScale));
        }
        // Each character has a short animation of 60 ticks with its loop label at tick 15, and a
        // long unlabelled one of 1200 ticks.
        for (const char* character : {"kpo", "mdr"}) {
            const std::string base = std::string("gui/title/patchCharacter/") + character + "_000_000_00";
            package().file(base + "0_m.qxan", animation(60, "[loopFrame]", 15));
            package().file(base + "1_m.qxan", animation(1200));
        }
    }

    // The directory belongs to this fixture, so each test starts with storage of its own.
    testkit::TemporaryDirectory m_data{"game-entrance-data"};
    std::string m_termsUrl = kTermsUrl;
    std::vector<std::string> m_opened;
    std::vector<std::pair<std::string, std::string>> m_overrides;
    std::vector<std::string> m_omitted;
};
