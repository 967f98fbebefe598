/*
 * Declares a pair of int components with component-wise arithmetic and two kinds of comparison:
 * equality looks at both components, ordering only at their product from size.
 */
#pragma once

#include <string>

namespace jqv {

// A grid coordinate. The ordering operators compare the products x * y, not the components, so
// a Coord must never key an ordered container.
class Coord {
public:
    Coord() = default;
    Coord(int x, int y) : x(x), y(y) {}

    void set(int newX, unsigned newY);
    // Reads x and then y, so the array must hold at least two ints.
    void set(const int xy[2]);

    int size() const;

    Coord operator+(const Coord& other) const;
    Coord operator-(const Coord& other) const;
    Coord operator*(const Coord& other) const;
    // A plain int factor is ambiguous between this overload and the float one; write 2u or 2.0f.
    Coord operator*(unsigned factor) const;
    Coord operator*(float factor) const;
    Coord operator/(unsigned divisor) const;
    Coord operator+() const { return *this; }
    Coord operator-() const;

    Coord& operator+=(const Coord& other);
    Coord& operator-=(const Coord& other);
    Coord& operator*=(const Coord& other);
    Coord& operator*=(int factor);
    Coord& operator*=(float factor);

    bool operator==(const Coord& other) const { return x == other.x && y == other.y; }
    bool operator!=(const Coord& other) const { return !(*this == other); }
    bool operator<(const Coord& other) const { return size() < other.size(); }
    bool operator>(const Coord& other) const { return size() > other.size(); }
    // Not the same as less or equal by ==: (2, 3) and (3, 2) both have size 6, so <= and >= hold
    // while == is false.
    bool operator<=(const Coord& other) const { return size() <= other.size(); }
    bool operator>=(const Coord& other) const { return size() >= other.size(); }

    // "(%d, %d)"
    std::string toString() const;

    int x = 0;
    int y = 0;
};

Coord operator*(unsigned factor, const Coord& coord);
Coord operator*(float factor, const Coord& coord);

} // namespace jqv
