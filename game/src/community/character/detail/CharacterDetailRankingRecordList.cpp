/*
 * Feeds ranking records to a scroller that asks for row views by index. A refresh copies the
 * records into a container shared with the scroller, measures the rank column, forces a layout and
 * then starts the staggered entrance of the rows present. The scroller calls back into createView
 * and calcViewSize, which read the type name, column width and container kept here. These
 * callbacks hold a raw pointer to the list, and terminate takes them away again.
 */
#include "community/character/detail/CharacterDetailRankingRecordList.h"

#include "base/object/CCMakeShared.h"
#include "base/platform/FontUtility.h"
#include "character/OwnManager.h"
#include "community/character/detail/CharacterDetailRankingRecord.h"
#include "community/character/detail/CharacterRankingSortTable.h"
#include "community/character/detail/CharacterRankingTexts.h"
#include "gui/Anchor.h"

#include <cstdlib>

namespace jqv {

CharacterDetailRankingRecordList* CharacterDetailRankingRecordList::create(const engine::Size& size)
{
    auto* pList = new CharacterDetailRankingRecordList();
    return engine::finishCreate(pList, pList->init(size));
}

// The row container has to exist before bindScroller, which hands it to the scroller.
bool CharacterDetailRankingRecordList::init(const engine::Size& size)
{
    if (!gui::Component::init()) {
        return false;
    }
    m_pRowData = std::make_shared<RowData>();
    m_pScroller = cc_make_shared(gui::Scroller::create());
    if (!m_pScroller) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    setAnchor(gui::Anchor::kBottom);
    bindScroller();
    m_pScroller->setContentSize(size);
    m_pScroller->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    m_pScroller->setAnchor(gui::Anchor::kBottom);
    addChildComponent(m_pScroller.get());
    return true;
}

void CharacterDetailRankingRecordList::bindScroller()
{
    m_pScroller->setDataContainer(m_pRowData);
    m_pScroller->invalidateContainer();
    m_pScroller->setVisible(true);
    m_pScroller->setTouchEnabled(true);
    // Both callbacks capture this without owning it, so they must not be called after the list is
    // gone; unbindScroller clears them.
    m_pScroller->setCreateRenderComponentFunc(
        [this](gui::Scroller::ComponentPtr& pReuse, gui::Scroller::DataContainerPtr& pData,
               std::uint32_t index) { return createView(pReuse, pData, index); });
    m_pScroller->setCalculateContentSizeFunc(
        [this](const engine::Vec2& position, gui::Scroller::DataContainerPtr& pData, std::uint32_t index) {
            return calcViewSize(position, pData, index);
        });
}

// The container and both callbacks go first and the invalidation comes last, so the scroller drops
// its old contents with nothing left to rebuild them from.
void CharacterDetailRankingRecordList::unbindScroller()
{
    m_pScroller->setDataContainer(std::shared_ptr<ScrollDataContainer>());
    m_pScroller->setCreateRenderComponentFunc(nullptr);
    m_pScroller->setCalculateContentSizeFunc(nullptr);
    m_pScroller->invalidateContainer();
}

void CharacterDetailRankingRecordList::terminate()
{
    unbindScroller();
}

// All rows have one fixed size, so the index and the data play no part; only the position varies.
engine::Rect CharacterDetailRankingRecordList::calcViewSize(const engine::Vec2& position,
                                                            gui::Scroller::DataContainerPtr& /*pData*/,
                                                            std::uint32_t /*index*/) const
{
    return engine::Rect(position.x, position.y, kRowWidth, kRowHeight);
}

// Gives null for a container of another type, an index past the end, an empty entry or a type name
// the sort table does not know. The index is tested before data[index] is read.
gui::Scroller::ComponentPtr CharacterDetailRankingRecordList::createView(
    gui::Scroller::ComponentPtr& pReuse, gui::Scroller::DataContainerPtr& pData, std::uint32_t index) const
{
    const auto pRows = std::dynamic_pointer_cast<RowData>(pData);
    const CharacterRankingSortTable::RankingSortInfo* pType =
        CharacterRankingSortTable::getInstance()->getInfoByTypeName(m_typeName);
    if (!pRows || index >= pRows->getDataCount() || !pRows->data[index] || !pType) {
        return nullptr;
    }
    const CharacterRankingInfoOne& record = *pRows->data[index];
    // A view handed back by the scroller is refilled in place when it is a ranking row; otherwise
    // a new row is created.
    if (const auto pRecord = std::dynamic_pointer_cast<CharacterDetailRankingRecord>(pReuse)) {
        pRecord->updateInfo(record, pType->m_recordParamName, m_rankColumnWidth);
        return pRecord;
    }
    return cc_make_shared<gui::Component>(
        CharacterDetailRankingRecord::create(record, pType->m_recordParamName, m_rankColumnWidth));
}

// Empties and hides the list but keeps the type name and column width, which the next refresh
// replaces.
void CharacterDetailRankingRecordList::clear()
{
    m_pRowData->data.clear();
    m_pScroller->invalidateContainer();
    m_pScroller->setVisible(false);
    layOutScroller();
}

// Measures the last record only, so it relies on the last rank having the most digits. Each digit
// is replaced by a zero: rank 250 is measured as 000 plus the added text. The do-while gives rank
// 0 one digit, and with no records the added text alone is measured.
float CharacterDetailRankingRecordList::getRankViewMaxWidth() const
{
    std::string text;
    if (!m_pRowData->data.empty()) {
        // The digits of the last rank, in 64 bits so that the lowest int has its own.
        long long rank = std::llabs(static_cast<long long>(m_pRowData->data.back()->m_rank));
        do {
            text += '0';
            rank /= 10;
        } while (rank > 0);
    }
    text += ranking_texts::get(kRankAddKey);
    return font_utility::MeasureText(text, kRankFont, kRankFontSize, engine::Size(), 0.0f, 0.0f).width;
}

// The type name and column width must be set before the layout, because createView passes them to
// each row it fills.
void CharacterDetailRankingRecordList::refresh(const std::vector<CharacterRankingInfoOne>& records,
                                               const std::string& typeName, bool focusOwn)
{
    m_typeName = typeName;
    m_pRowData->data.clear();
    // Stays 0 when the player is not among the records, so a focus on the own row falls back to
    // the first one.
    std::uint32_t ownIndex = 0;
    const OwnManager* pOwn = OwnManager::getInstance();
    for (const CharacterRankingInfoOne& record : records) {
        if (pOwn && record.m_cuid == pOwn->getLoginCUID()) {
            ownIndex = static_cast<std::uint32_t>(m_pRowData->data.size());
        }
        // Each record is copied, so the rows do not depend on the caller's vector.
        m_pRowData->data.push_back(std::make_shared<CharacterRankingInfoOne>(record));
    }
    m_rankColumnWidth = getRankViewMaxWidth();
    m_pScroller->invalidateContainer();
    m_pScroller->setVisible(true);
    m_pScroller->setFocusIndex(focusOwn ? ownIndex : 0, 0.0f);
    layOutScroller();
    runEntrance();
}

// Runs the scroller's update and layout at once, with no time passing, instead of waiting for the
// next frame. refresh needs this because runEntrance walks the scroller's rows right afterwards.
void CharacterDetailRankingRecordList::layOutScroller()
{
    m_pScroller->update(0.0f);
    m_pScroller->updateLayout();
    m_pScroller->applyToTransformFromAnchorRecursive();
}

// Rows start at 0, 0.04, 0.08 seconds and so on. An entry that is not a ranking row is skipped and
// does not use up a step.
void CharacterDetailRankingRecordList::runEntrance()
{
    float delay = 0.0f;
    for (const gui::Scroller::Row& row : m_pScroller->getRows()) {
        if (auto* pRecord = dynamic_cast<CharacterDetailRankingRecord*>(row.second.get())) {
            pRecord->runAction({ranking_texts::delayArgument(delay)});
            delay += kRowDelayStep;
        }
    }
}

} // namespace jqv
