#pragma once

#include "engine/base/Ref.h"

namespace jqv {

// The position of a board in its list, carried by the board's touch handlers.
class JobBoardIndex : public engine::Ref {
public:
    // Autoreleased.
    static JobBoardIndex* create(int index);

    int getIndex() const { return m_index; }

protected:
    explicit JobBoardIndex(int index) : m_index(index) {}
    ~JobBoardIndex() override = default;

private:
    int m_index;
};

} // namespace jqv
