#pragma once

#include "gui/Button.h"
#include "gui/Image.h"
#include "sprite/Sprite.h"

#include <climits>
#include <cstdint>
#include <functional>

namespace jqv::community_ranks {

constexpr std::uint32_t kRankWithMark = 3;

// Walks rows in display order: a row whose power is below every power before it takes its place
// number as its rank, so equal powers share a rank (900, 800, 800, 700 give 1, 2, 2, 4).
template <class Rows, class Power, class Assign>
void assignRanks(const Rows& rows, Power power, Assign assign)
{
    std::uint32_t counter = 1;
    std::uint32_t rank = 1;
    int minimum = INT_MAX;
    for (const auto& row : rows) {
        const int value = power(row);
        if (value < minimum) {
            minimum = value;
            rank = counter;
        }
        assign(row, rank);
        ++counter;
    }
}

inline bool hasRankMark(unsigned viewState, std::uint32_t rank)
{
    return viewState == 0 && rank >= 1 && rank <= kRankWithMark;
}

inline const char* backgroundPath(unsigned viewState, std::uint32_t rank)
{
    static const char* const kPaths[] = {
        "gui/community/community01_normal.png", "gui/community/community01_rank1base.png",
        "gui/community/community01_rank2base.png", "gui/community/community01_rank3base.png"};
    return kPaths[hasRankMark(viewState, rank) ? rank : 0];
}

inline const char* rankIconPath(std::uint32_t rank)
{
    static const char* const kPaths[] = {"gui/community/community01_rank1icon.png",
                                         "gui/community/community01_rank2icon.png",
                                         "gui/community/community01_rank3icon.png"};
    return rank >= 1 && rank <= kRankWithMark ? kPaths[rank - 1] : nullptr;
}

inline void setImage(gui::Component* pComponent, const char* pPath)
{
    auto* pImage = dynamic_cast<gui::Image*>(pComponent);
    if (pImage && pPath) {
        if (Sprite* pSprite = Sprite::create(pPath)) {
            pImage->setSprite(pSprite);
        }
    }
}

// The row background goes to both the normal and the highlighted look of the row's button.
inline void setupBackground(gui::Button* pButton, unsigned viewState, std::uint32_t rank)
{
    const char* pPath = backgroundPath(viewState, rank);
    setImage(pButton->getNormalComponent(), pPath);
    setImage(pButton->getHighlightedComponent(), pPath);
}

inline void setupRankImage(gui::Image* pImage, unsigned viewState, std::uint32_t rank)
{
    const bool marked = hasRankMark(viewState, rank);
    pImage->setVisible(marked);
    if (marked) {
        setImage(pImage, rankIconPath(rank));
    }
}

} // namespace jqv::community_ranks
