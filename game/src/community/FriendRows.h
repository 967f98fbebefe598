#pragma once

#include "base/object/CCMakeShared.h"
#include "gui/Scroller.h"
#include "gui/StlScrollDataContainer.h"

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace jqv {

// The scroller of a friend list: rows of one class, each made from its create parameter or refilled
// when the scroller reuses it, all of one size, started one after another whenever the list is shown.
template <class Row, class Param> class FriendRows {
public:
    using Data = StlScrollDataContainer<std::vector<std::shared_ptr<Param>>>;

    static constexpr float kRowWidth = 590.0f;
    static constexpr float kRowHeight = 118.0f;
    static constexpr float kRowDelayStep = 0.04f;

    static void bind(gui::Scroller& scroller, const std::shared_ptr<Data>& pData)
    {
        scroller.setDataContainer(pData);
        scroller.setCreateRenderComponentFunc(&createView);
        scroller.setCalculateContentSizeFunc(&calcViewSize);
    }

    static void unbind(gui::Scroller& scroller)
    {
        scroller.setDataContainer(std::shared_ptr<ScrollDataContainer>());
        scroller.invalidateContainer();
        scroller.setCreateRenderComponentFunc(nullptr);
        scroller.setCalculateContentSizeFunc(nullptr);
        scroller.setVisible(false);
    }

    // After the rows changed: shown from the first, laid out and started.
    static void show(gui::Scroller& scroller, const Data& data)
    {
        scroller.invalidateContainer();
        scroller.setVisible(!data.isEmpty());
        scroller.setFocusIndex(0, 0.0f);
        scroller.update(0.0f);
        scroller.updateLayout();
        scroller.applyToTransformFromAnchorRecursive();
        actStartList(scroller);
    }

    // Each row the scroller shows, in its order.
    template <class Visit> static void forEachShown(gui::Scroller& scroller, Visit visit)
    {
        for (const gui::Scroller::Row& row : scroller.getRows()) {
            if (auto* pRow = dynamic_cast<Row*>(row.second.get())) {
                visit(*pRow);
            }
        }
    }

    static gui::Scroller::ComponentPtr createView(gui::Scroller::ComponentPtr& pReuse,
                                                  gui::Scroller::DataContainerPtr& pData, std::uint32_t index)
    {
        const auto pRows = std::dynamic_pointer_cast<Data>(pData);
        if (!pRows || index >= pRows->data.size() || !pRows->data[index]) {
            return nullptr;
        }
        const Param& param = *pRows->data[index];
        if (const auto pRow = std::dynamic_pointer_cast<Row>(pReuse)) {
            pRow->updateinfo(param);
            return pRow;
        }
        return cc_make_shared<gui::Component>(Row::create(param));
    }

    static engine::Rect calcViewSize(const engine::Vec2& position, gui::Scroller::DataContainerPtr& /*pData*/,
                                     std::uint32_t /*index*/)
    {
        return engine::Rect(position.x, position.y, kRowWidth, kRowHeight);
    }

    static void actStartList(gui::Scroller& scroller)
    {
        float delay = 0.0f;
        forEachShown(scroller, [&delay](Row& row) {
            row.setRecordAction(delay);
            delay += kRowDelayStep;
        });
    }
};

} // namespace jqv
