#pragma once

#include "gui/ScrollDataContainer.h"

#include <cstdint>
#include <memory>

namespace jqv::sixth_sense {

class List;

// The selected entries of a list, which the container only watches: a list that is gone has no data.
class ListViewContainer final : public ScrollDataContainer {
public:
    explicit ListViewContainer(const std::shared_ptr<List>& pList) : m_pList(pList) {}

    bool isEmpty() const override;
    std::uint32_t getDataCount() const override;
    const std::weak_ptr<List>& getList() const { return m_pList; }

private:
    std::weak_ptr<List> m_pList;
};

} // namespace jqv::sixth_sense
