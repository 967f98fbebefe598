#pragma once

#include "item/FilterBase.h"

#include <functional>

namespace jqv {

// The function decides; an empty function is a failed check and rejects.
class FilterByFunction : public FilterBase {
public:
    using Function = std::function<bool(const std::shared_ptr<ShallowItemInfo>&)>;

    explicit FilterByFunction(Function function) : m_function(std::move(function)) {}
    bool operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const override;

private:
    Function m_function;
};

// Both operands accept; a null operand rejects.
class FilterLogicalAnd : public FilterBase {
public:
    FilterLogicalAnd(std::shared_ptr<FilterBase> pLeft, std::shared_ptr<FilterBase> pRight)
        : m_pLeft(std::move(pLeft)), m_pRight(std::move(pRight))
    {
    }
    bool operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const override;

private:
    std::shared_ptr<FilterBase> m_pLeft;
    std::shared_ptr<FilterBase> m_pRight;
};

// At least one operand accepts; a null operand rejects.
class FilterLogicalOr : public FilterBase {
public:
    FilterLogicalOr(std::shared_ptr<FilterBase> pLeft, std::shared_ptr<FilterBase> pRight)
        : m_pLeft(std::move(pLeft)), m_pRight(std::move(pRight))
    {
    }
    bool operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const override;

private:
    std::shared_ptr<FilterBase> m_pLeft;
    std::shared_ptr<FilterBase> m_pRight;
};

} // namespace jqv
