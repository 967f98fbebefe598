#pragma once

#include "entrance/tips/TipsOne.h"

#include <memory>
#include <string>
#include <vector>

namespace jqv {

// A list of tips of one kind, replaced as a whole by each list the server sends.
class TipsListBase {
public:
    virtual ~TipsListBase() = default;

    virtual void setList(const std::vector<std::shared_ptr<TipsOne>>& tips) = 0;
    // True when the list answered `out`; false lets the general list answer instead.
    virtual bool popMessage(e_WarpTipsDispTiming timing, std::string& out) = 0;
};

} // namespace jqv
