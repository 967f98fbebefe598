#pragma once

#include "quest_gui/board/QuestAcceptEnchantIcon.h"

#include <memory>

namespace jqv {

// An enchant icon of the enchant-add window: one the running quest already carries shows its bonus
// mark, stays chosen and ignores taps.
class QuestAcceptEnchantIconAdd : public QuestAcceptEnchantIcon {
public:
    static constexpr const char* kMarkLayoutFile = "gui/quest/board/guiQuestEnchantIconAddMark.lua";

    // Autoreleased; null when the icon cannot be set up.
    static QuestAcceptEnchantIconAdd* create(const QuestSrcEnchant& enchant, TapCallback callback);
    // true when the running quest carries the enchant, paid or free.
    static bool isAlreadyAttach(const QuestSrcEnchant& enchant);

    bool init(const QuestSrcEnchant& enchant, TapCallback callback) override;
    void onTap(gui::Component* pSender, gui::EventArgs* pArgs) override;
    void clearSelect() override;
    void disabled() override;
    void enabled() override;

    bool isAttached() const { return m_pMark != nullptr; }

protected:
    QuestAcceptEnchantIconAdd() = default;
    ~QuestAcceptEnchantIconAdd() override;

private:
    std::shared_ptr<gui::Component> m_pMark;
};

} // namespace jqv
