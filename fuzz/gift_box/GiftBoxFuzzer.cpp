// Hands the gift box page answers, accept and sale answers of any shape (0 to 20 gifts, any page
// numbers, money at and past the cap, long and malformed texts) interleaved with the player's taps,
// page moves, sorts and frames. The selection never carries the money past the cap, and every
// selected gift shows the mark the selection's predicates give.
#include "../support/ScriptGarbage.h"
#include "game/tests/resource/ResourceFixtures.h"

#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "character/OwnManager.h"
#include "gift/GiftPageWindow.h"
#include "gift/GiftRecord.h"
#include "gift/PagerCount.h"
#include "gui/EventArgs.h"
#include "gui/Gui.h"
#include "gui/lua/GuiLuaSupport.h"
#include "network/NetworkManager.h"
#include "network/ReceiveEventType.h"
#include "network/ReceivedTypeCodes.h"
#include "network/shop/GiftMultipleAcceptResult_Response.h"
#include "network/shop/GiftPage_Response.h"
#include "quest/port/ItemModelPort.h"
#include "resource/ResourceManager.h"
#include "system/localize/LocalizeText.h"

#include "protocol/login_social_field/t_ObjectParamOne.h"

#include "engine/files/FileUtils.h"
#include "engine/log/Log.h"
#include "engine/lua/LuaEngine.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/testing/PictureFiles.h"
#include "testing/files/SourcePath.h"
#include "testing/files/TemporaryDirectory.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

const engine::Rect kRect(0.0f, 0.0f, 720.0f, 1104.0f);
// Edge amounts that a single script byte can pick: Script::number() takes a byte below 0x80 modulo
// the nine entries, so byte 5 gives 2000 and byte 7 the largest int.
const int kNumbers[] = {
    0, 1, -1, 2, 40, 2000, 10000000, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
// Of these only 3 counts as a fusion grow material in MaterialItems, so both answers of that port
// are met.
const int kCategories[] = {1, 3, 10005, 0};

// Reads the shipped layout from the source tree, so the window is built from the real one. A file
// that cannot be opened gives an empty string, not an error.
std::string layout(const char* name)
{
    std::ifstream in(testkit::sourcePath(VARDEL_GIFT_LAYOUT_DIR) + "/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string picture()
{
    // 64 bytes are 4 by 4 pixels at four bytes each; the size has to follow if the picture's sides
    // change.
    const std::vector<std::uint8_t> bytes =
        engine::testing::encodePng(4, 4, std::vector<std::uint8_t>(64, 200));
    return std::string(bytes.begin(), bytes.end());
}

class MaterialItems : public jqv::ItemModelPort {
public:
    jqv::InventoryCount countInventory() const override { return count; }
    bool isFusionMaterialGrow(int category) const override { return category == 3; }
    std::string generatePathFromItemCategory(int) const override { return {}; }
    // Stays with the port for the whole run, so each input sets it again before its window is
    // created.
    jqv::InventoryCount count{10, 100};
};

struct World {
    engine::testing::Harness harness;
    testkit::TemporaryDirectory package{"fuzz-gift-package"};
    // Not owned: the port registry takes the object over, and this pointer only lets each input
    // change the count.
    MaterialItems* pItems = nullptr;

    // The files are written before the package root is set and the resource manager starts, and
    // the texts are initialized after both because their JSON lies in that package.
    World()
    {
        // The refused answers' lines would pile up in the harness for the whole run.
        engine::setLogSink([](const std::string&) {});
        resourcetest::StorageContents()
            .file("json_resource/gift_text.json", R"({"giftText": {"noPageInfo": "No page."},
                "giftSortType": {"record_1": {"sortTypeID": 1, "lineName": "a"},
                                 "record_2": {"sortTypeID": 2, "lineName": "b"}}})")
            .file(jqv::GiftPageWindow::kLayoutPath, layout("gift_page.lua"))
            .file(jqv::GiftPageWindow::kGiftObjectPath, layout("gift_objC.lua"))
            .file("gui/gift/button.png", picture())
            .file("gui/gift/error.png", picture())
            .writeTo(package, "", "");
        engine::FileUtils::getInstance().setPackageRoot(package.path());
        jqv::ResourceManager::initialize();
        jqv::gui::initialize();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        jqv::LocalizeText::initialize({"./json_resource/gift_text.json"});
        jqv::OwnManager::initialize();
        auto pModel = std::make_unique<MaterialItems>();
        // Taken before the move below, which leaves pModel null.
        pItems = pModel.get();
        jqv::FeaturePorts::install<jqv::ItemModelPort>(std::move(pModel));
        // The own character goes before the port registry it reaches while it is destroyed.
        std::atexit([] { jqv::OwnManager::terminate(); });
    }
};

World& world()
{
    // Built by the first input and never deleted, so no destructor runs at exit; the atexit
    // handlers take down the parts that need an order.
    static World* const s_pWorld = new World();
    return *s_pWorld;
}

// Reads the input as a stream of choices. It does not own the bytes, so the input must outlive it.
class Script {
public:
    Script(const std::uint8_t* pData, std::size_t size) : m_pData(pData), m_size(size) {}
    bool atEnd() const { return m_size == 0; }
    std::uint8_t byte()
    {
        // An exhausted script reads as zeros, so a structure cut off halfway still completes: its
        // remaining texts are empty and its remaining numbers are 0.
        if (m_size == 0) {
            return 0;
        }
        --m_size;
        return *m_pData++;
    }
    // A first byte with the top bit set means the next four bytes are the value, high byte first:
    // 80 00 00 00 28 gives 40. Other first bytes pick from kNumbers.
    int number()
    {
        const std::uint8_t choice = byte();
        if (choice & 0x80) {
            std::uint32_t value = 0;
            for (int i = 0; i < 4; ++i) {
                value = value << 8 | byte();
            }
            // Values above the int range turn negative: four bytes of FF give -1.
            return static_cast<int>(value);
        }
        return kNumbers[choice % (sizeof(kNumbers) / sizeof(kNumbers[0]))];
    }
    // Two input bytes make a text of up to 255 * 40 = 10200 bytes, so small inputs reach long
    // texts. An odd seed gives rising byte values that wrap around and are mostly not valid UTF-8;
    // an even one repeats 'm'.
    std::string text()
    {
        const std::size_t length = static_cast<std::size_t>(byte()) * 40;
        std::string value;
        const std::uint8_t seed = byte();
        for (std::size_t i = 0; i < length; ++i) {
            value += static_cast<char>(seed & 1 ? seed + i : 'm');
        }
        return value;
    }

private:
    const std::uint8_t* m_pData;
    std::size_t m_size;
};

GmClProto::t_GiftPageInfo pageOf(Script& script)
{
    GmClProto::t_GiftPageInfo page;
    const int count = script.byte() % 21;
    for (int i = 0; i < count; ++i) {
        GmClProto::t_GiftInfo gift;
        // Unique within a page, but every page counts from 0 again, so a later page brings back
        // the same identifiers.
        gift.giftUID = GmClProto::t_GiftUID(0, i);
        // c_str() ends the text at its first zero byte: seed 65 with 200 bytes wraps to zero at
        // index 191, so 191 characters arrive.
        gift.strTitle = script.text().c_str();
        gift.strMessage = script.text().c_str();
        // Values 2 and 3 both make an item, so a gift holds money, gems or an item, never two of
        // them.
        switch (script.byte() % 4) {
        case 0:
            gift.iMoney = script.number();
            break;
        case 1:
            gift.iGem = script.number();
            break;
        default:
            gift.item.itemID = 1;
            gift.item.iCategory = kCategories[script.byte() % 4];
            gift.item.iRarity = script.number();
            gift.item.ulNpcShopBuy = static_cast<unsigned>(script.number());
            break;
        }
        gift.iExpireReceiveTime = script.number();
        page.arrGiftInfoList.add(gift);
    }
    // Both page numbers are free of each other and of the gift count, so the current page can be
    // negative or beyond the last.
    page.iPageNo = script.number();
    page.iPageNoMax = script.number();
    page.iGiftNum = count;
    return page;
}

// Raises the event directly on the network manager's table, so an answer can arrive without any
// request before it.
void dispatch(jqv::ReceiveEventType type, jqv::NetworkObject* pObject)
{
    jqv::NetworkManager::event[static_cast<std::size_t>(type)].dispatch(pObject);
}

void check(const jqv::GiftPageWindow& window)
{
    const auto& records = window.getRecords();
    // A total of zero or less is not checked, so own money that starts past the cap does not abort
    // while no money is selected.
    if (jqv::GiftRecord::calcSelectGiftTotalMoney(records) > 0 &&
        jqv::GiftRecord::exceedsMoneyCap(jqv::GiftRecord::calcSelectGiftTotalMoney(records))) {
        std::abort();
    }
    // One mark type holds for the whole selection; 0 leaves the marks unchecked.
    const int type = window.getGiftRecordSelectImageType();
    for (const jqv::GiftRecord& record : records) {
        if (type != 0 && record.isSelect() && record.getSelectImage().getVisibleType() != type) {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t size)
{
    World& w = world();
    Script script(pData, size);
    GmClProto::t_ObjectParamOne own;
    own.ulMask = 0x0080;
    // Negative numbers wrap to huge amounts, -1 to 4294967295, so the own money can start far past
    // the cap.
    own.ulMoney = static_cast<std::uint32_t>(script.number());
    jqv::OwnManager::getInstance()->setPlayerParam(own);
    // Braces evaluate left to right, so the same input gives the same two counts, each 0 to 255,
    // with every compiler.
    w.pItems->count = {static_cast<std::uint32_t>(script.byte()), static_cast<std::uint32_t>(script.byte())};
    const std::shared_ptr<jqv::GiftPageWindow> pWindow =
        jqv::cc_make_shared(jqv::GiftPageWindow::create(kRect));
    if (!pWindow) {
        std::abort();
    }
    w.harness.scene().addChild(pWindow.get());
    // Registered once the window's pictures exist, so the resources go before the texture registry.
    static const bool s_teardown = std::atexit([] { jqv::ResourceManager::terminate(); }) == 0;
    (void)s_teardown;
    // The step limit bounds the time of a long input; a short one ends when its bytes run out.
    for (int steps = 0; !script.atEnd() && steps < 64; ++steps) {
        switch (script.byte() % 10) {
        case 0: {
            auto* pAnswer = jqv::GiftPage_Response::create();
            // Bytes divisible by 8 send type code 0 instead of the gift page's.
            pAnswer->setTypeCode(script.byte() % 8 ? jqv::kGiftPageTypeCode : 0);
            pAnswer->giftPageInfo = pageOf(script);
            dispatch(jqv::ReceiveEventType::C_GMCL_GIFT_PAGE_REQ_Response, pAnswer);
            break;
        }
        case 1: {
            const auto& records = pWindow->getRecords();
            // Also keeps the modulo below from dividing by zero on an empty page.
            if (!records.empty()) {
                // The capsule carries a copy of the record, so the argument does not point into
                // the window's own list.
                auto* pArgs = jqv::gui::EventArgs::create(
                    0, jqv::cc_make_capsule(jqv::GiftRecord(records[script.byte() % records.size()])));
                pWindow->onSelectGiftRecord(nullptr, pArgs);
            }
            break;
        }
        case 2:
            pWindow->onSelectGetGifts(nullptr, nullptr);
            break;
        case 3:
            pWindow->onSelectGetSelects(nullptr, nullptr);
            break;
        case 4:
            pWindow->onSelectSellGifts(nullptr, nullptr);
            break;
        case 5:
            pWindow->onSelectSellSelects(nullptr, nullptr);
            break;
        case 6:
            // An odd byte moves one page forward and an even one back, whatever the current page
            // is, so moves beyond either end are tried too.
            pWindow->onSelectPager(nullptr,
                                   jqv::gui::EventArgs::create(
                                       0, jqv::cc_make_capsule(jqv::PagerCount{script.byte() % 2 ? 1 : -1})));
            break;
        case 7:
            // These are the lineName values of the two sort types in the gift_text.json that World
            // writes.
            pWindow->onSelectDropDownListSort(script.byte() % 2 ? "a" : "b");
            break;
        case 8: {
            auto* pAnswer = jqv::GiftMultipleAcceptResult_Response::create();
            // Only codes of the enum arrive: the session validates them.
            pAnswer->iResult = script.byte() % GmClProto::e_GmClGiftResultCode::kCount;
            dispatch(script.byte() % 2 ? jqv::ReceiveEventType::C_GMCL_TW_GIFT_MULTIPLE_ACCEPT_REQ_Response
                                       : jqv::ReceiveEventType::C_GMCL_GIFT_MULTIPLE_SELL_REQ_Response,
                     pAnswer);
            break;
        }
        default:
            // Runs for 0 to 12.75, so answers and taps fall both within and after whatever the
            // window plays over time.
            w.harness.runFor(static_cast<double>(script.byte()) * 0.05);
            break;
        }
        // Checked after every step, so an abort comes at the step that broke the rule and a later
        // one cannot hide it.
        check(*pWindow);
    }
    pWindow->removeFromParent();
    // A frame drains the autorelease pool, so nothing of this input outlives it.
    w.harness.step(1);
    fuzzsupport::collectScriptGarbage();
    return 0;
}
