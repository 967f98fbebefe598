// The character popup's detail answer into the open popup (the record read, the texts, the buttons'
// pictures and the face icon) against the floor of parsing the same body alone, with the sprites one
// answer sets on the buttons counted, and how many of those pictures were cached already.
#include "game/tests/resource/ResourceFixtures.h"

#include "base/object/CCMakeShared.h"
#include "character/OwnManager.h"
#include "community/CommunityJoin.h"
#include "gui/Button.h"
#include "gui/Gui.h"
#include "gui/Image.h"
#include "gui/lua/GuiLuaSupport.h"
#include "hud/port/CommunityJoinOpenInfo.h"
#include "resource/ResourceManager.h"
#include "system/localize/LocalizeText.h"

#include "base/json11/Json.h"
#include "engine/files/FileUtils.h"
#include "engine/lua/LuaEngine.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Scene.h"
#include "engine/testing/FakeTransport.h"
#include "engine/testing/Harness.h"
#include "engine/testing/PictureFiles.h"
#include "testing/files/SourcePath.h"
#include "testing/files/TemporaryDirectory.h"

#include "bench/support/SharedStage.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::uint64_t kOwnCUID = 0x0000000500000007ull;
// The character the popup is opened on, distinct from the player's own id. It appears in the
// answer as decimal text, 12884901897.
constexpr std::uint64_t kTarget = 0x0000000300000009ull;
// The order matters: buttonSprites returns its results in it, and the benchmark uses the same
// index to find a changed button again.
const char* const kButtons[] = {
    "btnFavoriteEntry", "btnFavoriteRemove", "btnFriendEntry", "btnFriendRemove",      "btnParty", "btnChat",
    "btnDetail",        "btnWarp",           "btnNGAppend",    "btnInviteToGroupChat", "btnClose"};

// Reads a layout file from the source tree whole. One that cannot be opened gives an empty string,
// with no error raised here.
std::string fixture(const std::string& name)
{
    std::ifstream in(testkit::sourcePath(VARDEL_COMMUNITY_LAYOUT_DIR) + "/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string picture()
{
    // Four bytes for each of the 8 by 8 pixels make the 256 bytes, all set to 200.
    const std::vector<std::uint8_t> bytes =
        engine::testing::encodePng(8, 8, std::vector<std::uint8_t>(256, 200));
    return std::string(bytes.begin(), bytes.end());
}

std::string detailAnswer()
{
    // The same id serves as target, character and party leader, so the answer describes the
    // character the popup was opened for.
    const std::string id = std::to_string(kTarget);
    return R"({"header":{"target":")" + id + R"(","owner":"1"},"body":{"detail":{"cuid":")" + id +
           R"(","level":45,"job":3,"name":"Mio","hunterrank":9,"rank":0,"profile":"hello there",)"
           R"("system_number":1,"playercode":123456789,"party":{"skill":"Guard","leader_cuid":")" +
           id +
           R"(","uid":"77","size":2},"status":{"overall":1234,"hp":1,"atk":2,"def":3,"hit":4,"avoid":5,)"
           R"("critical":6,"magic_atk":7,"magic_def":8,"fire_atk":9,"water_atk":10,"wind_atk":11,"earth_atk":12,)"
           R"("light_atk":13,"dark_atk":14}},"extra":{"clan_name":"Clan","friend":{"favorite":1},"quest":[]}}})";
}

// Members are destroyed in reverse order, so the harness, built first, outlives both the package
// directory and the popup reference.
struct Popup {
    engine::testing::Harness harness;
    testkit::TemporaryDirectory package{"bench-community-popup"};
    engine::RefPtr<jqv::CommunityJoin> pPopup;

    Popup()
    {
        // Replaced before the popup exists, so requests it sends through this client meet the fake
        // transport and not the network.
        engine::net::HttpClient::getInstance()->setTransport(
            std::make_unique<engine::testing::FakeTransport>());
        resourcetest::StorageContents contents;
        contents
            .file("json_resource/community_texts.json", R"({"not_quest_accept":"none","not_clan":"none"})")
            .file(jqv::CommunityJoin::kLayoutPath, fixture("guiCommunityJoin.lua"))
            .file("gui/community/detail/frame.png", picture());
        // Kinds 0 to 10 each get a normal and a cover picture, 22 files in all. The names come
        // from btnBaseName, so they follow the popup's own naming; a new kind needs this bound
        // raised.
        for (int kind = 0; kind <= 10; ++kind) {
            const std::string base =
                jqv::CommunityJoin::btnBaseName(static_cast<jqv::CommunityJoin::BtnKind>(kind));
            contents.file(base + ".png", picture()).file(base + "_cover.png", picture());
        }
        // The files have to be on disk before the package root points at them and the managers
        // below start reading.
        contents.writeTo(package, "", "");
        engine::FileUtils::getInstance().setPackageRoot(package.path());
        jqv::ResourceManager::initialize();
        jqv::gui::initialize();
        // The layout is a Lua file, so the gui bindings are opened in the Lua state before the
        // popup is created.
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        jqv::LocalizeText::initialize({"./json_resource/community_texts.json"});
        jqv::OwnManager::initialize();
        // The instance is fetched only after initialize, and the login id is set before the popup
        // is created.
        jqv::OwnManager::getInstance()->setLoginCUID(kOwnCUID);
        pPopup = jqv::CommunityJoin::create(engine::Rect(0.0f, 0.0f, 720.0f, 1104.0f),
                                            jqv::CommunityJoinOpenInfo::create(0, kTarget));
        harness.scene().addChild(pPopup.get());
        // Lets the scene run three steps with the popup attached, so this start-up work stays
        // outside the timed loop.
        harness.step(3);
    }
    ~Popup()
    {
        // The popup leaves the scene and its reference is dropped here, before the managers end.
        // Left to the member's own destruction, the release would come after both terminate calls.
        pPopup->removeFromParent();
        pPopup = nullptr;
        jqv::OwnManager::terminate();
        jqv::LocalizeText::terminate();
    }

    // Gives one entry per name in kButtons, null where the button or its image is not found, so
    // two results can be compared index by index. The pointers are borrowed and keep no sprite
    // alive.
    std::vector<jqv::Sprite*> buttonSprites() const
    {
        std::vector<jqv::Sprite*> sprites;
        for (const char* pName : kButtons) {
            auto* pButton = pPopup->getRoot()->findChildComponentByName<jqv::gui::Button>(pName);
            auto* pImage = pButton ? dynamic_cast<jqv::gui::Image*>(pButton->getNormalComponent()) : nullptr;
            sprites.push_back(pImage ? pImage->getSprite() : nullptr);
        }
        return sprites;
    }
};

void BM_PopupDetailParseFloor(benchmark::State& state)
{
    const std::string body = detailAnswer();
    for (auto _ : state) {
        std::string error;
        benchmark::DoNotOptimize(json11::Json::parse(body, error));
    }
}

void BM_PopupDetailAnswer(benchmark::State& state)
{
    // Made once: the benchmark runs its function several times, and the resources stay initialised.
    Popup& popup = benchsupport::SharedStage<Popup>::get();
    const std::string body = detailAnswer();
    for (auto _ : state) {
        // Hands the body straight to the callback with status 200, so no transport is part of the
        // timing.
        popup.pPopup->callbackCharDetail(200, body);
    }
    // One more answer, counted: every button picture replaced is a sprite made for it.
    const std::vector<jqv::Sprite*> before = popup.buttonSprites();
    // This answer comes after the timed loop, so walking the buttons before and after it costs the
    // measurement nothing.
    popup.pPopup->callbackCharDetail(200, body);
    const std::vector<jqv::Sprite*> after = popup.buttonSprites();
    int created = 0;
    int cached = 0;
    for (std::size_t index = 0; index < before.size(); ++index) {
        // Pointers from the earlier list are only compared, as the answer may have released those
        // sprites.
        if (after[index] != before[index]) {
            ++created;
            auto* pButton =
                popup.pPopup->getRoot()->findChildComponentByName<jqv::gui::Button>(kButtons[index]);
            auto* pImage = dynamic_cast<jqv::gui::Image*>(pButton->getNormalComponent());
            // The condition covers both tests, so a button without an image adds 0. Only replaced
            // pictures get here, so the count cannot exceed created: four replaced with three in
            // the cache report 4 and 3. The cache is asked after the answer has been handled.
            cached += pImage && jqv::ResourceManager::isCached(pImage->getResourcePath()) ? 1 : 0;
        }
    }
    state.counters["sprites_per_answer"] = created;
    state.counters["cached_pictures"] = cached;
    // Reports 1 when the popup holds its detail after the answers, which shows that the timed
    // calls were accepted and not turned away early.
    state.counters["detail_loaded"] = popup.pPopup->isDetailLoaded() ? 1 : 0;
}

BENCHMARK(BM_PopupDetailParseFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PopupDetailAnswer)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::runBenchmarks(argc, argv);
}
