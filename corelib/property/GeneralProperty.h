#pragma once

#include "corelib/foundation/String.h"
#include "corelib/memory/MemObject.h"
#include "corelib/property/Property.h"
#include "corelib/property/PropertyTraits.h"

#include <cstring>
#include <memory>
#include <type_traits>

namespace tavol {

// A property of count elements of one type T with an allowed range. Elements
// are stored as PropertyTraits<T>::ElementType (unsigned char for "s8").
template <class T> class GeneralProperty : public Property, public MemObject {
public:
    using Traits = PropertyTraits<T>;
    using Element = typename Traits::ElementType;
    using Text = foundation::String<TEXT_SIZE>;

    // Larger arrays are refused: a property made with more has no elements.
    static constexpr unsigned int MAX_ELEMENT_BYTES = 1024u * 1024u;

    // Room for one element's text: "%f" of the greatest double has 316 characters.
    static constexpr unsigned int ELEMENT_TEXT_SIZE = 400;

    static bool isCountAllowed(unsigned int count) { return count <= MAX_ELEMENT_BYTES / sizeof(Element); }

    // Every element starts as value when value lies in [minimum, maximum];
    // otherwise the elements are zero and the property stays unassigned.
    GeneralProperty(const Element& value, const Element& minimum, const Element& maximum, unsigned int count)
        : Property(Traits::TYPE_ID), m_minimum(minimum), m_maximum(maximum),
          m_count(isCountAllowed(count) ? count : 0)
    {
        static_assert(!std::is_same<T, bool>::value, "a bool property has the fixed range [false, true]");
        allocateElements();
        if (isInRange(value)) {
            fill(value);
        }
    }

    // The type's default range; the form bool properties are made with.
    GeneralProperty(const Element& value, unsigned int count)
        : Property(Traits::TYPE_ID), m_minimum(Traits::defaultMinimum()), m_maximum(Traits::defaultMaximum()),
          m_count(isCountAllowed(count) ? count : 0)
    {
        allocateElements();
        if (isInRange(value)) {
            fill(value);
        }
    }

    ~GeneralProperty() override
    {
        if (m_pElements != &m_single) {
            MemObject::free(m_pElements);
        }
    }

    Property* clone() const override { return new GeneralProperty(*this); }
    const char* getTypeName() const override { return Traits::name(); }

    const char* toString() override
    {
        if (!m_pText) {
            m_pText = std::make_unique<Text>();
        }
        char element[ELEMENT_TEXT_SIZE];
        m_pText->format("%s", "");
        for (unsigned int i = 0; i < m_count && m_pText->length() < static_cast<int>(TEXT_SIZE) - 1; ++i) {
            Traits::format(element, sizeof(element), m_pElements[i]);
            m_pText->append("%s%s", i == 0 ? "" : ", ", element);
        }
        return m_pText->c_str();
    }

    virtual bool setValue(const Element& value) { return setValue(0, value); }

    virtual bool setValue(unsigned int index, const Element& value)
    {
        if (index >= m_count || !isInRange(value)) {
            return false;
        }
        m_pElements[index] = value;
        markAssigned();
        return true;
    }

    // Null when the property has no elements.
    virtual const Element* getValue() const { return m_pElements; }
    // The caller keeps index below the count.
    virtual const Element* getValue(unsigned int index) const { return m_pElements + index; }

    unsigned int getCount() const { return m_count; }
    const Element& getMinimum() const { return m_minimum; }
    const Element& getMaximum() const { return m_maximum; }

private:
    GeneralProperty(const GeneralProperty& other)
        : Property(other), MemObject(), m_minimum(other.m_minimum), m_maximum(other.m_maximum),
          m_count(other.m_count)
    {
        allocateElements();
        if (m_count > 0) {
            std::memcpy(m_pElements, other.m_pElements, m_count * sizeof(Element));
        }
    }

    bool isInRange(const Element& value) const { return m_minimum <= value && value <= m_maximum; }

    // A single element, the common case, is held in place.
    void allocateElements()
    {
        if (m_count == 0) {
            return;
        }
        m_pElements =
            m_count == 1 ? &m_single : static_cast<Element*>(MemObject::alloc(m_count * sizeof(Element)));
        std::memset(m_pElements, 0, m_count * sizeof(Element));
    }

    void fill(const Element& value)
    {
        for (unsigned int i = 0; i < m_count; ++i) {
            m_pElements[i] = value;
        }
        markAssigned();
    }

    Element* m_pElements = nullptr;
    Element m_single{};
    Element m_minimum;
    Element m_maximum;
    unsigned int m_count;
    // Made by the first toString: most properties are never shown as text.
    std::unique_ptr<Text> m_pText;
};

} // namespace tavol
