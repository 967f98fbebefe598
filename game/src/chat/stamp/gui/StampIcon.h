#pragma once

#include "chat/stamp/StampInfo.h"
#include "gui/Component.h"

#include <cstdint>

namespace jqv::gui {
class Button;
} // namespace jqv::gui

namespace jqv::stamp {

// One stamp of the stamp list: a button of the stamp's picture, enabled while the stamp is available.
class StampIcon : public gui::Component {
public:
    static constexpr const char* kLayoutPath = "gui/Chat/stamp/stamp_icon.lua";

    // Autoreleased; null when the layout or its button is missing.
    static StampIcon* create(const StampInfo& info);

    using gui::Component::init;
    // Also refreshes a made icon with a changed record.
    bool init(const StampInfo& info);
    void setupView(gui::Component* pFace, const StampInfo& info);

    std::uint32_t getStampID() const { return m_stampId; }
    gui::Button* getIconButton() const { return m_pButton; }

private:
    StampIcon() = default;
    ~StampIcon() override = default;

    bool loadLayout();

    gui::Component* m_pRoot = nullptr;
    gui::Button* m_pButton = nullptr;
    gui::Component* m_pNormal = nullptr;
    gui::Component* m_pHighlighted = nullptr;
    engine::Size m_iconSize;
    std::uint32_t m_stampId = StampInfo::kInvalidID;
};

} // namespace jqv::stamp
