/*
 * Declares a component that shows one set of ranking records through a scroller. The records sit
 * in a shared container that both the list and the scroller hold, and views are made on request by
 * a callback into the list. refresh replaces the records and their type name together, clear hides
 * the list, and terminate cuts the scroller off from the list.
 */
#pragma once

#include "community/character/detail/CharacterRankingInfoOne.h"
#include "gui/Component.h"
#include "gui/Scroller.h"
#include "gui/StlScrollDataContainer.h"

#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace jqv {

// The scrolled list of one ranking page; rows are made by the scroller for the visible records only
// and reused.
class CharacterDetailRankingRecordList : public gui::Component {
public:
    using RowData = StlScrollDataContainer<std::vector<std::shared_ptr<CharacterRankingInfoOne>>>;

    // calcViewSize reports this width and height for each index, whatever the layout of the row
    // measures.
    static constexpr float kRowWidth = 600.0f;
    static constexpr float kRowHeight = 94.0f;
    static constexpr float kRowDelayStep = 0.04f;
    static constexpr const char* kRankFont = "Arial";
    // Font and size serve the measurement of the rank column; if they differ from those of the
    // row's rank label, the column no longer fits the text.
    static constexpr int kRankFontSize = 28;
    static constexpr const char* kRankAddKey = "ranking_texts.record_texts.rank_add";

    // Autoreleased; null without a scroller.
    static CharacterDetailRankingRecordList* create(const engine::Size& size);

    // focusOwn scrolls to the player's record if it is among the records, else to the first.
    void refresh(const std::vector<CharacterRankingInfoOne>& records, const std::string& typeName,
                 bool focusOwn);
    void clear();
    void terminate();

    float getRankColumnWidth() const { return m_rankColumnWidth; }
    const std::string& getTypeName() const { return m_typeName; }
    gui::Scroller* getScroller() const { return m_pScroller.get(); }
    // This is the container the scroller reads, not a copy; a change to it needs an invalidation
    // of the scroller to show.
    const std::shared_ptr<RowData>& getRowData() const { return m_pRowData; }
    // The width of the widest rank text of the records, measured in the rank font.
    float getRankViewMaxWidth() const;

protected:
    CharacterDetailRankingRecordList() = default;
    ~CharacterDetailRankingRecordList() override = default;

private:
    using gui::Component::init;
    bool init(const engine::Size& size);
    void bindScroller();
    void unbindScroller();
    // Const, as it reads the list's state and writes only into the row it reuses or creates.
    gui::Scroller::ComponentPtr createView(gui::Scroller::ComponentPtr& pReuse,
                                           gui::Scroller::DataContainerPtr& pData, std::uint32_t index) const;
    engine::Rect calcViewSize(const engine::Vec2& position, gui::Scroller::DataContainerPtr& pData,
                              std::uint32_t index) const;
    void layOutScroller();
    void runEntrance();

    // Set by refresh and handed to each row, so the rows of one list share the same column.
    float m_rankColumnWidth = 0.0f;
    // Key into the sort table, from which createView takes the value format of the rows.
    std::string m_typeName;
    std::shared_ptr<gui::Scroller> m_pScroller;
    std::shared_ptr<RowData> m_pRowData;
};

} // namespace jqv
