#pragma once

namespace jqv::gui {

// The four margins of a component's anchor layout, in points of its parent.
class Rect {
public:
    // How far two margins may lie apart and still count as equal.
    static constexpr float kTolerance = 1.1920929e-7f;

    Rect() = default;
    Rect(float top, float bottom, float left, float right);

    void setRect(float top, float bottom, float left, float right);
    void reset();
    bool equals(const Rect& other) const;
    bool isZero() const;

    bool operator==(const Rect& other) const { return equals(other); }
    bool operator!=(const Rect& other) const { return !equals(other); }

    // Read and written by name, also from layout scripts.
    float top = 0.0f;
    float bottom = 0.0f;
    float left = 0.0f;
    float right = 0.0f;
};

} // namespace jqv::gui
