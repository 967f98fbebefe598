// Hands the point page and the monthly card page publisher answers of every kind (payment results,
// rebate id lists, rebate purchase results, redeem answers) in any order, with the pages opened and
// closed in between. The outcome of a payment follows the pages' tables (one pending notice, or the
// cards shown again), a frame takes every pending outcome, and the redeem records stay within their cap.
#include "../support/ScriptGarbage.h"
#include "game/tests/resource/ResourceFixtures.h"

#include "base/object/CCMakeShared.h"
#include "billing/BillingLimits.h"
#include "billing/InAppPurchase.h"
#include "gui/Component.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "gui/lua/GuiLuaSupport.h"
#include "resource/ResourceManager.h"
#include "shop/ShopPage.h"
#include "shop/monthly_card/MonthlyCardPage.h"
#include "system/input/KeypadEventDispatcher.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include "engine/files/FileUtils.h"
#include "engine/log/Log.h"
#include "engine/lua/LuaEngine.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "testing/files/SourcePath.h"
#include "testing/files/TemporaryDirectory.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

const engine::Rect kRect(0.0f, 0.0f, 720.0f, 1104.0f);
// The first four values have a case of their own in expectedPending; the other four fall to its
// default. 6006 is the status that the default tests for, offered here as a flag.
const int kFlags[] = {0, 7003, 7005, 7007, 1, -1, 6006, 2147483647};

// A layout that cannot be opened comes back as an empty string, with no error raised here.
std::string layout(const char* name)
{
    std::ifstream in(testkit::sourcePath(VARDEL_SHOP_LAYOUT_DIR) + "/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The environment shared by all inputs of the process: the harness, the two scratch directories
// and the services started in the constructor. State kept in those services carries over from one
// input to the next.
struct World {
    engine::testing::Harness harness;
    testkit::TemporaryDirectory package{"fuzz-shop-package"};
    testkit::TemporaryDirectory data{"fuzz-shop-data"};

    World()
    {
        // The refused answers' lines would pile up in the harness for the whole run.
        engine::setLogSink([](const std::string&) {});
        // The layouts are written before the package root is pointed at their directory.
        resourcetest::StorageContents()
            .file(jqv::ShopPage::kBasePath, layout("shop_pageBase.lua"))
            .file(jqv::ShopPage::kAgeCheckPath, layout("shop_windowAgeCheck.lua"))
            .file(jqv::ShopPage::kAgeCheckPhase2Path, layout("shop_windowAgeCheckPhase2.lua"))
            .file(jqv::ShopPage::kScrollListPath, layout("shop_windowScrollList.lua"))
            .file(jqv::MonthlyCardPage::kBasePath, layout("monthly_card_page_base.lua"))
            .file(jqv::MonthlyCardPage::kProductPath, layout("monthly_card_obj_product.lua"))
            .writeTo(package, "", "");
        engine::FileUtils::getInstance().setPackageRoot(package.path());
        jqv::KeypadEventDispatcher::initialize();
        jqv::gui::initialize();
        jqv::ResourceManager::initialize();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        jqv::LocalStorageUserAccessor::configure(data.path(), "1");
        jqv::LocalStorageUserAccessor::initialize();
        jqv::LocalStorageUserAccessor::loadAccount("A");
        jqv::LocalStorageUserAccessor::set(jqv::kAccountShopAgeCheck, {"age_over"}, std::string("1"));
        jqv::billing::InAppPurchase::getInstance()->startup();
    }
};

World& world()
{
    // Built on the first call and never deleted, so the destructors of its members do not run at
    // process exit.
    static World* const s_pWorld = new World();
    return *s_pWorld;
}

// Reads the input as a stream of choices. It borrows the buffer, which must outlive it. Reads past
// the end give zeros, so a step that has begun can always finish on a short input.
class Script {
public:
    Script(const std::uint8_t* pData, std::size_t size) : m_pData(pData), m_size(size) {}
    bool atEnd() const { return m_size == 0; }
    std::uint8_t byte()
    {
        if (m_size == 0) {
            return 0;
        }
        --m_size;
        return *m_pData++;
    }
    // Most significant byte first: 00 00 1B 5B gives 7003. If the input ends after a 01, the
    // missing bytes are zeros and the result is 0x01000000.
    std::uint32_t word()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            value = value << 8 | byte();
        }
        return value;
    }
    // The top bit of the first byte chooses between a raw 32-bit value and the table. 80 FF FF FF
    // FF gives -1, while 00 09 gives kFlags[1], 7003. The modulus must stay equal to the table's
    // length.
    int flag() { return (byte() & 0x80) ? static_cast<int>(word()) : kFlags[byte() % 8]; }

private:
    const std::uint8_t* m_pData;
    std::size_t m_size;
};

// The notice the point page should hold after a payment answer. A listed flag wins over the
// status: 7003 with status 6006 is still a cancel. Flag 1 gives the closed-with-error notice with
// status 6006 and none with status 0. A change to the page's own mapping has to be repeated here.
int expectedPending(int flag, int status)
{
    switch (flag) {
    case 0:
        return jqv::ShopPage::kPending_BuySuccess;
    case 7003:
        return jqv::ShopPage::kPending_Cancel;
    case 7005:
        return jqv::ShopPage::kPending_NetworkError;
    case 7007:
        return jqv::ShopPage::kPending_ParamError;
    default:
        return status == 6006 ? jqv::ShopPage::kPending_TransactionClosedWithError
                              : jqv::ShopPage::kPending_None;
    }
}

// The monthly card page's counterpart of expectedPending. Flag 0 expects no dialog, even with
// status 6006.
int expectedDialog(int flag, int status)
{
    switch (flag) {
    case 7003:
        return jqv::MonthlyCardPage::kDialog_Cancel;
    case 7005:
        return jqv::MonthlyCardPage::kDialog_NetworkError;
    case 7007:
        return jqv::MonthlyCardPage::kDialog_ParamError;
    default:
        return flag != 0 && status == 6006 ? jqv::MonthlyCardPage::kDialog_OtherError
                                           : jqv::MonthlyCardPage::kDialog_None;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t size)
{
    World& w = world();
    Script script(pData, size);
    std::shared_ptr<jqv::ShopPage> pShop;
    std::shared_ptr<jqv::MonthlyCardPage> pCard;
    // A page that was created but not added to the scene has no parent, so there is nothing to
    // remove.
    const auto leave = [](const auto& pPage) {
        if (pPage && pPage->getParent()) {
            pPage->removeFromParent();
        }
    };
    // The step cap bounds the time one input can take; bytes left after 48 steps are ignored.
    for (int steps = 0; !script.atEnd() && steps < 48; ++steps) {
        switch (script.byte() % 10) {
        case 0:
            // The old page leaves the scene before its pointer is replaced, so at most one point
            // page is attached at a time.
            leave(pShop);
            pShop = jqv::cc_make_shared(jqv::ShopPage::create(kRect, script.byte() % 3));
            // The second byte is consumed only if creation succeeded. An even value leaves the
            // page outside the scene, where it still receives the answers of later steps.
            if (pShop && script.byte() % 2) {
                w.harness.scene().addChild(pShop.get());
            }
            break;
        case 1: {
            if (!pShop) {
                break;
            }
            QZ::PurchaseRet ret;
            ret.flag = script.flag();
            // Half of the byte values select 6006, which a random word would hardly ever hit, so
            // the closed-with-error outcome is reached often.
            ret.transactionStatus = (script.byte() % 2) ? 6006 : static_cast<int>(script.word());
            ret.appPoints = static_cast<int>(script.word());
            ret.buyerId = "BUYER-9876";
            ret.transactionId = "TX-5555";
            // The point page listens from its set-up to its exit: every answer here finds it listening.
            pShop->callBackRequestProductBuy(ret);
            const int expected = expectedPending(ret.flag, ret.transactionStatus);
            // When no notice is expected nothing is compared, since one from an earlier answer may
            // still be pending.
            if (expected != jqv::ShopPage::kPending_None && pShop->getPendingResult() != expected) {
                std::abort();
            }
            break;
        }
        case 2:
            if (pShop) {
                // Called directly, so a page outside the scene is updated too. This single call
                // must take the pending notice.
                pShop->update(0.0f);
                if (pShop->getPendingResult() != jqv::ShopPage::kPending_None) {
                    std::abort();
                }
            }
            break;
        case 3:
            leave(pCard);
            pCard = jqv::cc_make_shared(jqv::MonthlyCardPage::create(kRect));
            if (pCard && script.byte() % 2) {
                w.harness.scene().addChild(pCard.get());
            }
            break;
        case 4: {
            if (!pCard) {
                break;
            }
            QZ::RebateIDsRet ret;
            ret.flag = script.flag();
            // Up to 255 * 8 = 2040 ids. Once the input has run out the remaining ids are zeros, so
            // a short input can still produce a long list of duplicates.
            for (std::size_t n = script.byte() * 8u; n > 0; --n) {
                ret.ids.push_back(script.word());
            }
            pCard->callback_GetRebateIdList(ret);
            break;
        }
        case 5: {
            if (!pCard) {
                break;
            }
            QZ::PurchaseRet ret;
            ret.flag = script.flag();
            ret.transactionStatus = (script.byte() % 2) ? 6006 : 0;
            // Read before the callback, so it tells whether the page was attached when the answer
            // arrived. A detached page is not held to the expected dialog.
            const bool listening = pCard->getParent() != nullptr;
            pCard->callBackRequestProductBuyForCard(ret);
            const int expected = expectedDialog(ret.flag, ret.transactionStatus);
            if (listening && expected != jqv::MonthlyCardPage::kDialog_None &&
                pCard->getDialogState() != expected) {
                std::abort();
            }
            // A failure without a dialog, such as flag 1 with status 0, must show the cards again
            // and leave no purchase outstanding. This holds for a detached page as well.
            if (ret.flag != 0 && expected == jqv::MonthlyCardPage::kDialog_None &&
                (!pCard->getLayout()->isVisible() || pCard->isPurchaseOutstanding())) {
                std::abort();
            }
            break;
        }
        case 6: {
            if (!pCard) {
                break;
            }
            QZ::RebatePurchaseRet ret;
            ret.flag = script.flag();
            ret.rebateCardId = script.word();
            pCard->callBackRebatePurchaseNotify(ret);
            // Any failed rebate purchase must leave the cards visible; a successful one is not
            // checked.
            if (ret.flag != 0 && !pCard->getLayout()->isVisible()) {
                std::abort();
            }
            break;
        }
        case 7: {
            if (!pCard) {
                break;
            }
            QZ::RedeemRet ret;
            // An odd byte forces flag 0 and reads no flag bytes, so answers with that flag are
            // common.
            ret.flag = script.byte() % 2 ? 0 : script.flag();
            for (std::size_t n = script.byte() * 4u; n > 0; --n) {
                // Braced initialization evaluates its parts from left to right, so the three words
                // are taken from the input in a fixed order.
                ret.redeemItems.push_back(QZ::RedeemItem{script.word(), static_cast<int>(script.word()),
                                                         static_cast<int>(script.word())});
            }
            pCard->queldaRedeemCallback(ret);
            // The list belongs to the purchase singleton, which is not reset between inputs, so
            // the cap is tested against records left by earlier answers too.
            if (jqv::billing::InAppPurchase::getInstance()->getRedeemDataList().size() >
                jqv::billing::kMaxRedeemRecords) {
                std::abort();
            }
            break;
        }
        case 8:
            if (pCard) {
                pCard->update(0.0f);
                if (pCard->getDialogState() != jqv::MonthlyCardPage::kDialog_None) {
                    std::abort();
                }
            }
            break;
        // Only the remainder 9 gets here and runs one frame of the harness.
        default:
            w.harness.step();
            break;
        }
    }
    // The world outlives this input, so the pages are detached, two frames are run and the script
    // garbage is collected before the next one starts.
    leave(pShop);
    leave(pCard);
    w.harness.step(2);
    fuzzsupport::collectScriptGarbage();
    return 0;
}
