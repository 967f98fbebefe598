#pragma once

#include "gui/Component.h"

#include <functional>
#include <memory>
#include <string>

namespace jqv::gui {

class Button;
class Image;
class LabelTTF;

// One cell of a drop-down list: a button with the entry's text, an optional icon and the mark of the
// focused entry, built from its own layout file.
class DropDownListRecord : public Component {
public:
    static constexpr const char* kLayoutPath = "gui/common_base/dropdown/DropDownListRecord.lua";

    struct Info {
        std::string iconPath;
        std::string text;
        bool selected = false;
        std::function<void(const std::string& text, const std::string& iconPath)> callback;
    };

    // Null when the layout or one of its four parts is missing.
    static DropDownListRecord* create(const Info& info);

    using Component::init;
    bool init(const Info& info);
    void onEnter() override;
    void onExit() override;

    void updateRecord(const Info& info);
    void clearRecord();

    const std::string& getText() const { return m_text; }
    const std::string& getIconPath() const { return m_iconPath; }
    bool isSelectedRecord() const { return m_selected; }
    Button* getButton() const { return m_pButton; }
    Image* getSelectMark() const { return m_pSelectMark; }
    Image* getIcon() const { return m_pIcon; }
    LabelTTF* getNameLabel() const { return m_pName; }

protected:
    DropDownListRecord();
    ~DropDownListRecord() override;

private:
    bool initComponent();
    void updateIcon();
    void onButtonSelect(Component* pComponent, EventArgs* pArgs);

    std::shared_ptr<Component> m_pLayout;
    Button* m_pButton = nullptr;
    Image* m_pSelectMark = nullptr;
    Image* m_pIcon = nullptr;
    LabelTTF* m_pName = nullptr;
    std::string m_iconPath;
    std::string m_text;
    bool m_selected = false;
    std::function<void(const std::string&, const std::string&)> m_callback;
};

} // namespace jqv::gui
