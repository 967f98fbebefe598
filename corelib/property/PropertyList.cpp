#include "corelib/property/PropertyList.h"

#include "corelib/property/StringProperty.h"

#include <rapidxml/rapidxml.hpp>

#include <algorithm>
#include <iterator>
#include <locale>

namespace tavol {

namespace {

const char kPropertyListElement[] = "PropertyList";
const char kPropertyElement[] = "Property";
const char kNameAttribute[] = "Name";
const char kTypeAttribute[] = "Type";
const char kValueAttribute[] = "Value";
const char kArraySizeAttribute[] = "ArraySize";
const char kMaxValueAttribute[] = "MaxValue";
const char kMinValueAttribute[] = "MinValue";

const unsigned int kMaxBoolCount = 65535;

bool isEmpty(const tavol::stringstream& text)
{
    return text.rdbuf()->in_avail() <= 0;
}

// Numbers read by the stream's rules in the classic locale, whatever the process locale.
template <class Number> Number readNumber(tavol::stringstream& text)
{
    text.imbue(std::locale::classic());
    Number number = 0;
    text >> number;
    return number;
}

// Types 1 to 6 are read as 32-bit numbers of their signedness, then narrowed.
template <class T, class ReadAs>
Property* createNumberProperty(unsigned int count, tavol::stringstream& value, tavol::stringstream& maxValue,
                               tavol::stringstream& minValue)
{
    using Element = typename PropertyTraits<T>::ElementType;
    if (!GeneralProperty<T>::isCountAllowed(count)) {
        return nullptr;
    }
    const Element initial = static_cast<Element>(readNumber<ReadAs>(value));
    const Element maximum = isEmpty(maxValue) ? PropertyTraits<T>::defaultMaximum()
                                              : static_cast<Element>(readNumber<ReadAs>(maxValue));
    const Element minimum = isEmpty(minValue) ? PropertyTraits<T>::defaultMinimum()
                                              : static_cast<Element>(readNumber<ReadAs>(minValue));
    return new GeneralProperty<T>(initial, minimum, maximum, count);
}

Property* createBoolProperty(unsigned int count, tavol::stringstream& value)
{
    count = std::min(count, kMaxBoolCount);
    return new GeneralProperty<bool>(value.str() == "true", count);
}

bool hasName(const rapidxml::xml_base<char>* node, const char* name)
{
    return rapidxml::internal::compare(node->name(), node->name_size(), name,
                                       rapidxml::internal::measure(name), true);
}

struct PropertyTexts {
    tavol::string name;
    tavol::string type;
    tavol::stringstream arraySize;
    tavol::stringstream value;
    tavol::stringstream maxValue;
    tavol::stringstream minValue;
};

void setText(tavol::stringstream& stream, const rapidxml::xml_attribute<char>* attribute)
{
    stream.str(tavol::string(attribute->value(), attribute->value_size()));
}

// A repeated attribute replaces the earlier one.
void collectTexts(const rapidxml::xml_node<char>* element, PropertyTexts& texts)
{
    for (const rapidxml::xml_attribute<char>* attribute = element->first_attribute(); attribute != nullptr;
         attribute = attribute->next_attribute()) {
        if (hasName(attribute, kNameAttribute)) {
            texts.name.assign(attribute->value(), attribute->value_size());
        } else if (hasName(attribute, kTypeAttribute)) {
            texts.type.assign(attribute->value(), attribute->value_size());
        } else if (hasName(attribute, kValueAttribute)) {
            setText(texts.value, attribute);
        } else if (hasName(attribute, kArraySizeAttribute)) {
            setText(texts.arraySize, attribute);
        } else if (hasName(attribute, kMaxValueAttribute)) {
            setText(texts.maxValue, attribute);
        } else if (hasName(attribute, kMinValueAttribute)) {
            setText(texts.minValue, attribute);
        }
    }
}

} // namespace

PropertyList::PropertyList() = default;

PropertyList::PropertyList(const PropertyList& other) : XML()
{
    copy(other);
}

PropertyList& PropertyList::operator=(const PropertyList& other)
{
    if (this != &other) {
        copy(other);
    }
    return *this;
}

PropertyList::~PropertyList()
{
    destroy();
}

void PropertyList::getProperty(const StringSymbol& name, unsigned int typeId, Property** out) const
{
    auto found = m_properties.find(name);
    *out = found != m_properties.end() && found->second->getTypeId() == typeId ? found->second : nullptr;
}

bool PropertyList::isExistProperty(const StringSymbol& name) const
{
    return m_properties.find(name) != m_properties.end();
}

bool PropertyList::addProperty(const StringSymbol& name, Property* property)
{
    if (property == nullptr) {
        return false;
    }
    return m_properties.emplace(name, property).second;
}

bool PropertyList::addEmbeddedProperty(const StringSymbol& name, Property* property)
{
    if (property == nullptr) {
        return false;
    }
    for (Property*& embedded : m_pEmbedded) {
        if (embedded == nullptr) {
            if (!m_properties.emplace(name, property).second) {
                return false;
            }
            embedded = property;
            return true;
        }
    }
    return false;
}

bool PropertyList::isEmbedded(const Property* property) const
{
    return property != nullptr &&
           std::find(std::begin(m_pEmbedded), std::end(m_pEmbedded), property) != std::end(m_pEmbedded);
}

bool PropertyList::removeProperty(const StringSymbol& name)
{
    auto found = m_properties.find(name);
    if (found == m_properties.end()) {
        return false;
    }
    release(found->second);
    m_properties.erase(found);
    return true;
}

void PropertyList::release(Property* property)
{
    for (Property*& embedded : m_pEmbedded) {
        if (embedded == property) {
            embedded = nullptr;
            return;
        }
    }
    delete property;
}

void PropertyList::destroy()
{
    for (auto& entry : m_properties) {
        release(entry.second);
    }
    m_properties.clear();
}

void PropertyList::copy(const PropertyList& other)
{
    destroy();
    for (const auto& entry : other.m_properties) {
        m_properties.emplace(entry.first, entry.second->clone());
    }
}

bool PropertyList::create()
{
    const Document* document = getDocument();
    if (document == nullptr) {
        return false;
    }
    for (const rapidxml::xml_node<char>* list = document->first_node(); list != nullptr;
         list = list->next_sibling()) {
        if (list->type() != rapidxml::node_element || !hasName(list, kPropertyListElement)) {
            continue;
        }
        for (const rapidxml::xml_node<char>* element = list->first_node(); element != nullptr;
             element = element->next_sibling()) {
            if (element->type() != rapidxml::node_element || !hasName(element, kPropertyElement)) {
                continue;
            }
            PropertyTexts texts;
            collectTexts(element, texts);
            const StringSymbol name(texts.name.c_str());
            if (isExistProperty(name)) {
                continue;
            }
            addProperty(name, createProperty(texts.type, texts.arraySize, texts.value, texts.maxValue,
                                             texts.minValue));
        }
    }
    return true;
}

bool PropertyList::create(const unsigned char* data, unsigned int length)
{
    load(data, length);
    return create();
}

Property* PropertyList::createProperty(const tavol::string& type, tavol::stringstream& arraySize,
                                       tavol::stringstream& value, tavol::stringstream& maxValue,
                                       tavol::stringstream& minValue)
{
    if (isEmpty(value)) {
        return nullptr;
    }
    const unsigned int count = isEmpty(arraySize) ? 1 : readNumber<unsigned int>(arraySize);
    if (count == 0) {
        return nullptr;
    }
    if (type == "s8") {
        return createNumberProperty<char, int>(count, value, maxValue, minValue);
    }
    if (type == "u8") {
        return createNumberProperty<unsigned char, unsigned int>(count, value, maxValue, minValue);
    }
    if (type == "s16") {
        return createNumberProperty<short, int>(count, value, maxValue, minValue);
    }
    if (type == "u16") {
        return createNumberProperty<unsigned short, unsigned int>(count, value, maxValue, minValue);
    }
    if (type == "s32") {
        return createNumberProperty<int, int>(count, value, maxValue, minValue);
    }
    if (type == "u32") {
        return createNumberProperty<unsigned int, unsigned int>(count, value, maxValue, minValue);
    }
    if (type == "s64") {
        return createNumberProperty<long long, long long>(count, value, maxValue, minValue);
    }
    if (type == "u64") {
        return createNumberProperty<unsigned long long, unsigned long long>(count, value, maxValue, minValue);
    }
    if (type == "float") {
        return createNumberProperty<float, float>(count, value, maxValue, minValue);
    }
    if (type == "double") {
        return createNumberProperty<double, double>(count, value, maxValue, minValue);
    }
    if (type == "string") {
        return new StringProperty(value.str().c_str());
    }
    if (type == "bool") {
        return createBoolProperty(count, value);
    }
    return nullptr;
}

} // namespace tavol
