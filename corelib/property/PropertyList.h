#pragma once

#include "corelib/exception/Exceptions.h"
#include "corelib/memory/Containers.h"
#include "corelib/object/StringSymbol.h"
#include "corelib/property/GeneralProperty.h"
#include "corelib/property/Property.h"
#include "corelib/property/PropertyNodeAllocator.h"
#include "corelib/property/PropertyNodeRoom.h"
#include "corelib/xml/XML.h"

#include <typeinfo>

namespace tavol {

// Named properties, read from property-list XML or added in code. The list
// owns its properties, except embedded ones; copies hold clones.
class PropertyList : public XML {
public:
    using Properties = std::map<StringSymbol, Property*, std::less<StringSymbol>,
                                PropertyNodeAllocator<std::pair<const StringSymbol, Property*>>>;

    static constexpr unsigned int MAX_EMBEDDED = 4;

    PropertyList();
    PropertyList(const PropertyList& other);
    PropertyList& operator=(const PropertyList& other);
    ~PropertyList() override;

    // Sets *out to the property of that name and type id, else to null.
    void getProperty(const StringSymbol& name, unsigned int typeId, Property** out) const;
    bool isExistProperty(const StringSymbol& name) const;
    // False when the name is taken; the caller then keeps the property.
    bool addProperty(const StringSymbol& name, Property* property);
    // Adds a property that its owner keeps: the list never deletes it, and the
    // owner outlives the list. False when the name is taken or MAX_EMBEDDED are held.
    bool addEmbeddedProperty(const StringSymbol& name, Property* property);
    bool isEmbedded(const Property* property) const;
    // Deletes the property (an embedded one is only let go); false when the name is absent.
    bool removeProperty(const StringSymbol& name);
    unsigned int getPropertyNum() const { return static_cast<unsigned int>(m_properties.size()); }
    // Ordered by the names' pooled addresses, not alphabetically.
    const Properties& getProperties() const { return m_properties; }

    template <class T>
    bool setValue(const StringSymbol& name, const typename PropertyTraits<T>::ElementType& value);

    // The first element; raises PropertyListNotFoundException when the name
    // is absent, of another type or without elements.
    template <class T> typename PropertyTraits<T>::ElementType getValue(const StringSymbol& name) const;

    void destroy();
    void copy(const PropertyList& other);

    // Adds the properties of the loaded document, the first definition of a
    // name winning; false when no document is loaded.
    bool create();
    bool create(const unsigned char* data, unsigned int length);

    // A property from the attribute texts of one XML element, or null for an
    // empty value, an unknown type name or a refused element count.
    static Property* createProperty(const tavol::string& type, tavol::stringstream& arraySize,
                                    tavol::stringstream& value, tavol::stringstream& maxValue,
                                    tavol::stringstream& minValue);

private:
    template <class T> GeneralProperty<T>* findGeneral(const StringSymbol& name) const;
    void release(Property* property);

    PropertyNodeRoom m_nodeRoom;
    Properties m_properties{std::less<StringSymbol>(), Properties::allocator_type(&m_nodeRoom)};
    Property* m_pEmbedded[MAX_EMBEDDED] = {};
};

template <class T> GeneralProperty<T>* PropertyList::findGeneral(const StringSymbol& name) const
{
    Property* property = nullptr;
    getProperty(name, PropertyTraits<T>::TYPE_ID, &property);
    // The exact class, the common case, needs no search of the class hierarchy.
    if (property != nullptr && typeid(*property) == typeid(GeneralProperty<T>)) {
        return static_cast<GeneralProperty<T>*>(property);
    }
    return dynamic_cast<GeneralProperty<T>*>(property);
}

template <class T>
bool PropertyList::setValue(const StringSymbol& name, const typename PropertyTraits<T>::ElementType& value)
{
    GeneralProperty<T>* property = findGeneral<T>(name);
    return property != nullptr && property->setValue(value);
}

template <class T>
typename PropertyTraits<T>::ElementType PropertyList::getValue(const StringSymbol& name) const
{
    const GeneralProperty<T>* property = findGeneral<T>(name);
    if (property == nullptr || property->getValue() == nullptr) {
        throw PropertyListNotFoundException();
    }
    return *property->getValue();
}

} // namespace tavol
