/*
 * Keeps one shuffled container of tips per timing and hands the texts out in turn, falling back to
 * the ordinary timing for one without tips. Reading the last ordinary text requests a new list,
 * and setList then replaces every container.
 */
#include "entrance/tips/TipsListGeneral.h"

#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"

#include <cstdlib>
#include <utility>

namespace jqv {

namespace {

// lrand48 gives 31 bits.
constexpr float kRandomScale = 1.0f / 2147483648.0f;

} // namespace

void TipsListGeneral::TipsContainer::shuffle()
{
    for (std::size_t index = 1; index < m_texts.size(); ++index) {
        const float unit = static_cast<float>(lrand48()) * kRandomScale;
        // The draw is at most index, even when the float rounds up to 1.0, so the swap stays
        // inside the list; index 4 with 0.6 gives 2.
        const auto other = static_cast<std::size_t>(static_cast<float>(index) * unit);
        std::swap(m_texts[index], m_texts[other]);
    }
}

std::string TipsListGeneral::TipsContainer::incrementalGet()
{
    if (m_cursor < m_texts.size()) {
        return m_texts[m_cursor++];
    }
    // The first text is returned here, so the cursor goes on to the second: three texts read as 0,
    // 1, 2, 0, 1.
    m_cursor = 1;
    return m_texts.empty() ? std::string() : m_texts.front();
}

void TipsListGeneral::setList(const std::vector<std::shared_ptr<TipsOne>>& tips)
{
    m_containers.clear();
    for (const std::shared_ptr<TipsOne>& pTip : tips) {
        if (!pTip) {
            continue;
        }
        std::shared_ptr<TipsContainer>& pContainer = m_containers[castTimingTypeToS32(pTip->timing)];
        if (!pContainer) {
            pContainer = std::make_shared<TipsContainer>();
        }
        pContainer->push(pTip->text);
    }
    for (auto& entry : m_containers) {
        entry.second->shuffle();
    }
    // popMessage dereferences its fallback without a check, so an ordinary container must exist
    // after each list, if only with one blank text.
    const std::int32_t ordinary = castTimingTypeToS32(E_WARP_TIPS_DISP_TIMING_NONE);
    if (m_containers.find(ordinary) == m_containers.end()) {
        auto pEmpty = std::make_shared<TipsContainer>();
        pEmpty->push(std::string());
        m_containers[ordinary] = pEmpty;
    }
}

bool TipsListGeneral::popMessage(e_WarpTipsDispTiming timing, std::string& out)
{
    if (m_containers.empty()) {
        out.clear();
        return true;
    }
    const std::int32_t ordinary = castTimingTypeToS32(E_WARP_TIPS_DISP_TIMING_NONE);
    auto found = m_containers.find(castTimingTypeToS32(timing));
    if (found == m_containers.end()) {
        found = m_containers.find(ordinary);
    }
    TipsContainer& container = *found->second;
    out = container.incrementalGet();
    // This also counts ordinary tips read as a fallback. Until the new list arrives, reading wraps
    // round to the first text.
    if (found->first == ordinary && container.isEnd()) {
        requestTips();
    }
    return true;
}

std::shared_ptr<TipsListGeneral::TipsContainer>
TipsListGeneral::getContainer(e_WarpTipsDispTiming timing) const
{
    const auto found = m_containers.find(castTimingTypeToS32(timing));
    return found == m_containers.end() ? nullptr : found->second;
}

void TipsListGeneral::requestTips()
{
    if (GmClContract* pContract = NetworkManager::getGmCl()) {
        pContract->C_GMCL_WARP_TIPS_MESSAGE_REQ();
    }
}

} // namespace jqv
