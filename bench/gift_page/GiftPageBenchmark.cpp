// A gift box page answer of 20 gifts whose titles and messages hold 20, 200, 2,000 and 10,000
// characters drawn into the gift objects' fixed frames, against the same page with texts that fit.
#include "game/tests/resource/ResourceFixtures.h"

#include "base/object/CCMakeShared.h"
#include "gift/GiftPageWindow.h"
#include "gui/Gui.h"
#include "gui/lua/GuiLuaSupport.h"
#include "network/NetworkManager.h"
#include "network/ReceiveEventType.h"
#include "network/ReceivedTypeCodes.h"
#include "network/shop/GiftPage_Response.h"
#include "resource/ResourceManager.h"
#include "system/localize/LocalizeText.h"

#include "engine/files/FileUtils.h"
#include "engine/lua/LuaEngine.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/testing/PictureFiles.h"
#include "testing/files/SourcePath.h"
#include "testing/files/TemporaryDirectory.h"

#include "bench/support/SharedStage.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Times how long an open gift window takes to handle a page answer, depending on the length of the
// texts in it. The Stage writes the real layout scripts and small pictures to a temporary package,
// starts the resources, the toolkit and the texts on top of it, and puts one window on the scene.
// pageOf prepares a page before the timed loop, and deliver then wraps it in a new answer and
// dispatches it through the network event for gift pages, as often as the loop asks. A layout file
// that cannot be opened yields an empty string here, not an error.
std::string layout(const char* name)
{
    std::ifstream in(testkit::sourcePath(VARDEL_GIFT_LAYOUT_DIR) + "/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The 64 bytes are 4 x 4 pixels of four channels, all with the value 200.
std::string picture()
{
    const std::vector<std::uint8_t> bytes =
        engine::testing::encodePng(4, 4, std::vector<std::uint8_t>(64, 200));
    return std::string(bytes.begin(), bytes.end());
}

// The harness, the package with the gift layouts, the resources, the toolkit and one open gift box.
class Stage {
public:
    // The order counts: the files are written before the package root points to them, and the Lua
    // bindings are opened before the window is created from its layout scripts. The harness, as
    // the first member, already exists when this body runs.
    Stage()
    {
        resourcetest::StorageContents()
            .file("json_resource/gift_text.json", R"({"giftText": {"noPageInfo": "No page."}})")
            .file(jqv::GiftPageWindow::kLayoutPath, layout("gift_page.lua"))
            .file(jqv::GiftPageWindow::kGiftObjectPath, layout("gift_objC.lua"))
            .file("gui/gift/button.png", picture())
            .file("gui/gift/error.png", picture())
            .writeTo(m_package, "", "");
        engine::FileUtils::getInstance().setPackageRoot(m_package.path());
        jqv::ResourceManager::initialize();
        jqv::gui::initialize();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        jqv::LocalizeText::initialize({"./json_resource/gift_text.json"});
        m_pWindow = jqv::cc_make_shared(jqv::GiftPageWindow::create(engine::Rect(0, 0, 720, 1104)));
        m_harness.scene().addChild(m_pWindow.get());
    }
    // The window leaves the scene and is released while the texts and the harness still exist; the
    // package directory and the harness go after this body, in that order.
    ~Stage()
    {
        m_pWindow->removeFromParent();
        m_pWindow.reset();
        jqv::LocalizeText::terminate();
    }

    jqv::GiftPageWindow& window() { return *m_pWindow; }

private:
    engine::testing::Harness m_harness;
    testkit::TemporaryDirectory m_package{"bench-gift-package"};
    std::shared_ptr<jqv::GiftPageWindow> m_pWindow;
};

// The 20 gifts differ only in their UID, 0 to 19, and share one text as title and message. A
// length of 4 gives "mmmm". The page numbers and the gift count are set to agree with a single
// full page.
GmClProto::t_GiftPageInfo pageOf(std::size_t characters)
{
    GmClProto::t_GiftPageInfo page;
    const std::string text(characters, 'm');
    for (int i = 0; i < 20; ++i) {
        GmClProto::t_GiftInfo gift;
        gift.giftUID = GmClProto::t_GiftUID(0, i);
        gift.strTitle = text.c_str();
        gift.strMessage = text.c_str();
        gift.item.itemID = 1;
        gift.item.iCategory = 1;
        gift.item.iRarity = 1;
        gift.iExpireReceiveTime = 2000000000;
        page.arrGiftInfoList.add(gift);
    }
    page.iPageNo = 1;
    page.iPageNoMax = 1;
    page.iGiftNum = 20;
    return page;
}

// Each call copies the page into a new answer, so that copy is part of the time in both
// benchmarks.
void deliver(const GmClProto::t_GiftPageInfo& page)
{
    auto* pAnswer = jqv::GiftPage_Response::create();
    pAnswer->setTypeCode(jqv::kGiftPageTypeCode);
    pAnswer->giftPageInfo = page;
    jqv::NetworkManager::event[static_cast<std::size_t>(jqv::ReceiveEventType::C_GMCL_GIFT_PAGE_REQ_Response)]
        .dispatch(static_cast<jqv::NetworkObject*>(pAnswer));
}

// The floor: every title and message fits its frame ("Gift" is four characters).
void BM_GiftPageFitting(benchmark::State& state)
{
    benchsupport::SharedStage<Stage>::get();
    const GmClProto::t_GiftPageInfo page = pageOf(4);
    for (auto _ : state) {
        deliver(page);
    }
}
BENCHMARK(BM_GiftPageFitting)->Unit(benchmark::kMillisecond);

// With 10,000 characters a page carries 20 x 2 x 10,000 = 400,000 characters. The page is built
// outside the loop, so only its delivery is measured.
void BM_GiftPageLongTexts(benchmark::State& state)
{
    benchsupport::SharedStage<Stage>::get();
    const GmClProto::t_GiftPageInfo page = pageOf(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        deliver(page);
    }
}
BENCHMARK(BM_GiftPageLongTexts)->Arg(20)->Arg(200)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::runBenchmarks(argc, argv);
}
