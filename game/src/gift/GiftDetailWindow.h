#pragma once

#include "hud/MenuContentWindow.h"

#include "protocol/shop_gift_avatar/t_GiftInfo.h"

#include "engine/math/Rect.h"

#include <memory>

namespace jqv {

class Resource;
class Sprite;

namespace gui {
class BMFontLabelNumber;
class Button;
class Component;
class EventArgs;
class Label;
} // namespace gui

// A pop-up with one gift: its full title, message, expiry and icon. Opened by a hold on a gift of the
// gift box or of the sell confirmation; opening it again while it is open shows the new gift.
class GiftDetailWindow : public MenuContentWindow {
public:
    static constexpr const char* kLayoutPath = "gui/gift/gift_info.lua";

    struct CreateParam {
        engine::Rect rect;
        GmClProto::t_GiftInfo giftInfo;
    };

    // Autoreleased; null when the layout or one of its parts is missing.
    static GiftDetailWindow* create(const CreateParam& param);
    // Shows the gift in the open pop-up and brings it to the front, or queues the pop-up's creation.
    static void createOrOpen(const CreateParam& param);

    bool initWithParam(const CreateParam& param);
    void onEnter() override;
    void onExit() override;
    // Plays the closing, then closes.
    void closeUI();

    const GmClProto::t_GiftInfo& getGiftInfo() const { return *m_pGiftInfo; }
    gui::Component* getLayout() const { return m_pRoot; }
    gui::Component* getIconFrame() const { return m_pIconFrame; }
    gui::Component* getBody() const { return m_pGroupBase; }

private:
    GiftDetailWindow() = default;
    ~GiftDetailWindow() override = default;

    void show(const GmClProto::t_GiftInfo& giftInfo);
    void drawTexts();
    void drawIcon();
    void onTapCancel(gui::Component* pComponent, gui::EventArgs* pArgs);
    void onCloseWindow();
    void onLoadGiftIcon(Sprite* pSprite, std::shared_ptr<Resource> pResource);

    std::shared_ptr<GmClProto::t_GiftInfo> m_pGiftInfo;
    gui::Component* m_pRoot = nullptr;
    gui::Component* m_pIconFrame = nullptr;
    gui::Component* m_pGroupBase = nullptr;
    gui::Label* m_pInfoMsg = nullptr;
    gui::Label* m_pInfoTitle = nullptr;
    gui::Label* m_pInfoLimitDate = nullptr;
    gui::Button* m_pBtnClose = nullptr;
    gui::BMFontLabelNumber* m_pPoroValue = nullptr;
    // The date line's own text, as the layout gives it.
    std::string m_limitDatePrefix;
    // The message's right margin before a category picture narrowed it.
    float m_messageRightMargin = 0.0f;
};

} // namespace jqv
