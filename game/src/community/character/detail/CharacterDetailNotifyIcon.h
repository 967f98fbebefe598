#pragma once

#include "base/object/CCMakeShared.h"
#include "gui/NotifyUpdateIcon.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <memory>

namespace jqv::gui {
class Button;
class Component;
class EventArgs;
} // namespace jqv::gui

namespace jqv {

// A button of the character detail's main page with a "new" marker beside it; the marker is shown
// while the news flag is set, without restarting when it is already shown.
class CharacterDetailNotifyIcon : public engine::Ref {
public:
    // Empty without a container holding "button" and "new_arrival".
    static std::shared_ptr<CharacterDetailNotifyIcon>
    create(const std::shared_ptr<gui::Component>& pContainer);

    virtual void onSelect() {}
    virtual void refresh() { refreshNotifyIcon(); }

    void setEnabled(bool enabled);
    void setNews(bool hasNews) { m_hasNews = hasNews; }
    bool hasNews() const { return m_hasNews; }
    gui::Button* getButton() const { return m_pButton; }
    gui::NotifyUpdateIcon* getUpdateIcon() const { return m_pUpdateIcon.get(); }

    void onSelectButton(gui::Component* pSender, gui::EventArgs* pArgs);

protected:
    CharacterDetailNotifyIcon() = default;
    ~CharacterDetailNotifyIcon() override;

    // Initialises a new icon; the shared icon, or empty (and the icon deleted) when that fails.
    template <class T>
    static std::shared_ptr<T> createIcon(T* pIcon, const std::shared_ptr<gui::Component>& pContainer)
    {
        const bool initialised = pIcon->init(pContainer);
        return cc_make_shared(engine::finishCreate(pIcon, initialised));
    }

    virtual bool init(const std::shared_ptr<gui::Component>& pContainer);
    void refreshNotifyIcon();

private:
    bool m_hasNews = false;
    std::shared_ptr<gui::Component> m_pContainer;
    gui::Button* m_pButton = nullptr;
    engine::RefPtr<gui::NotifyUpdateIcon> m_pUpdateIcon;
};

} // namespace jqv
