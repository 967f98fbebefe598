#pragma once

#include "gui/Button.h"
#include "gui/Window.h"

#include "engine/base/RefPtr.h"

#include <string>

namespace jqv {

// The input board's second page: the owner character of the code's account, with the return and
// the hand-over buttons.
class HandOverInputConfirmWindowS : public gui::Window {
public:
    static constexpr int kNameLabelTag = 99;
    static constexpr int kRankLabelTag = 98;

    static HandOverInputConfirmWindowS* create(const engine::Size& size, const std::string& name,
                                               const std::string& hunterRank, const std::string& level);

    using gui::Window::init;
    virtual bool init(const engine::Size& size, const std::string& name, const std::string& hunterRank,
                      const std::string& level);
    void setTouchEnabled(bool enabled) override;
    // The board handles the back key.
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override {}

    // Refills the page: the name, and the rank and the level three blanks apart.
    void setupInfomation(const std::string& name, const std::string& hunterRank, const std::string& level);
    void setupFadeInAniamtions(float delay);

    gui::Button* getConfirmButton() const { return m_pBtnConfirm.get(); }
    gui::Button* getReturnButton() const { return m_pBtnReturn.get(); }
    std::string getNameText() const;
    std::string getRankText() const;

protected:
    HandOverInputConfirmWindowS() = default;
    ~HandOverInputConfirmWindowS() override = default;

private:
    engine::RefPtr<gui::Button> m_pBtnConfirm;
    engine::RefPtr<gui::Button> m_pBtnReturn;
};

} // namespace jqv
