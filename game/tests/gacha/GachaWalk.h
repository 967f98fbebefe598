#pragma once

#include "BoxGachaFixture.h"

#include "gacha/BoxGachaItemGroupListTable.h"
#include "gacha/GachaInfoOne.h"
#include "gacha/GachaRpcOperation.h"
#include "gacha/gui/GachaDetailWindow.h"
#include "gacha/gui/GachaInfoView.h"
#include "gacha/gui/GachaListWindow.h"
#include "gacha/gui/GachaProductionWindow.h"
#include "gacha/gui/GachaResultWindow.h"
#include "gacha/gui/boxgacha/BoxGachaDetailWindow.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/Group.h"
#include "item/ImaginaryItemCache.h"
#include "item/ItemBoxManager.h"
#include "item/ItemOne.h"
#include "item/ItemSrcOne.h"

#include "engine/testing/Harness.h"
#include "game/tests/resource/ResourceFixtures.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The walk from the gacha list through its draws and the box screen, shared by the gacha's own run
// and the shop's whole run.
namespace gachatest {

constexpr std::uint32_t kListAnswerId = 0x436029ae;
// The width of the result window's prize row in the fixture layout.
constexpr float kResultRowWidth = 540.0f;

inline std::string littleEndian(std::uint32_t value)
{
    return std::string(reinterpret_cast<const char*>(&value), 4);
}

inline std::string lengthPrefixed(const std::string& value)
{
    return littleEndian(static_cast<std::uint32_t>(value.size())) + value;
}

// The draw request with the publisher's open id, the Android client type and the access token.
inline std::string drawRequest(std::uint32_t gachaID, std::uint32_t count, const std::string& openId,
                               const std::string& accessToken)
{
    return std::string("\x25\x22\xba\x2f", 4) + littleEndian(gachaID) + littleEndian(count) +
           lengthPrefixed(openId) + littleEndian(2) + lengthPrefixed(accessToken);
}

inline std::string boxListRequest(std::uint32_t serial, std::uint32_t gachaID)
{
    return std::string("\x44\xb8\x6d\x87", 4) + littleEndian(serial) + littleEndian(gachaID);
}

inline std::string lotResultProcedure(int gachaID, const std::vector<GmClProto::gacha_result>& results,
                                      int code = 0, const char* message = "")
{
    GmClProto::gacha_result_list list;
    for (const auto& result : results) {
        list.add(result);
    }
    return procedure(kLotResultId, GmClProto::e_GmClGachaLotResult(code), tavol::string(message),
                     GmClProto::gacha_requested_for(0), gachaID, 1, list, GmClProto::gacha_result_list());
}

inline GmClProto::gacha_result prize(std::uint32_t boxIndex, std::uint32_t uidLow, int rarity, int itemID)
{
    GmClProto::gacha_result result = drawn(boxIndex, rarity, uidLow);
    result.info.iItemId = itemID;
    return result;
}

inline GmClProto::t_GachaList listRecord(int gachaID, int priority, int pointType, int usePoint)
{
    GmClProto::t_GachaList one;
    one.iGachaId = gachaID;
    one.iPriority = priority;
    one.eGachaPointType = pointType;
    one.iUsePoint = usePoint;
    one.iMaxLotCount = 1;
    one.isEnable = true;
    one.strGachaImageName = "ban";
    one.strGachaListExplainText = "explain " + std::to_string(gachaID);
    return one;
}

// The list answer: 7 for points with five pickups, ending 90,000 s after `now`; 8 for money, up to
// ten at once; 9 a box gacha for points with two group icons.
inline std::string listAnswer(std::uint32_t now)
{
    GmClProto::t_GachaList payment = listRecord(7, 20, jqv::GachaInfoOne::kPointTypePayment, 300);
    payment.uEndTime = now + 90000;
    for (int at = 0; at < 5; ++at) {
        GmClProto::t_GachaItemInfo item;
        item.iItemId = 0x01000010 + at;
        item.iItemIconId = 100 + at;
        item.iRarelity = 1 + at;
        payment.arrPickupItemList.add(item);
    }
    payment.strInformationButtonImage = "gacha_info_btn_a01_x";
    payment.strInformationDescriptionImage = "desc";
    payment.strInformationURL = "https://127.0.0.1/info";
    GmClProto::t_GachaList money = listRecord(8, 10, jqv::GachaInfoOne::kPointTypeMoney, 1000);
    money.iMaxLotCount = 10;
    GmClProto::t_GachaList box = listRecord(9, 5, jqv::GachaInfoOne::kPointTypePayment, 100);
    box.is_box_gacha = true;
    for (const auto& [category, name] : {std::pair<std::uint32_t, const char*>{1, "grp_a"}, {2, "grp_b"}}) {
        GmClProto::box_gacha_icon_t icon;
        icon.category = category;
        icon.image_name = name;
        box.icons.add(icon);
    }
    GmClProto::t_arrGachaList list;
    for (const auto& one : {box, money, payment}) {
        list.add(one);
    }
    return procedure(kListAnswerId, list);
}

// The box list answer of the walk: nine prizes in three groups, the third drawn out.
inline std::string boxListAnswer(std::uint32_t serial)
{
    return procedure(kBoxItemListAnswerId, serial, GmClProto::item_result(0),
                     groups({group(1, 1, 1, 0, 0, 0x01000010), group(2, 5, 2, 1), group(3, 3, 0, 2)}));
}

// The remain and max counts shown in the holder's count group.
inline std::pair<int, int> counts(const jqv::gui::Component& holder)
{
    const auto& info = *holder.findChildComponentByName<jqv::gui::Group>("groupCountInfo");
    return {info.findChildComponentByName<jqv::gui::BMFontLabelNumber>("bmfontLabelRemainCount")->getNumber(),
            info.findChildComponentByName<jqv::gui::BMFontLabelNumber>("bmfontLabelMaxCount")->getNumber()};
}

// The first draw's prize, already in the inventory of character 101.
inline void ownPrize()
{
    jqv::ItemBoxManager::receiveItemBoxInfo(101, {jqv::ITEM_BOX_TYPE_INVENTORY});
    auto pSrc = std::make_shared<jqv::ItemSrcOne>();
    pSrc->id = jqv::MultiID(0x01000001u);
    auto pItem = std::make_shared<jqv::ItemOne>(pSrc);
    pItem->itemUID = 501;
    pItem->stackCount = 1;
    jqv::ItemBoxManager::receiveItemInfo(101, jqv::ITEM_BOX_TYPE_INVENTORY, {pItem});
}

// The list and detail windows' layouts and pictures.
inline void addListFiles(resourcetest::StorageContents& package, const Picture& png)
{
    package.file(jqv::GachaListWindow::kLayoutFile, layout("gacha_list.lua"))
        .file(jqv::GachaInfoView::kPaymentLayoutFile, layout("gacha_list_one_vardel.lua"))
        .file(jqv::GachaInfoView::kMoneyLayoutFile, layout("gacha_list_one_poro.lua"))
        .file(jqv::GachaDetailWindow::kPaymentLayoutFile, layout("gacha_detail_vardel.lua"))
        .file(jqv::GachaDetailWindow::kMoneyLayoutFile, layout("gacha_detail_poro.lua"))
        .file("gui/gacha/gacha_info_btn_a01_x.png", png(120, 50, engine::Color4B(240, 200, 40, 255)))
        .file("gui/gacha/desc.png", png(300, 60, engine::Color4B(60, 200, 240, 255)));
    for (int digit = 0; digit <= 9; ++digit) {
        package.file("gui/gacha/gacha_button02_number/gacha_button02_number" + std::to_string(digit) + ".png",
                     png(20, 30, engine::Color4B(25 * digit, 250, 250, 255)));
    }
}

// Every file of the walk: the texts, the list, detail, box and production windows (the production
// flash left out when asked).
inline void addWalkFiles(resourcetest::StorageContents& package, const Picture& png, bool withFlash = true)
{
    package.file("json_resource/gacha_texts.json", kTexts);
    addListFiles(package, png);
    addBoxFiles(package, png);
    addWindowFiles(package, png, png(30, 30, engine::Color4B(230, 220, 190, 255)), withFlash);
}

// The gacha's singletons and the equipment view, brought up as start-up does and put back in reverse.
class GachaServices {
public:
    GachaServices()
    {
        jqv::GachaRpcOperation::initialize();
        jqv::BoxGachaItemGroupListTable::initialize();
        jqv::flash::Engine::initialize();
        jqv::ItemBoxManager::initialize();
        jqv::ImaginaryItemCache::initialize();
        auto pView = std::make_unique<RecordingEquipmentView>();
        m_pView = pView.get();
        jqv::FeaturePorts::install<jqv::EquipmentViewPort>(std::move(pView));
    }
    ~GachaServices()
    {
        jqv::FeaturePorts::install<jqv::EquipmentViewPort>(nullptr);
        jqv::ImaginaryItemCache::terminate();
        jqv::ItemBoxManager::terminate();
        jqv::flash::Engine::terminate();
        jqv::FlashRenderer::terminate();
        jqv::BoxGachaItemGroupListTable::terminate();
        jqv::GachaRpcOperation::terminate();
    }
    GachaServices(const GachaServices&) = delete;
    GachaServices& operator=(const GachaServices&) = delete;

    RecordingEquipmentView& view() { return *m_pView; }

private:
    RecordingEquipmentView* m_pView = nullptr;
};

// Waits for the draw's production, whose capsule 09 shows the picture, and for its result of one
// prize at the row's centre; touches the prize, closes the result and waits for its refresh.
inline void closeResultOfDraw(engine::testing::Harness& harness, RecordingEquipmentView& view,
                              const std::string& picture)
{
    using jqv::gui::WindowManager;
    ASSERT_TRUE(harness.runUntil(
        [] { return WindowManager::searchWindow<jqv::GachaProductionWindow>() != nullptr; }));
    const auto pProduction = WindowManager::searchWindow<jqv::GachaProductionWindow>();
    ASSERT_TRUE(harness.runUntil([&] { return pProduction->getFlashPlayer() != nullptr; }));
    EXPECT_EQ(capsulePictures(*pProduction), (std::map<int, std::string>{{9, picture}}));
    ASSERT_TRUE(
        harness.runUntil([] { return WindowManager::searchWindow<jqv::GachaResultWindow>() != nullptr; },
                         100000, std::chrono::milliseconds(10000)));
    EXPECT_FALSE(WindowManager::searchWindow<jqv::GachaProductionWindow>());
    const auto pResult = WindowManager::searchWindow<jqv::GachaResultWindow>();
    ASSERT_EQ(pResult->getIcons().size(), 1u);
    EXPECT_FLOAT_EQ(pResult->getIcons()[0]->getPosition().x, kResultRowWidth * 0.5f - 45.0f);
    view.details.clear();
    view.getTouchButton(*pResult->getIcons()[0])
        ->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    pResult->close();
    ASSERT_TRUE(
        harness.runUntil([] { return WindowManager::searchWindow<jqv::GachaResultWindow>() == nullptr; }));
    harness.runFor(0.1);
}

} // namespace gachatest
