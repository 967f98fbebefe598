/*
 * Prepares everything a gift box test needs and offers two ways to answer the windows. startGift
 * fills the package with layouts, pictures and texts, starts the shop and logs in, so it has to
 * run before a window is opened. Answers then either come from the scripted server as bytes, or
 * are built as response objects and dispatched straight to the network manager's events. The
 * static builders make gifts, pages and the expected request bytes from the same small indexes, so
 * both sides of a check agree on the uids.
 */
#pragma once

#include "../shop/ShopFixture.h"

#include "character/OwnManager.h"
#include "gift/GiftPageWindow.h"
#include "gui/Label.h"
#include "network/NetworkObject.h"
#include "network/ReceiveEventType.h"
#include "network/ReceivedTypeCodes.h"
#include "network/shop/GiftMultipleAcceptResult_Response.h"
#include "network/shop/GiftPage_Response.h"
#include "quest/port/ItemModelPort.h"

#include "protocol/login_social_field/t_ObjectParamOne.h"
#include "testing/files/SourcePath.h"

#include <string>
#include <vector>

// The gift box over its fixture layouts and texts: the own character in the own manager, an item
// model answering the inventory count and the material category, and the scripted game server on
// 127.0.0.1 receiving the requests.
class GiftFixture : public ShopFixture {
protected:
    // These ids select requests in sentOf and awaitSent and also head the expected bytes, so one
    // wrong id fails both the wait and the comparison.
    static constexpr std::uint32_t kPageRequestId = 0x7dbd3ec3;
    static constexpr std::uint32_t kAcceptRequestId = 0x5c9bec77;
    static constexpr std::uint32_t kSellRequestId = 0x56a7f105;
    static constexpr int kMaterialCategory = 3;

    // Stands in for the item model. The count is public and can be changed in the middle of a test
    // through items(), for example to {100, 100} for a full inventory; the picture path is always
    // empty.
    class TestItemModel : public jqv::ItemModelPort {
    public:
        jqv::InventoryCount countInventory() const override { return count; }
        bool isFusionMaterialGrow(int category) const override { return category == kMaterialCategory; }
        std::string generatePathFromItemCategory(int category) const override { return {}; }
        jqv::InventoryCount count{10, 100};
    };

    // The body runs after m_items is in place, and the destructor's body runs before m_items goes,
    // so the item model port outlives the own manager.
    GiftFixture() { jqv::OwnManager::initialize(); }
    ~GiftFixture() override { jqv::OwnManager::terminate(); }

    // Reads a whole layout file into a string. A file that cannot be opened gives an empty string
    // rather than an error here.
    static std::string giftFixture(const std::string& name)
    {
        std::ifstream in(testkit::sourcePath(VARDEL_GIFT_LAYOUT_DIR) + "/" + name);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The layouts (one replaced by its variant), pictures and texts, then the shop and the game server.
    void startGift(const std::string& replaced = "", const std::string& variant = "")
    {
        // The first column is the path in the package, the second the file in the fixture
        // directory. `replaced` is compared with the second, so the sell layout is named with its
        // giftSell/ prefix.
        const char* const layouts[][2] = {
            {"gui/gift/gift_page.lua", "gift_page.lua"},
            {"gui/gift/gift_objC.lua", "gift_objC.lua"},
            {"gui/gift/gift_info.lua", "gift_info.lua"},
            {"gui/gift/giftSell/gift_sell_confirm.lua", "giftSell/gift_sell_confirm.lua"},
            {"gui/common_base/dropdown/DropDownList.lua", "DropDownList.lua"},
            {"gui/common_base/dropdown/DropDownListRecord.lua", "DropDownListRecord.lua"},
        };
        // For example, startGift("gift_info.lua", "gift_objC.lua") puts the text of gift_objC.lua
        // under gui/gift/gift_info.lua. With the empty defaults no name matches and each path gets
        // its own file.
        for (const auto& layout : layouts) {
            package().file(layout[0], giftFixture(layout[1] == replaced ? variant : layout[1]));
        }
        package()
            .file("gui/gift/button.png", png(140, 70, engine::Color4B(60, 160, 90, 255)))
            .file("gui/gift/error.png", png(140, 70, engine::Color4B(160, 60, 60, 255)))
            .file("gui/gift/frame.png", png(30, 30, engine::Color4B(230, 220, 190, 255)))
            .file("gui/gift/giftSell/popup_sozaidodai.png", png(92, 92, engine::Color4B(120, 120, 120, 255)))
            .file("gui/gift/001_002_00003.png", png(92, 92, engine::Color4B(240, 200, 40, 255)))
            .file("json_resource/gift_text.json", kGiftTexts);
        startShop();
        // The texts are started again with both files, so that the shop's texts stay available
        // next to those of the gift box.
        jqv::LocalizeText::terminate();
        jqv::LocalizeText::initialize({"./json_resource/shop_text.json", "./json_resource/gift_text.json"});
        logInToGameServer();
    }

    // The mask carries the money bit alone, so the record stands for a change of money and nothing
    // else.
    static void setMoney(std::uint32_t money)
    {
        GmClProto::t_ObjectParamOne record;
        record.ulMask = 0x0080;
        record.ulMoney = money;
        jqv::OwnManager::getInstance()->setPlayerParam(record);
    }

    // Index 7 gives 1007. This is the low half of the uid; the high half is 0 throughout the
    // fixture.
    static int uidOf(int index) { return 1000 + index; }

    // An item of the rarity and category, sold for `price`.
    static GmClProto::t_GiftInfo item(int index, int rarity, int category = 1, unsigned price = 100)
    {
        GmClProto::t_GiftInfo gift;
        gift.giftUID = GmClProto::t_GiftUID(0, uidOf(index));
        gift.strTitle = ("Item " + std::to_string(index)).c_str();
        gift.strMessage = "From the staff";
        gift.item.itemID = 0x01000001 + index;
        gift.item.iIconID = 7;
        gift.item.iCategory = category;
        gift.item.iRarity = rarity;
        gift.item.ulNpcShopBuy = price;
        gift.giftReceiveKind = GmClProto::e_GmClGiftReceiveKind::E_GMCL_GIFT_RECEIVE_KIND_CHAR;
        // Ten days after 1700000000, that is 1700864000. Tests that check the expiry text set
        // their own time.
        gift.iExpireReceiveTime = 1700000000 + 10 * 86400;
        return gift;
    }

    // Takes uid, texts and expiry from item(), then resets the item part to its defaults so that
    // only the money is left as content. The title still reads "Item" and the index.
    static GmClProto::t_GiftInfo money(int index, int amount)
    {
        GmClProto::t_GiftInfo gift = item(index, 0, 0, 0);
        gift.item = GmClProto::t_GiftItem();
        gift.iMoney = amount;
        gift.giftIconID = 0x01020003;
        return gift;
    }

    // A money gift of amount 0 with 10 gems, which keeps the icon set by money().
    static GmClProto::t_GiftInfo gem(int index)
    {
        GmClProto::t_GiftInfo gift = money(index, 0);
        gift.iGem = 10;
        return gift;
    }

    // Differs from an ordinary rarity-1 item only in its category, 10005.
    static GmClProto::t_GiftInfo sixthSense(int index) { return item(index, 1, 10005); }

    static GmClProto::t_GiftPageInfo page(const std::vector<GmClProto::t_GiftInfo>& gifts, int pageNo,
                                          int pageMax)
    {
        GmClProto::t_GiftPageInfo info;
        for (const GmClProto::t_GiftInfo& gift : gifts) {
            info.arrGiftInfoList.add(gift);
        }
        info.iPageNo = pageNo;
        info.iPageNoMax = pageMax;
        // Counts the gifts of this page, not of all pages: five gifts with a pageMax of 2 still
        // give 5.
        info.iGiftNum = static_cast<int>(gifts.size());
        info.iCharacterGiftNum = 0;
        return info;
    }

    // Hands the page to the window as the network manager does, then lets its input come back.
    void deliverPage(const GmClProto::t_GiftPageInfo& info, double settle = 0.3)
    {
        // The response is built by hand instead of being decoded from bytes, so its type code has
        // to be set here as well.
        auto* pAnswer = jqv::GiftPage_Response::create();
        pAnswer->setTypeCode(jqv::kGiftPageTypeCode);
        pAnswer->giftPageInfo = info;
        dispatch(jqv::ReceiveEventType::C_GMCL_GIFT_PAGE_REQ_Response, pAnswer);
        harness().runFor(settle);
    }

    // Builds the same response class for an acceptance or a sale; `type` decides which handlers
    // get it. The entries take the uids from 1000 upwards, and `code` is the result the window
    // reacts to.
    void deliverMultiple(jqv::ReceiveEventType type, int code, int entries)
    {
        auto* pAnswer = jqv::GiftMultipleAcceptResult_Response::create();
        for (int i = 0; i < entries; ++i) {
            pAnswer->arrGiftAcceptInfoList.add(
                GmClProto::t_GiftAcceptInfo(GmClProto::t_GiftUID(0, uidOf(i)), 2));
        }
        pAnswer->iResult = code;
        dispatch(type, pAnswer);
        harness().step(1);
    }

    static void dispatch(jqv::ReceiveEventType type, jqv::NetworkObject* pObject)
    {
        // The enum value is the index into the event table. The handlers run inside this call,
        // without the server.
        jqv::NetworkManager::event[static_cast<std::size_t>(type)].dispatch(pObject);
    }

    std::shared_ptr<jqv::GiftPageWindow> openGiftBox()
    {
        jqv::gui::WindowManager::createWindow<jqv::GiftPageWindow>(nullptr, engine::Rect(0, 0, 720, 1104));
        return openedWindow<jqv::GiftPageWindow>();
    }

    std::vector<std::string> sentOf(std::uint32_t id) const { return m_game.sentBytes(id); }

    // `count` is the total since the server began recording, not the number of new requests. To
    // wait for a second request, pass 2. The result is false if it does not come in time.
    bool awaitSent(std::uint32_t id, std::size_t count)
    {
        return harness().runUntil([&] { return sentOf(id).size() >= count; }, 100000);
    }

    static std::string pageRequest(int pageNo, unsigned order)
    {
        return testkit::GameProcedureWriter(kPageRequestId).i32(pageNo).u32(order).bytes();
    }

    // The accept or sell list of the uids: a count, then high, low and receive kind 2 each.
    static testkit::GameProcedureWriter& acceptList(testkit::GameProcedureWriter& writer,
                                                    const std::vector<int>& uids)
    {
        // The uids {1011, 1012} give 2, then 0, 1011, 2 and 0, 1012, 2. The order of the uids is
        // part of the comparison.
        writer.u32(static_cast<std::uint32_t>(uids.size()));
        for (int uid : uids) {
            writer.i32(0).i32(uid).u32(2);
        }
        return writer;
    }

    static jqv::gui::Button* partButton(jqv::GiftPageWindow& window, const char* name)
    {
        return window.getLayout()->findChildComponentByName<jqv::gui::Button>(name);
    }

    // For parts that are not looked up as buttons, such as the error picture over the receive
    // button.
    static jqv::gui::Component* part(jqv::GiftPageWindow& window, const char* name)
    {
        return window.getLayout()->findChildComponentByName<jqv::gui::Component>(name);
    }

    // Taps the gift object of the record as the player does.
    static void tapGift(jqv::GiftPageWindow& window, std::size_t index)
    {
        jqv::gui::ScrollArea* pArea =
            window.getLayout()->findChildComponentByName<jqv::gui::ScrollArea>("giftScrollArea");
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_NE(pArea, nullptr);
        const auto* pChildren = pArea->getChildComponents();
        ASSERT_NE(pChildren, nullptr);
        ASSERT_LT(index, pChildren->size());
        auto it = pChildren->begin();
        // `index` counts the children of the scroll area, which stand in the order of the page's
        // records.
        std::advance(it, static_cast<std::ptrdiff_t>(index));
        tap((*it)->findChildComponentByName<jqv::gui::Button>("TouchButton"));
    }

    // Closes the oldest pop-up of the layer by its button, or by a touch on one without buttons.
    void dismiss(int action = 0, NotifyWindow::NotifyWindowType type = NotifyWindow::kNotifyWindowType_Normal)
    {
        jqv::gui::Button* pLayer = NotifyWindow::getAddTargetLayer(type);
        ASSERT_NE(pLayer, nullptr);
        ASSERT_FALSE(pLayer->getChildren().empty());
        // The first child is the oldest pop-up, so several open ones are dismissed in the order
        // they came.
        auto* pPopUp = dynamic_cast<jqv::gui::Component*>(pLayer->getChildren().front());
        ASSERT_NE(pPopUp, nullptr);
        // `action` is an index into this table and must be 0, 1 or 2. A button that is missing or
        // hidden falls back to BtnTouch, the way to close a pop-up without buttons.
        static const char* const kByAction[] = {"BtnClose", "BtnYes", "BtnNo"};
        auto* pButton = pPopUp->findChildComponentByName<jqv::gui::Button>(kByAction[action]);
        if (!pButton || !pButton->isVisible()) {
            pButton = pPopUp->findChildComponentByName<jqv::gui::Button>("BtnTouch");
        }
        ASSERT_NE(pButton, nullptr);
        // Calls the button's handlers directly, so the position of the pop-up on the screen does
        // not matter. The second that follows lets its closing finish.
        pButton->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
        harness().runFor(1.0);
    }

    testkit::ScopedPort<jqv::ItemModelPort> m_items{std::make_unique<TestItemModel>()};

    TestItemModel& items()
    {
        // The cast holds because m_items puts a TestItemModel in as this port.
        return static_cast<TestItemModel&>(jqv::FeaturePorts::get<jqv::ItemModelPort>());
    }

    // Served as gift_text.json. Tests compare pop-ups with these exact words, so a change here
    // must be repeated there. The third sort record has the id -1 and no names.
    static constexpr const char* kGiftTexts = R"({"giftText": {"gift": "You got ", "success": " gifts.",
        "multiFull": "Something is full.", "gemFull": "Gems full.", "moneyFull": "Money full.",
        "guildPointFull": "Guild points full.", "itemFull": "Items full.", "unknown": "Unknown error.",
        "unit": "", "noPageInfo": "No gift page.", "sellSelected": "Cannot select."},
        "giftSellText": {"sellRarityWarning": "Rare items!", "confirm": "Money over the cap.",
        "moneyFull": "Money would pass the cap.", "notSellItem": "Not for sale.", "unknown": "Sale failed."},
        "giftSortType": {
            "record_1": {"sortTypeID": 1, "typeName": "insert", "lineName": "Newest", "selectedName": "New"},
            "record_2": {"sortTypeID": 2, "typeName": "expire", "lineName": "Expiring", "selectedName": "Exp"},
            "record_3": {"sortTypeID": -1}}})";
};
