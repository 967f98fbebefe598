#pragma once

namespace tavol {

// A named setting's typed value, or a fixed-length array of such values.
class Property {
public:
    enum TypeId : unsigned int {
        TYPE_S8 = 1,
        TYPE_U8 = 2,
        TYPE_S16 = 3,
        TYPE_U16 = 4,
        TYPE_S32 = 5,
        TYPE_U32 = 6,
        TYPE_S64 = 7,
        TYPE_U64 = 8,
        TYPE_FLOAT = 9,
        TYPE_DOUBLE = 10,
        TYPE_BOOL = 11,
        TYPE_STRING = 12,
    };

    static constexpr unsigned int TEXT_SIZE = 128;

    virtual ~Property() = default;

    // A new property of the same class and values, not yet assigned; the caller owns it.
    virtual Property* clone() const = 0;
    virtual const char* getTypeName() const = 0;
    // The text form, held by the property until the next call.
    virtual const char* toString() = 0;

    unsigned int getTypeId() const { return m_typeId; }
    bool isAssigned() const { return m_assigned; }
    unsigned int getAttribute() const { return m_attribute; }

protected:
    explicit Property(unsigned int typeId) : m_typeId(typeId) {}
    Property(const Property& other) : m_typeId(other.m_typeId), m_attribute(other.m_attribute) {}
    Property& operator=(const Property&) = delete;

    void markAssigned() { m_assigned = true; }

private:
    unsigned int m_typeId;
    bool m_assigned = false;
    unsigned int m_attribute = 0;
};

} // namespace tavol
