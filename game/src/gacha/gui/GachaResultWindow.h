#pragma once

#include "base/utility/MultiID.h"
#include "gui/Window.h"
#include "item/port/EquipmentDetailRequest.h"

#include "engine/base/RefPtr.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace jqv {

namespace gui {
class Button;
class EventArgs;
class Group;
class Image9Slice;
} // namespace gui

class Gacha2LotResult_Response;
class GetItems_Response;
class ItemOne;

// What a draw gave: one equipment icon per result, at most ten, in one centred row of up to four or
// in rows of five. A prize in the player's item box is shown as the owned item, one sent to the gift
// box from the result's description with the gift mark; a tap opens the equipment detail window of
// the prize. Closing calls back the window that opened it.
class GachaResultWindow : public gui::Window {
public:
    using CloseCallback = std::function<void()>;

    static constexpr const char* kLayoutFile = "gui/gacha/gacha_result_itemlist.lua";
    static constexpr std::size_t kMaxIcons = 10;
    static constexpr std::size_t kIconsPerRow = 5;
    static constexpr float kSecondRowGrowth = 114.0f;
    static constexpr float kIconWidth = 90.0f;

    static GachaResultWindow* create(Gacha2LotResult_Response* pResult, CloseCallback onClose);

    using gui::Window::init;
    bool init(Gacha2LotResult_Response* pResult, CloseCallback onClose);
    void onExit() override;

    void setOnCloseHandler(CloseCallback onClose) { m_onClose = std::move(onClose); }
    void close();
    void onSelectButtonClose(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectButtonBlackCurtain(gui::Component* pSender, gui::EventArgs* pArgs);
    void initItemIconList(Gacha2LotResult_Response* pResult);
    void onSelectItemIcon(gui::Component* pSender, gui::EventArgs* pArgs);
    void onRecvGetItemsResponse(GetItems_Response* pAnswer);
    void openEquipmentDetailWindow(const std::shared_ptr<ItemOne>& pItem,
                                   EquipmentDetailCalculator calculator);

    const std::vector<engine::RefPtr<gui::Component>>& getIcons() const { return m_icons; }
    gui::Group* getIconGroup() const { return m_pIconGroup; }

protected:
    GachaResultWindow() = default;
    ~GachaResultWindow() override = default;

private:
    // The owned item of the result when it went to the item box and is still there; else null.
    std::shared_ptr<ItemOne> findOwnedItem(std::size_t index) const;

    gui::Component* m_pLayout = nullptr;
    gui::Image9Slice* m_pBackground = nullptr;
    gui::Group* m_pIconGroup = nullptr;
    gui::Group* m_pNodeBase = nullptr;
    gui::Button* m_pWindowButton = nullptr;
    engine::RefPtr<Gacha2LotResult_Response> m_pResult;
    std::vector<engine::RefPtr<gui::Component>> m_icons;
    std::unordered_map<std::uint32_t, std::shared_ptr<ItemOne>> m_fetchedItems;
    CloseCallback m_onClose;
};

} // namespace jqv
