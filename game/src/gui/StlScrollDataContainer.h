#pragma once

#include "gui/ScrollDataContainer.h"

#include <cstdint>
#include <utility>

namespace jqv {

// A scroller's items held in one standard container; the owner's row and rectangle functions read
// item i from `data`.
template <class Container> class StlScrollDataContainer final : public ScrollDataContainer {
public:
    StlScrollDataContainer() = default;
    explicit StlScrollDataContainer(Container items) : data(std::move(items)) {}

    bool isEmpty() const override { return data.empty(); }
    std::uint32_t getDataCount() const override { return static_cast<std::uint32_t>(data.size()); }

    Container data;
};

} // namespace jqv
