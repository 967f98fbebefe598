/*
 * Holds four margins and compares them side by side within a small tolerance; `isZero` is a
 * comparison with a default rectangle and so shares that tolerance.
 */
#include "gui/Rect.h"

#include <cmath>

namespace jqv::gui {

namespace {

bool near(float a, float b)
{
    // The limit is absolute. Around 100, neighbouring floats lie further apart than this, so there
    // only identical values pass.
    return std::fabs(a - b) <= Rect::kTolerance;
}

} // namespace

Rect::Rect(float top, float bottom, float left, float right)
    : top(top), bottom(bottom), left(left), right(right)
{
}

void Rect::setRect(float top, float bottom, float left, float right)
{
    this->top = top;
    this->bottom = bottom;
    this->left = left;
    this->right = right;
}

void Rect::reset()
{
    setRect(0.0f, 0.0f, 0.0f, 0.0f);
}

bool Rect::equals(const Rect& other) const
{
    return near(top, other.top) && near(bottom, other.bottom) && near(left, other.left) &&
           near(right, other.right);
}

bool Rect::isZero() const
{
    return equals(Rect());
}

} // namespace jqv::gui
