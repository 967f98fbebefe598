#pragma once

#include "hud/IconPickerWindow.h"

#include <cstdint>

namespace jqv::stamp {

class StampIcon;

// The stamp picker the back HUD opens: every known stamp as a button, greyed out while not available.
// A pick sends the stamp on the field chat window's current page and closes the window, as does a
// tap on the background.
class StampListWindow : public IconPickerWindow {
public:
    static constexpr const char* kLayoutPath = "gui/Chat/stamp/stamp_list.lua";

    // Autoreleased; null when the window cannot be set up.
    static StampListWindow* create(const engine::Rect& rect);

    using IconPickerWindow::init;
    bool init(const engine::Rect& rect) override;
    void update(float dt) override;

    void setupStampImages();
    void onUpdateStampInfo(engine::Ref* pObject);
    void onSelectStamp(gui::Component* pComponent, gui::EventArgs* pArgs);

    bool isRebuildPending() const { return m_rebuildPending; }

private:
    StampListWindow();
    ~StampListWindow() override = default;

    void addListEventListeners() override;
    void removeListEventListeners() override;
    void addIconHandler(StampIcon* pIcon);
    StampIcon* findIcon(std::uint32_t stampId) const;

    // A new stamp rebuilds the list once, at the next update, however many arrive in one frame.
    bool m_rebuildPending = false;
};

} // namespace jqv::stamp
