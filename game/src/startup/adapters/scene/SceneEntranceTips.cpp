/*
 * Draws a tip text from the shared tips pool and builds a window for a given text.
 */
#include "startup/adapters/scene/SceneEntranceTips.h"

#include "entrance/tips/TipsPool.h"
#include "entrance/tips/TipsWindow.h"

namespace jqv {

std::string SceneEntranceTips::popMessage(int tipsType, int timing)
{
    // The pool is created on first use, so a tip can be requested before other code has set it up.
    if (!TipsPool::getInstance()) {
        TipsPool::initialize();
    }
    std::string tip;
    TipsPool::getInstance()->popMessage(static_cast<TipsType>(tipsType),
                                        static_cast<e_WarpTipsDispTiming>(timing), tip);
    return tip;
}

engine::Node* SceneEntranceTips::createTipsWindow(const std::string& tip)
{
    return TipsWindow::create(tip);
}

} // namespace jqv
