#pragma once

#include "ShopFixture.h"

#include "character/OwnManager.h"
#include "character/OwnManagerPort.h"
#include "gui/Label.h"
#include "network/NetworkObject.h"
#include "network/ReceiveEventType.h"
#include "network/port/OwnPort.h"

#include "protocol/login_social_field/t_ObjectParamOne.h"

#include <string>
#include <vector>

// The shop menu and the two spending pages over their fixture layouts and texts, with the own
// character in the own manager and the scripted game server answering on 127.0.0.1.
class SpendingPageFixture : public ShopFixture {
protected:
    static constexpr std::uint32_t kEPInfoId = 0x181ec11e;
    static constexpr std::uint32_t kEPRefillId = 0xd8d2da4f;
    static constexpr std::uint32_t kInventoryInfoId = 0x7392d7f3;
    static constexpr std::uint32_t kInventoryExtendId = 0xc40fac81;
    static constexpr std::uint32_t kEPInfoAnswerId = 0xe3a795e2;
    static constexpr std::uint32_t kEPRefillAnswerId = 0xbd0a06e1;
    static constexpr std::uint32_t kInventoryInfoAnswerId = 0xbf8fb4ed;
    static constexpr std::uint32_t kInventoryExtendAnswerId = 0x1930e649;
    static constexpr std::uint32_t kPaymentPointId = 0x45fe2f64;

    SpendingPageFixture() { jqv::OwnManager::initialize(); }
    ~SpendingPageFixture() override { jqv::OwnManager::terminate(); }

    // The layouts (the `replaced` one read from `variant`, without the part `leftOut` names when given)
    // and the texts, then the shop and the game server.
    void startSpending(const std::string& replaced = "", const std::string& variant = "",
                       const std::string& leftOut = "")
    {
        const char* const layouts[][2] = {
            {"gui/shop/shop_pageEP.lua", "shop_pageEP.lua"},
            {"gui/shop/shop_windowRecoverEP.lua", "shop_windowRecoverEP.lua"},
            {"gui/shop/shop_pageExtendInventory.lua", "shop_pageExtendInventory.lua"},
            {"gui/shop/shop_windowExtendInventory.lua", "shop_windowExtendInventory.lua"},
            {"gui/shop/shop_popWindow.lua", "shop_popWindow.lua"},
        };
        for (const auto& layout : layouts) {
            package().file(layout[0], layout[1] == replaced ? layoutFixture(variant, variant, leftOut)
                                                            : fixture(layout[1]));
        }
        package()
            .file("json_resource/ep_text.json", kEPTexts)
            .file("json_resource/inventory_text.json", kInventoryTexts)
            .file("json_resource/menu/shop_text.json", kMenuTexts);
        startShop();
        useTexts("./json_resource/shop_text.json");
        logInToGameServer();
    }

    void useTexts(const std::string& shopTexts)
    {
        jqv::LocalizeText::terminate();
        jqv::LocalizeText::initialize(
            {shopTexts, "./json_resource/ep_text.json", "./json_resource/inventory_text.json"});
    }

    // The own character: points paid and free, EP of its maximum, money.
    static void setOwn(unsigned point, unsigned freePoint, int ep, int maxEP)
    {
        jqv::OwnManager* pOwn = jqv::OwnManager::getInstance();
        GmClProto::t_ObjectParamOne record;
        record.ulMask = 0x1000;
        record.maxEnergyPoint = maxEP;
        pOwn->setPlayerParam(record);
        pOwn->setCurrentEP(ep);
        pOwn->setPaymentPoint(point, freePoint);
    }

    std::vector<std::string> sentOf(std::uint32_t id) const { return m_game.sentBytes(id); }

    // Frames until the game server has received `count` procedures of the id.
    bool awaitSent(std::uint32_t id, std::size_t count)
    {
        return harness().runUntil([&] { return sentOf(id).size() >= count; }, 100000);
    }

    // Sends the answer and runs the frames until the network manager has handed it on as the event.
    bool answer(const testkit::GameProcedureWriter& writer, jqv::ReceiveEventType type)
    {
        bool handed = false;
        auto& event = jqv::NetworkManager::event[static_cast<std::size_t>(type)];
        event.addEventListener(&handed, [&handed](jqv::NetworkObject*) { handed = true; });
        m_game.peer().sendGameProcedure(writer.bytes());
        const bool done = harness().runUntil([&] { return handed; }, 100000);
        event.removeEventListener(&handed);
        harness().step(1);
        return done;
    }

    // Sends S_GMCL_PAYMENT_POINT and runs the frames until the own character has the points.
    bool answerPoints(unsigned point, unsigned freePoint)
    {
        m_game.peer().sendGameProcedure(
            testkit::GameProcedureWriter(kPaymentPointId).u32(point).u32(freePoint).u32(0).bytes());
        return harness().runUntil(
            [&] {
                const auto& points = jqv::OwnManager::getInstance()->getPaymentPoint();
                return points.point == point && points.freePoint == freePoint;
            },
            100000);
    }

    static std::string identityTail()
    {
        return testkit::GameProcedureWriter(0).text(kOpenId).u32(2).text(kAccessToken).bytes().substr(4);
    }

    // Closes the oldest pop-up of the layer by its button, or by a touch on one without buttons.
    void dismiss(NotifyWindow::NotifyWindowType type = NotifyWindow::kNotifyWindowType_Normal)
    {
        jqv::gui::Button* pLayer = NotifyWindow::getAddTargetLayer(type);
        ASSERT_NE(pLayer, nullptr);
        ASSERT_FALSE(pLayer->getChildren().empty());
        auto* pPopUp = dynamic_cast<jqv::gui::Component*>(pLayer->getChildren().front());
        ASSERT_NE(pPopUp, nullptr);
        auto* pButton = pPopUp->findChildComponentByName<jqv::gui::Button>("BtnClose");
        if (!pButton || !pButton->isVisible()) {
            pButton = pPopUp->findChildComponentByName<jqv::gui::Button>("BtnTouch");
        }
        ASSERT_NE(pButton, nullptr);
        pButton->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
        harness().runFor(1.0);
    }

    static std::string textOf(jqv::gui::Label* pLabel) { return pLabel ? pLabel->getText() : "<none>"; }

    testkit::ScopedPort<jqv::OwnPort> m_ownPort{std::make_unique<jqv::OwnManagerPort>()};

    static constexpr const char* kEPTexts = R"({"epText": {"ep_getinfo_failed": "No EP offer.",
        "ep_recover_succeed": "EP refilled.", "ep_recover_max": "EP already full.",
        "ep_recover_failed": "Refill failed."}})";
    static constexpr const char* kInventoryTexts = R"({"inventoryText": {
        "inventory_getinfo_failed": "No offer.", "inventory_extend_succeed01": "Added ",
        "inventory_extend_succeed02": " slots.", "inventory_extend_max": "Inventory at its largest.",
        "inventory_extend_failed": "Extension failed."}})";
    static constexpr const char* kMenuTexts = R"({"mShopUrl": "file:///data/shop.html"})";
};
