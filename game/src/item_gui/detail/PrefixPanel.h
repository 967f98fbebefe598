#pragma once

#include "item_gui/detail/EquipmentDetailWindow.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <memory>
#include <string>

namespace jqv::gui {
class Button;
class Group;
class Label;
class ScrollArea;
} // namespace jqv::gui

namespace jqv {

class ItemOne;

// The detail window's option section: the options (prefixes) of the item, or of both items side by
// side, with the level at which the next option opens and the option release buttons.
class PrefixPanel : public engine::Ref {
public:
    // The options of one item.
    struct PrefixInfo {
        void updateParam(const std::shared_ptr<ItemOne>& pItem);
        void refresh();

        gui::Group* frame = nullptr;
        std::string prefixName;
        std::string commonName;
        std::string specialName;
        bool hasOptions = false;
        bool hasOptionTable = false;
        bool isReleaseFuture = false;
        std::string releaseLevelText;
        bool isNearRelease = false;
    };

    static PrefixPanel* create(gui::Group* pRoot);

    void refresh(EquipmentDetailWindow::ViewMode mode);

    PrefixInfo& getBeforeInfo() { return m_beforeInfo; }
    PrefixInfo& getAfterInfo() { return m_afterInfo; }
    gui::Group* getRoot() const { return m_pRoot.get(); }
    gui::Button* getReleaseButton() const { return m_pRelease; }
    gui::Button* getReleaseSealButton() const { return m_pReleaseSeal; }
    gui::Label* getReleaseLevelLabel() const { return m_pReleaseLevel; }

    bool m_isSealMode = false;
    bool m_isShown = false;
    bool m_canReleaseOption = false;
    bool m_canReleaseOptionSecondary = false;
    bool m_isCompare = false;

protected:
    PrefixPanel() = default;
    ~PrefixPanel() override = default;

private:
    bool init(gui::Group* pRoot);
    void refreshScrollArea();

    engine::RefPtr<gui::Group> m_pRoot;
    PrefixInfo m_beforeInfo;
    PrefixInfo m_afterInfo;
    gui::Label* m_pReleaseLevel = nullptr;
    gui::Button* m_pRelease = nullptr;
    gui::Button* m_pReleaseSeal = nullptr;
    gui::ScrollArea* m_pScrollArea = nullptr;
    float m_scrollAreaMaxHeight = 0.0F;
};

// The scroll area at its content's height up to its laid-out one, with the bar once it reaches it.
void fitScrollArea(gui::ScrollArea& scrollArea, float maxHeight);

} // namespace jqv
