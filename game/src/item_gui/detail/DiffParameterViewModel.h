/*
 * Declares a view model that shows one number of a status record beside its difference. The
 * selector passed at construction picks the number, bindComponents supplies the display parts, and
 * refresh fills them.
 */
#pragma once

#include "item_gui/detail/IParameterViewModel.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace jqv::gui {
class Group;
class Label;
} // namespace jqv::gui

namespace jqv {

// One status value and its difference, each in its label, the difference in its frame.
class DiffParameterViewModel : public IParameterViewModel {
public:
    using Selector = std::function<std::int32_t(const common::gmcl::BasicStatus&)>;

    // Inside the initializer's parentheses the name means the parameter, which hides the member.
    explicit DiffParameterViewModel(Selector selector) : selector(std::move(selector)) {}

    void bindComponents(const std::shared_ptr<gui::Group>& pValueFrame,
                        const std::shared_ptr<gui::Group>& pDiffFrame,
                        const std::shared_ptr<gui::Label>& pValueLabel,
                        const std::shared_ptr<gui::Label>& pDiffLabel);
    void refresh(const StatusParameter& parameter) override;

    std::shared_ptr<gui::Group> valueFrame;
    std::shared_ptr<gui::Group> diffFrame;
    std::shared_ptr<gui::Label> valueLabel;
    std::shared_ptr<gui::Label> diffLabel;
    // Used for the value and the difference alike; when empty, refresh leaves both labels alone.
    Selector selector;
    // When true, refresh shows both frames and their direct children first.
    bool forceVisible = false;
};

} // namespace jqv
