/*
 * Sets up a walk through the shop menu with real windows and a real own character, leaving the
 * game server as the scripted side. The constructor puts the extra layouts and texts into the
 * package, and startWalk then starts the game and loads the text tables. From there a test opens
 * the menu, presses its buttons, checks with sentIds what went out and feeds replies back through
 * answer. Replies are put together from procedure, code and identity.
 */
#pragma once

#include "../shop/FieldTaskQueue.h"
#include "GiftFixture.h"

#include "character/OwnManagerPort.h"
#include "hud/port/FeatureWindowsPort.h"
#include "network/port/OwnPort.h"
#include "shop/ShopSelectMenu.h"
#include "startup/adapters/hud/HudShopWindows.h"

#include "protocol/runtime/BinaryWriter.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The shop menu's spending pages and the gift box against the scripted game server, the menu opened
// through the start-up's feature pages and the own character the real one.
class ShopWalkFixture : public GiftFixture {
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
    static constexpr std::uint32_t kPageAnswerId = 0x0ede6270;
    static constexpr std::uint32_t kAcceptAnswerId = 0x3ff358b5;
    static constexpr std::uint32_t kSellAnswerId = 0xc8407b5c;

    template <class... Arguments>
    static std::string procedure(std::uint32_t procedureId, const Arguments&... arguments)
    {
        // The buffer gets its full size up front: four bytes for the id plus the encoded size of
        // each argument. The fold starts from 0, so a procedure without arguments comes to 4.
        const std::uint64_t need = 4 + (std::uint64_t{0} + ... + GmClProto::runtime::encodedSize(arguments));
        tavol::Buffer buffer(static_cast<unsigned int>(need));
        GmClProto::runtime::BinaryWriter writer(buffer);
        writer.write(&procedureId, sizeof(procedureId));
        (GmClProto::runtime::encodeValue(writer, arguments), ...);
        const auto& storage = buffer.getStorage();
        return std::string(storage.begin(), storage.begin() + buffer.getUsedSize());
    }

    // A result code as it follows a list on the wire.
    static std::string code(std::uint32_t value)
    {
        // The writer begins with a four-byte procedure id. Cutting it off leaves the bare value,
        // ready to be appended to bytes already built.
        return testkit::GameProcedureWriter(0).u32(value).bytes().substr(4);
    }

    // The files have to be in the package before startWalk starts the game, so they are added here
    // and not in the single tests.
    ShopWalkFixture()
    {
        const char* const layouts[][2] = {
            {"gui/shop/shop_pageEP.lua", "shop_pageEP.lua"},
            {"gui/shop/shop_windowRecoverEP.lua", "shop_windowRecoverEP.lua"},
            {"gui/shop/shop_pageExtendInventory.lua", "shop_pageExtendInventory.lua"},
            {"gui/shop/shop_windowExtendInventory.lua", "shop_windowExtendInventory.lua"},
            {"gui/shop/shop_popWindow.lua", "shop_popWindow.lua"},
        };
        for (const auto& layout : layouts) {
            package().file(layout[0], fixture(layout[1]));
        }
        package()
            .file("json_resource/ep_text.json", R"({"epText": {"ep_recover_succeed": "EP refilled.",
                  "ep_recover_failed": "Refill failed."}})")
            .file("json_resource/inventory_text.json",
                  R"({"inventoryText": {"inventory_extend_succeed01": "Added ",
                  "inventory_extend_succeed02": " slots."}})");
    }

    void startWalk()
    {
        startGift();
        // Starting the gift box loads its own texts, so they are dropped and the tables loaded
        // anew, now with those of the shop, EP and inventory pages.
        jqv::LocalizeText::terminate();
        jqv::LocalizeText::initialize({"./json_resource/shop_text.json", "./json_resource/gift_text.json",
                                       "./json_resource/ep_text.json",
                                       "./json_resource/inventory_text.json"});
    }

    // Sends the procedure and runs the frames until the network manager hands it on as the event.
    bool answer(const std::string& bytes, jqv::ReceiveEventType type)
    {
        bool handed = false;
        auto& event = jqv::NetworkManager::event[static_cast<std::size_t>(type)];
        // The listener is in place before the bytes are sent, so the event cannot slip by. The
        // address of the local flag serves as its key.
        event.addEventListener(&handed, [&handed](jqv::NetworkObject*) { handed = true; });
        m_game.peer().sendGameProcedure(bytes);
        // False means the event did not come within the bound, for instance because the bytes do
        // not decode as that type.
        const bool done = harness().runUntil([&] { return handed; }, 100000);
        // The listener writes to a local of this call, so it must be gone before the return, on
        // failure too.
        event.removeEventListener(&handed);
        harness().step(1);
        return done;
    }

    // Failed expectations here do not end the test, so a caller should check the result for null
    // before using it.
    std::shared_ptr<jqv::ShopSelectMenu> openMenu()
    {
        EXPECT_TRUE(jqv::FeaturePorts::get<jqv::FeatureWindowsPort>().createWindow(
            jqv::FeatureWindow::ShopSelectMenu, engine::Rect(0, 0, 720, 1104), nullptr));
        harness().runFor(0.3);
        EXPECT_TRUE(
            jqv::FeaturePorts::get<jqv::FeatureWindowsPort>().isStacked(jqv::FeatureWindow::ShopSelectMenu));
        return jqv::gui::WindowManager::searchWindow<jqv::ShopSelectMenu>();
    }

    // The button is looked up in the menu's pop-up window, so the page that shows the pop-up must
    // be open by then.
    static void press(const std::shared_ptr<jqv::ShopSelectMenu>& pMenu, const char* name)
    {
        tap(pMenu->getPopWindow()->findChildComponentByName<jqv::gui::Button>(name));
    }

    // Open id, the number 2 and the access token, the same tail an accept request carries after
    // its gift ids. The writer's leading id is cut off as in code.
    static std::string identity()
    {
        return testkit::GameProcedureWriter(0).text(kOpenId).u32(2).text(kAccessToken).bytes().substr(4);
    }

    // Ids come in the order of sending, with repeats kept, so a test can compare a whole walk in
    // one go. Procedures outside the watched set are skipped, which keeps other traffic out of
    // that comparison.
    std::vector<std::uint32_t> sentIds() const
    {
        std::vector<std::uint32_t> ids;
        for (const std::string& procedure : m_game.peer().receivedGameProcedures()) {
            const std::uint32_t id = testkit::GameProcedureReader(procedure).procedureId();
            for (std::uint32_t watched : {kEPInfoId, kEPRefillId, kInventoryInfoId, kInventoryExtendId,
                                          kPageRequestId, kAcceptRequestId, kSellRequestId}) {
                if (id == watched) {
                    ids.push_back(id);
                }
            }
        }
        return ids;
    }

    // These members are built after the base fixture and destroyed before it, in reverse order, so
    // the ports are put back while the rest of the fixture still stands.
    testkit::ScopedPort<jqv::OwnPort> m_ownPort{std::make_unique<jqv::OwnManagerPort>()};
    FieldTaskQueue m_fieldTasks;
    testkit::ScopedPort<jqv::FeatureWindowsPort> m_features{std::make_unique<jqv::HudShopWindows>()};
};
