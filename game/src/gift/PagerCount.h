#pragma once

namespace jqv {

// What a page button of the gift box moves by: +1 for the next page, -1 for the previous one.
struct PagerCount {
    int count = 0;
};

} // namespace jqv
