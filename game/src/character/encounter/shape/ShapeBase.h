#pragma once

namespace jqv::character::encounter::shape {

// What a character touches with: a circle or a rectangle at the character's place.
class ShapeBase {
public:
    static constexpr int kCircle = 0;
    static constexpr int kRect = 1;

    virtual ~ShapeBase() = default;

    int getShapeType() const { return m_shapeType; }
    float getX() const { return m_x; }
    float getY() const { return m_y; }
    void setPosition(float x, float y)
    {
        m_x = x;
        m_y = y;
    }

protected:
    explicit ShapeBase(int shapeType) : m_shapeType(shapeType) {}
    ShapeBase(const ShapeBase&) = default;
    ShapeBase& operator=(const ShapeBase&) = default;

private:
    float m_x = 0.0f;
    float m_y = 0.0f;
    int m_shapeType;
};

} // namespace jqv::character::encounter::shape
