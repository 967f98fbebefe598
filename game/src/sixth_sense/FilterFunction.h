#pragma once

#include "sixth_sense/ListItem.h"

#include <functional>
#include <memory>
#include <string>

namespace jqv::sixth_sense {

// A named predicate over list entries.
class FilterFunction {
public:
    explicit FilterFunction(std::string name) : m_name(std::move(name)) {}
    virtual ~FilterFunction() = default;
    FilterFunction(const FilterFunction&) = delete;
    FilterFunction& operator=(const FilterFunction&) = delete;

    virtual bool operator()(const ListItem& item) const = 0;
    virtual void reset() {}

    const std::string& getName() const { return m_name; }

private:
    std::string m_name;
};

// Makes a new instance of one filter class each time it is called.
class FilterBuilder {
public:
    using Make = std::function<std::shared_ptr<FilterFunction>()>;

    template <class Filter> static FilterBuilder create()
    {
        return FilterBuilder([] { return std::make_shared<Filter>(); });
    }

    std::shared_ptr<FilterFunction> operator()() const { return m_make(); }

private:
    explicit FilterBuilder(Make make) : m_make(std::move(make)) {}

    Make m_make;
};

} // namespace jqv::sixth_sense
