#pragma once

#include "gui/TextInputDelegate.h"

#include "engine/base/Ref.h"

#include <functional>

namespace jqv {

// Hands the text input's return to the window that owns the delegate.
class FavoriteNameInputDelegate : public gui::TextInputDelegate, public engine::Ref {
public:
    using ReturnHandler = std::function<void(gui::TextInput*)>;

    // Autoreleased.
    static FavoriteNameInputDelegate* create(ReturnHandler onReturn);

    void editingReturn(gui::TextInput* pSender) override;

protected:
    explicit FavoriteNameInputDelegate(ReturnHandler onReturn) : m_onReturn(std::move(onReturn)) {}
    ~FavoriteNameInputDelegate() override = default;

private:
    ReturnHandler m_onReturn;
};

} // namespace jqv
