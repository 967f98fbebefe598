#pragma once

#include "gui/Component.h"
#include "quest/QuestSrcEnchant.h"

#include "engine/base/RefPtr.h"

#include <functional>

namespace jqv::gui {
class EventArgs;
class ToggleButton;
} // namespace jqv::gui

namespace jqv {

// One offered enchant of the accept window: a toggle that shows its icon off, on or covered.
class QuestAcceptEnchantIcon : public gui::Component {
public:
    static constexpr float kWidth = 138.0f;
    static constexpr float kHeight = 84.0f;

    using TapCallback = std::function<void(QuestAcceptEnchantIcon*)>;

    // Autoreleased; null when the icon cannot be set up.
    static QuestAcceptEnchantIcon* create(const QuestSrcEnchant& enchant, TapCallback callback);

    using gui::Component::init;
    virtual bool init(const QuestSrcEnchant& enchant, TapCallback callback);
    void onEnter() override;
    void onExit() override;
    bool isEnabled() const override;
    bool isSelected() const override;

    // The toggle has already flipped its selection when this runs.
    virtual void onTap(gui::Component* pSender, gui::EventArgs* pArgs);
    virtual void clearSelect();
    virtual void disabled();
    virtual void enabled();
    void touchEnabled();
    void touchDisabled();

    const QuestSrcEnchant& getEnchant() const { return m_enchant; }
    gui::ToggleButton* getToggle() const { return m_pToggle.get(); }

protected:
    QuestAcceptEnchantIcon() = default;
    ~QuestAcceptEnchantIcon() override;

private:
    QuestSrcEnchant m_enchant;
    TapCallback m_callback;
    engine::RefPtr<gui::ToggleButton> m_pToggle;
};

} // namespace jqv
