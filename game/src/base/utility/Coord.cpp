/*
 * Implements grid arithmetic whose integer sums, differences and products wrap at 32 bits. Sums
 * and negations are computed in long long and narrowed by wrap, while products are multiplied as
 * unsigned. The compound operators reuse the binary ones or the same helpers, so both forms agree.
 */
#include "base/utility/Coord.h"

#include "base/utility/Formatting.h"

namespace jqv {

namespace {

// Wraps like the device's two's-complement arithmetic instead of overflowing.
int wrap(long long value)
{
    return static_cast<int>(static_cast<unsigned>(value));
}

int wrapProduct(int a, int b)
{
    // The low 32 bits of a product are the same for signed and unsigned operands, so -2 times 3
    // still gives -6.
    return static_cast<int>(static_cast<unsigned>(a) * static_cast<unsigned>(b));
}

int scaled(int component, float factor)
{
    // Truncates toward zero: 5 * 0.5f gives 2 and -5 * 0.5f gives -2. Nothing wraps here, so the
    // product must fit in an int.
    return static_cast<int>(static_cast<float>(component) * factor);
}

} // namespace

void Coord::set(int newX, unsigned newY)
{
    x = newX;
    y = static_cast<int>(newY);
}

void Coord::set(const int xy[2])
{
    x = xy[0];
    y = xy[1];
}

int Coord::size() const
{
    return wrapProduct(x, y);
}

Coord Coord::operator+(const Coord& other) const
{
    return Coord(wrap(static_cast<long long>(x) + other.x), wrap(static_cast<long long>(y) + other.y));
}

Coord Coord::operator-(const Coord& other) const
{
    return Coord(wrap(static_cast<long long>(x) - other.x), wrap(static_cast<long long>(y) - other.y));
}

Coord Coord::operator*(const Coord& other) const
{
    return Coord(wrapProduct(x, other.x), wrapProduct(y, other.y));
}

Coord Coord::operator*(unsigned factor) const
{
    return Coord(wrapProduct(x, static_cast<int>(factor)), wrapProduct(y, static_cast<int>(factor)));
}

Coord Coord::operator*(float factor) const
{
    return Coord(scaled(x, factor), scaled(y, factor));
}

Coord Coord::operator/(unsigned divisor) const
{
    // The division is unsigned, so a negative component is taken as its 32-bit pattern: -4 / 2u
    // gives 2147483646. The divisor must not be 0.
    return Coord(static_cast<int>(static_cast<unsigned>(x) / divisor),
                 static_cast<int>(static_cast<unsigned>(y) / divisor));
}

Coord Coord::operator-() const
{
    // Widened first, as negating the smallest int would overflow; it wraps back to itself.
    return Coord(wrap(-static_cast<long long>(x)), wrap(-static_cast<long long>(y)));
}

Coord& Coord::operator+=(const Coord& other)
{
    return *this = *this + other;
}

Coord& Coord::operator-=(const Coord& other)
{
    return *this = *this - other;
}

Coord& Coord::operator*=(const Coord& other)
{
    return *this = *this * other;
}

Coord& Coord::operator*=(int factor)
{
    return *this = Coord(wrapProduct(x, factor), wrapProduct(y, factor));
}

Coord& Coord::operator*=(float factor)
{
    return *this = *this * factor;
}

std::string Coord::toString() const
{
    return formatting::Format("(%d, %d)", x, y);
}

Coord operator*(unsigned factor, const Coord& coord)
{
    return coord * factor;
}

Coord operator*(float factor, const Coord& coord)
{
    return coord * factor;
}

} // namespace jqv
