/*
 * Holds one text as a property. Construction and setValue both store a null text as an empty one
 * and mark the property as assigned.
 */
#include "corelib/property/StringProperty.h"

namespace tavol {

StringProperty::StringProperty(const char* text) : Property(TYPE_STRING), m_text(text != nullptr ? text : "")
{
    markAssigned();
}

StringProperty::StringProperty(const StringProperty& other)
    : Property(other), MemObject(), m_text(other.m_text)
{
}

Property* StringProperty::clone() const
{
    return new StringProperty(*this);
}

const char* StringProperty::getTypeName() const
{
    return "string";
}

// The pointer leads into m_text itself, so it must not be kept across a later setValue.
const char* StringProperty::toString()
{
    return m_text.c_str();
}

bool StringProperty::setValue(const char* text)
{
    m_text = text != nullptr ? text : "";
    markAssigned();
    return true;
}

const tavol::string& StringProperty::getValue() const
{
    return m_text;
}

} // namespace tavol
