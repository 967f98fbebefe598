#pragma once

#include "hud/MenuContentWindow.h"
#include "item/ItemRequestID.h"

#include "engine/base/RefPtr.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace jqv::gui {
class Button;
class Component;
class EventArgs;
class Image9Slice;
class ScrollArea;
} // namespace jqv::gui

namespace jqv {

class CoreCandidates_Response;

// The option names a re-roll of an item can produce, asked page by page from the game server and
// listed by candidate table kind. The names of the last item stay for the next opening; a request
// whose last page never comes ends after 15 s with what arrived. Made once; closing moves it to the
// back of the window stack.
class EquipmentPrefixList : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/Equipment/equipment_prefix_list.lua";
    static constexpr std::size_t kMaxCoreCandidateNames = 1000;
    static constexpr float kAnswerBoundSeconds = 15.0F;
    static constexpr float kNameFontSize = 28.0F;
    static constexpr float kNameWidth = 400.0F;
    static constexpr float kNameHeight = 30.0F;

    struct Parameter {
        // The value of the item's master id.
        std::uint32_t itemId = 0;
    };
    // The names by candidate table kind, in ascending kind.
    using NameTable = std::map<int, std::vector<std::string>>;

    static void createOrOpen(const Parameter& param);
    static EquipmentPrefixList* create(const Parameter& param);

    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    // true when the list shows or asks for the item's names, false while a request is outstanding.
    bool request(const Parameter& param);
    void recvCoreCandidates(const CoreCandidates_Response& answer);
    void openUI();
    void refresh();
    void closeUI();
    void onClosed();

    const NameTable& getNameTable() const { return m_nameTable; }
    std::uint32_t getRequestNumber() const { return m_requestId.getValue(); }
    std::uint32_t getItemId() const { return m_itemId; }
    gui::Component* getPart(const std::string& name) const;

protected:
    EquipmentPrefixList() = default;
    ~EquipmentPrefixList() override;

private:
    using MenuContentWindow::init;
    bool init(const Parameter& param);
    void endRequest();
    void onAnswerBound();
    void onCloseButton(gui::Component* pSender, gui::EventArgs* pArgs);

    engine::RefPtr<gui::Component> m_pRoot;
    NameTable m_nameTable;
    ItemRequestID m_requestId;
    std::uint32_t m_itemId = 0;
    bool m_holdsNames = false;
    bool m_isListening = false;
    gui::Button* m_pCloseButton = nullptr;
    gui::ScrollArea* m_pScrollPrefixNameList = nullptr;
    gui::Image9Slice* m_pWindow = nullptr;
    gui::Button* m_pBackground = nullptr;
};

} // namespace jqv
