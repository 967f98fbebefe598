/*
 * Applies one selector to a status value and to its difference and writes both results into the
 * labels given to bindComponents. Labels or frames that are null are passed over.
 */
#include "item_gui/detail/DiffParameterViewModel.h"

#include "gui/Group.h"
#include "gui/Label.h"
#include "item_gui/detail/EquipmentDetailDisplay.h"

namespace jqv {

void DiffParameterViewModel::bindComponents(const std::shared_ptr<gui::Group>& pValueFrame,
                                            const std::shared_ptr<gui::Group>& pDiffFrame,
                                            const std::shared_ptr<gui::Label>& pValueLabel,
                                            const std::shared_ptr<gui::Label>& pDiffLabel)
{
    valueFrame = pValueFrame;
    diffFrame = pDiffFrame;
    valueLabel = pValueLabel;
    diffLabel = pDiffLabel;
}

void DiffParameterViewModel::refresh(const StatusParameter& parameter)
{
    // This only shows the frames; with the flag off their visibility is left as it is.
    if (forceVisible) {
        setVisibleWithChildren(valueFrame, true);
        setVisibleWithChildren(diffFrame, true);
    }
    // Calling an empty selector would throw, so without one the labels keep their text.
    if (selector) {
        refreshLabel(valueLabel.get(), static_cast<int>(selector(parameter.value)));
        refreshDiffLabel(diffLabel.get(), static_cast<int>(selector(parameter.diff)));
    }
    // Runs after the difference text has changed, as its width may have too.
    refreshGroupAlign(diffFrame.get());
}

} // namespace jqv
