#pragma once

#include "sixth_sense/ListItem.h"

#include <functional>
#include <memory>
#include <string>

namespace jqv::sixth_sense {

// A named order over list entries, ascending (`less`) and descending (`greater`).
class SortFunction {
public:
    explicit SortFunction(std::string name) : m_name(std::move(name)) {}
    virtual ~SortFunction() = default;
    SortFunction(const SortFunction&) = delete;
    SortFunction& operator=(const SortFunction&) = delete;

    virtual bool less(const ListItem& lhs, const ListItem& rhs) const = 0;
    virtual bool greater(const ListItem& lhs, const ListItem& rhs) const = 0;
    virtual void reset() {}

    const std::string& getName() const { return m_name; }

private:
    std::string m_name;
};

// Makes a new instance of one sort class each time it is called.
class SortBuilder {
public:
    using Make = std::function<std::shared_ptr<SortFunction>()>;

    template <class Sort> static SortBuilder create()
    {
        return SortBuilder([] { return std::make_shared<Sort>(); });
    }

    std::shared_ptr<SortFunction> operator()() const { return m_make(); }

private:
    explicit SortBuilder(Make make) : m_make(std::move(make)) {}

    Make m_make;
};

} // namespace jqv::sixth_sense
