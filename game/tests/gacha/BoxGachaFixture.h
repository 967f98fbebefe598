/*
 * Sets up tests of the box gacha screen: it puts the screen's layouts and pictures into the
 * package, opens the window and feeds it answers by hand. A test calls startBox() first, so that
 * the files are in place before the windows start, then makes a gacha with boxGacha(), gives the
 * character its means with own() and opens the screen with openBox(). answerList() and
 * answerItems() hand responses straight to the receiving objects, which leaves their timing to the
 * test. The own character and the item cache are singletons that live as long as the fixture.
 */
#pragma once

#include "GachaWindowFixture.h"

#include "character/ObjectParam.h"
#include "character/OwnManager.h"
#include "gacha/BoxGachaItemGroupList.h"
#include "gacha/gui/boxgacha/BoxGachaDetailWindow.h"
#include "gui/Button.h"
#include "item/ImaginaryItemCache.h"
#include "network/item/GetItems_Response.h"

#include "protocol/login_social_field.h"
#include "protocol/shop_gift_avatar.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace gachatest {

// The box screen's layouts, replaced by name where given (an empty text leaves the file out), and
// its pictures.
inline void addBoxFiles(resourcetest::StorageContents& package, const Picture& png,
                        const std::vector<std::pair<std::string, std::string>>& replaced = {})
{
    const std::vector<std::pair<std::string, std::string>> files = {
        {jqv::BoxGachaDetailWindow::kLayoutFile, "box_gacha_detail.lua"},
        {"gui/gacha/boxgacha/content_layout/box_gacha_content.lua", "box_gacha_content.lua"},
        {"gui/gacha/boxgacha/content_layout/box_gacha_content_layout_3.lua",
         "box_gacha_content_layout_3.lua"},
        {"gui/gacha/boxgacha/content_layout/box_gacha_content_layout_multi.lua",
         "box_gacha_content_layout_multi.lua"},
        {"gui/gacha/box_gacha_pickup_item_count.lua", "box_gacha_pickup_item_count.lua"},
        {"gui/gacha/box_gacha_pickup_item_icon.lua", "box_gacha_pickup_item_icon.lua"},
        {"gui/gacha/box_gacha_group_icon.lua", "box_gacha_group_icon.lua"},
        {"gui/gacha/box_gacha_group_item_list.lua", "box_gacha_group_item_list.lua"},
        {"gui/gacha/box_gacha_group_item_icon.lua", "box_gacha_group_item_icon.lua"},
    };
    // A replacement is matched by its full package path, not by the short fixture name, and the
    // last match wins when a path is given twice. A path that is not in the table above is
    // ignored, so a typing slip leaves the stock layout in use without an error.
    for (const auto& [path, fixture] : files) {
        std::string text = layout(fixture);
        for (const auto& [name, replacement] : replaced) {
            if (name == path) {
                text = replacement;
            }
        }
        if (!text.empty()) {
            package.file(path, text);
        }
    }
    package.file("gui/gacha/boxgacha/all_acquired.png", png(40, 20, engine::Color4B(250, 250, 60, 255)))
        .file("gui/gacha/boxgacha/group/grp_c.png", png(20, 20, engine::Color4B(90, 250, 90, 255)))
        .file("gui/gacha/banner/ban/ban.png", png(560, 140, engine::Color4B(200, 60, 160, 255)));
}

// A button can be shown but disabled, or enabled yet closed to touches, so visibility alone does
// not tell whether the player can press it.
inline bool usable(const jqv::gui::Button& button)
{
    return button.isVisible() && button.isEnabled() && button.isTouchEnabled();
}

// The parts of a gacha record that a box test varies. Left as it is, a draw costs 1000 money and
// one draw at a time is the limit, so a test needs to set just the values it is about.
struct BoxSetup {
    int pointType = jqv::GachaInfoOne::kPointTypeMoney;
    int usePoint = 1000;
    int maxLotCount = 1;
    // Category and picture name of each group icon the record names.
    std::vector<std::pair<std::uint32_t, std::string>> icons = {{1, "grp_a"}, {2, "grp_b"}};
};

// The gacha window fixture with the box gacha layouts, the own character and the imaginary item
// cache; the box lists and the item descriptions are answered by the test.
class BoxGachaFixture : public GachaWindowFixture {
protected:
    // own() and answerItems() use these singletons without a null check, so both must exist before
    // a test body runs.
    BoxGachaFixture()
    {
        jqv::OwnManager::initialize();
        jqv::ImaginaryItemCache::initialize();
    }
    ~BoxGachaFixture() override
    {
        // Windows go first, as they may still reach for the character or the item cache while
        // closing. The singletons then end in the reverse order of their start, and the base
        // fixture is torn down after this body.
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::ImaginaryItemCache::terminate();
        jqv::OwnManager::terminate();
    }

    // The layouts, replaced by name where given (an empty text leaves the file out).
    void startBox(const std::vector<std::pair<std::string, std::string>>& replaced = {})
    {
        addBoxFiles(
            package(),
            [](int width, int height, const engine::Color4B& color) { return png(width, height, color); },
            replaced);
        startWindows();
    }

    // The layout with one part's name changed, so that the part is missing.
    static std::string without(const std::string& fixture, const std::string& name)
    {
        std::string text = layout(fixture);
        // The quotes belong to the search, so that a whole name matches: "buttonDraw" does not hit
        // "buttonDrawMulti".
        const std::string quoted = "\"" + name + "\"";
        // The first occurrence is renamed, for example buttonDraw to buttonDrawGone. A name that
        // the layout lacks makes find() return npos and replace() throw std::out_of_range, so the
        // test fails instead of running on an unchanged layout.
        text.replace(text.find(quoted), quoted.size(), "\"" + name + "Gone\"");
        return text;
    }

    static std::shared_ptr<jqv::GachaInfoOne> boxGacha(const BoxSetup& setup, int gachaID = 9)
    {
        GmClProto::t_GachaList record;
        record.iGachaId = gachaID;
        record.is_box_gacha = true;
        record.eGachaPointType = setup.pointType;
        record.iUsePoint = setup.usePoint;
        record.iMaxLotCount = setup.maxLotCount;
        record.strGachaImageName = "ban";
        for (const auto& [category, name] : setup.icons) {
            GmClProto::box_gacha_icon_t icon;
            icon.category = category;
            icon.image_name = name;
            record.icons.add(icon);
        }
        return std::make_shared<jqv::GachaInfoOne>(record);
    }

    // Free points are set to zero, so the points given are the whole balance. The mask names money
    // alone, to match the one value the record fills in.
    static void own(std::uint32_t points, std::uint32_t money)
    {
        jqv::OwnManager& own = *jqv::OwnManager::getInstance();
        own.setPaymentPoint(points, 0);
        GmClProto::t_ObjectParamOne record;
        record.ulMask = jqv::ObjectParam::kMask_Money;
        record.ulMoney = money;
        own.setPlayerParam(record);
    }

    // The window arrives through a callback, so frames are run until that has been called. The
    // wait ends on the flag and not on the pointer: a callback with a null window ends it too, and
    // the caller gets the null back.
    std::shared_ptr<jqv::BoxGachaDetailWindow> openBox(const std::shared_ptr<jqv::GachaInfoOne>& pGacha)
    {
        std::shared_ptr<jqv::BoxGachaDetailWindow> pWindow;
        bool answered = false;
        EXPECT_TRUE(jqv::gui::WindowManager::createWindow<jqv::BoxGachaDetailWindow>(
            [&](const std::shared_ptr<jqv::BoxGachaDetailWindow>& pMade) {
                pWindow = pMade;
                answered = true;
            },
            engine::Rect(0.0f, 0.0f, 720.0f, 1104.0f), pGacha, [pCloses = m_pCloses] { ++*pCloses; }));
        harness().runUntil([&] { return answered; });
        return pWindow;
    }

    // Answers the oldest waiting box list request with the groups.
    static void answerList(const std::vector<GmClProto::box_gacha_item_group_t>& records, int result = 0)
    {
        operation().receiveBoxGachaItemList(boxAnswer(groups(records), result));
    }

    // Answers the imaginary item request in flight with one item per id.
    static void answerItems(const std::vector<std::uint32_t>& ids)
    {
        jqv::ImaginaryItemCache& cache = *jqv::ImaginaryItemCache::getInstance();
        jqv::GetItems_Response* pAnswer = jqv::GetItems_Response::create();
        // The id is read from the cache at this moment, so the request must already have gone out
        // when a test calls this.
        pAnswer->requestId = cache.getRequestID();
        for (const std::uint32_t id : ids) {
            GmClProto::imaginary_item_with_result entry;
            entry.item.id = static_cast<int>(id);
            pAnswer->items.add(entry);
        }
        cache.receiveItem(pAnswer);
    }

    template <class T> static T* part(const jqv::gui::Component& root, const std::string& name)
    {
        return root.findChildComponentByName<T>(name);
    }

    // Counts the runs of the close callback given to windows from openBox(). The callback holds
    // its own reference to the number and none to the fixture, so a window that closes during
    // teardown still has a live counter.
    std::shared_ptr<int> m_pCloses = std::make_shared<int>(0);
};

} // namespace gachatest
