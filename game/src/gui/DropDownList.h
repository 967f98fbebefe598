#pragma once

#include "gui/Component.h"
#include "gui/DropDownListRecordGroup.h"
#include "gui/StlScrollDataContainer.h"
#include "system/input/KeypadEventDispatcher.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace jqv::gui {

class Image9Slice;
class Scroller;
class SolidColorRectangle;
class ToggleButton;

// The toolkit's pop-up choice list. The owner fills it with entries (a text, an optional icon and
// a callback), opens it with the chosen text and gets the callback of the entry the player picks; a
// tap on a cell, the list's enter button (tag 103) or the back key confirms. The rows (two cells
// each) live in a scroller of the list's layout, beside two shadows and a background; a layout
// without them still keeps entries and runs callbacks. Every change schedules one rebuild of the rows
// at the next frame.
class DropDownList : public Component {
public:
    static constexpr int kTagEnterButton = 103;
    static constexpr float kRowWidth = 604.0f;
    static constexpr float kRowHeight = 94.0f;
    static constexpr const char* kUpdateKey = "DropDownList::update";
    static constexpr const char* kNullCallback = "DropDownList. Can't set null.";
    static constexpr const char* kSortOn = "gui/common_base/button_sort01.png";
    static constexpr const char* kSortOff = "gui/common_base/button_sort02.png";

    using Callback = std::function<void(const std::string& text)>;
    struct RecordInfo {
        std::string text;
        std::string iconPath;
        Callback callback;
    };
    using Row = DropDownListRecordGroup::Infos;
    using RowData = StlScrollDataContainer<std::vector<Row>>;

    static DropDownList* create();
    static DropDownList* create(const std::string& path);
    static DropDownList* create(Component* pWindow);
    // The sort-order toggle of the list screens, added to the component; null for null.
    static ToggleButton* createSortToggleButton(Component* pComponent);

    int getGUIType() const override;
    bool init() override;
    bool initWithFile(const std::string& path);
    bool initWithWindow(Component* pWindow);
    void onEnter() override;
    void onExit() override;
    void setVisible(bool visible) override;
    void needsLayout() override;

    void addTextBack(const std::string& text, const std::string& iconPath, Callback callback);
    void addTextFront(const std::string& text, const std::string& iconPath, Callback callback);
    void removeText(const std::string& text);
    void resetTextAll();
    void setFocusText(const std::string& text, const std::string& iconPath);
    const std::optional<std::string>& getFocusText() const { return m_focusText; }
    const std::optional<std::string>& getFocusIconPath() const { return m_focusIconPath; }

    void open(const std::string& text);
    void close();
    void adjustBackgroundSize(bool first, bool second);
    void clearScroller();

    int getTriggerEvent() const { return m_triggerEvent; }
    void setTriggerEvent(int event) { m_triggerEvent = event; }
    const std::string& getLayoutPath() const { return m_layoutPath; }
    const std::vector<RecordInfo>& getEntries() const { return m_entries; }
    const std::shared_ptr<RowData>& getRowData() const { return m_pRowData; }
    Scroller* getScroller() const { return m_pScroller; }
    Image9Slice* getTopShadow() const { return m_pTopShadow; }
    Image9Slice* getBottomShadow() const { return m_pBottomShadow; }
    bool isLayoutPending() const { return m_layoutPending; }
    int getRebuildCount() const { return m_rebuildCount; }

    void onButtonSelect(const std::string& text, const std::string& iconPath);
    void onEnterButtonChanged(Component* pComponent, EventArgs* pArgs);
    // True when the key is the back key, which confirms like the enter button.
    bool onBackKeyClick(const KeypadEventDispatcher::EventInfo* pInfo);

protected:
    DropDownList();
    ~DropDownList() override;

private:
    void addText(bool front, const std::string& text, const std::string& iconPath, Callback callback);
    void attachEnterButton(const ComponentList& components);
    void clearButtonRefs();
    void updateDropDownComponents();
    void bindScroller();
    void unbindScroller();
    void removeKeypadHandler();
    std::shared_ptr<Component> createView(const std::shared_ptr<Component>& pRecycled, std::uint32_t index);
    void onScrollerEvent(Component* pComponent, EventArgs* pArgs);
    void setShadow(Image9Slice* pShadow, bool shown);

    int m_triggerEvent = kEvent_TouchUpInside;
    std::string m_layoutPath;
    bool m_layoutPending = false;
    std::vector<RecordInfo> m_entries;
    std::optional<std::string> m_focusText;
    std::optional<std::string> m_focusIconPath;
    std::shared_ptr<RowData> m_pRowData;
    Scroller* m_pScroller = nullptr;
    Image9Slice* m_pTopShadow = nullptr;
    Image9Slice* m_pBottomShadow = nullptr;
    SolidColorRectangle* m_pBackground = nullptr;
    std::shared_ptr<Component> m_pKeypadOwner;
    int m_rebuildCount = 0;
};

} // namespace jqv::gui
