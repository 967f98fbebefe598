/*
 * Binds one status row to its labels by name and fills them from two statuses through a single
 * getter. The constructor looks the components up once and refresh() reuses them; a component the
 * row lacks is skipped, and the others are still updated.
 */
#include "sixth_sense/ui/layout/StatusParameterDiffLayout.h"

#include "sixth_sense/ui/ui_common.h"

#include "base/logging/Log.h"
#include "gui/Group.h"
#include "gui/LabelTTF.h"

#include <cstdlib>
#include <string>

namespace jqv::sixth_sense {

StatusParameterDiffLayout::StatusParameterDiffLayout(const engine::RefPtr<gui::Group>& pGroup, Getter getter)
    : m_getter(std::move(getter))
{
    // A missing getter is logged but construction goes on; refresh() then returns at once and
    // leaves the labels untouched.
    if (!m_getter) {
        log::push(log::System, log::Critical, "Assert failed: %s", "getter is null");
    }
    if (pGroup) {
        m_pValueLabel = pGroup->findChildComponentByName<gui::LabelTTF>("label_value");
        m_pDiffLabel = pGroup->findChildComponentByName<gui::LabelTTF>("label_diff_value");
        m_pDiffGroup = pGroup->findChildComponentByName<gui::Group>("group_diff");
    }
}

void StatusParameterDiffLayout::refresh(const common::gmcl::BasicStatus& base,
                                        const common::gmcl::BasicStatus& difference)
{
    if (!m_getter) {
        return;
    }
    if (m_pValueLabel) {
        const std::int32_t value = m_getter(base);
        if (value != 0) {
            m_pValueLabel->setFontFillColor(ui_common::getStatusNormalColor());
            m_pValueLabel->setText(checked_format::formatSignature("+%d", {value}).text);
        } else {
            m_pValueLabel->setFontFillColor(ui_common::getStatusEmptyColor());
            m_pValueLabel->setText(ui_common::getStatusEmptyText());
        }
    }
    if (m_pDiffLabel) {
        const std::int32_t diff = m_getter(difference);
        // A difference of 5 shows "+5" and one of -5 shows "-5", both in the highlight colour. At
        // 0 the text stays as it was and the label is hidden.
        if (diff > 0) {
            m_pDiffLabel->setFontFillColor(ui_common::getStatusHighlightColor());
            m_pDiffLabel->setText(checked_format::formatSignature("+%d", {diff}).text);
        } else if (diff < 0) {
            m_pDiffLabel->setFontFillColor(ui_common::getStatusHighlightColor());
            // In 64 bits: the magnitude of the smallest 32-bit value does not fit 32 bits.
            m_pDiffLabel->setText("-" + std::to_string(std::llabs(static_cast<long long>(diff))));
        }
        m_pDiffLabel->setVisible(diff != 0);
    }
    if (m_pDiffGroup) {
        // Comes last, so that the group is aligned with the new texts and visibility already in
        // place.
        m_pDiffGroup->setupAlign();
    }
}

} // namespace jqv::sixth_sense
