/*
 * Compiles a regular expression and matches it against a whole path within a fixed number of
 * steps. The regex library walks the path through BudgetedIterator, whose copies draw on one
 * counter that lives in matchWhole. When the counter runs out, an exception unwinds the library
 * and matchWhole turns it into kUndecided. Each match starts with a fresh counter, so one costly
 * path takes nothing from the next.
 */
#include "resource/PathExpression.h"

#include <boost/xpressive/xpressive.hpp>

#include <iterator>

namespace jqv {

namespace {

// Thrown by spend and caught in matchWhole; it carries nothing, since the message is built from
// kMatchSteps.
struct MatchBudgetExhausted {};

// Steps through a path's characters like a pointer, counting each step against the match's budget.
class BudgetedIterator {
public:
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    BudgetedIterator() = default;
    BudgetedIterator(const char* pPosition, std::size_t* pStepsLeft)
        : m_pPosition(pPosition), m_pStepsLeft(pStepsLeft)
    {
    }

    reference operator*() const { return *m_pPosition; }
    pointer operator->() const { return m_pPosition; }
    BudgetedIterator& operator++()
    {
        spend();
        ++m_pPosition;
        return *this;
    }
    BudgetedIterator operator++(int)
    {
        BudgetedIterator before = *this;
        ++*this;
        return before;
    }
    BudgetedIterator& operator--()
    {
        // Steps back cost as much as steps forward, so backtracking over the same characters uses
        // up the budget too.
        spend();
        --m_pPosition;
        return *this;
    }
    BudgetedIterator operator--(int)
    {
        BudgetedIterator before = *this;
        --*this;
        return before;
    }
    bool operator==(const BudgetedIterator& other) const { return m_pPosition == other.m_pPosition; }
    bool operator!=(const BudgetedIterator& other) const { return m_pPosition != other.m_pPosition; }

private:
    // Throws before the pointer moves. With 200000 steps granted, step 200000 brings the counter
    // to zero and step 200001 throws.
    void spend()
    {
        if (*m_pStepsLeft == 0) {
            throw MatchBudgetExhausted();
        }
        --*m_pStepsLeft;
    }

    const char* m_pPosition = nullptr;
    // Not owned: it points at a local of matchWhole, so an iterator must not outlive that call.
    std::size_t* m_pStepsLeft = nullptr;
};

} // namespace

struct PathExpression::Compiled {
    boost::xpressive::basic_regex<BudgetedIterator> expression;
};

PathExpression::PathExpression(std::unique_ptr<Compiled> pCompiled) : m_pCompiled(std::move(pCompiled))
{
}

// Defaulted here because unique_ptr needs the complete Compiled type to delete it.
PathExpression::~PathExpression() = default;

std::unique_ptr<PathExpression> PathExpression::compile(const std::string& expression, std::string& why)
{
    if (expression.find("(?#") != std::string::npos) {
        why = "holds a comment group \"(?#\"";
        return nullptr;
    }
    try {
        auto pCompiled = std::make_unique<Compiled>();
        pCompiled->expression = boost::xpressive::basic_regex<BudgetedIterator>::compile(expression);
        // The constructor is private, so make_unique cannot reach it.
        return std::unique_ptr<PathExpression>(new PathExpression(std::move(pCompiled)));
    } catch (const boost::xpressive::regex_error& error) {
        why = std::string("does not compile: ") + error.what();
        return nullptr;
    }
}

PathExpression::Match PathExpression::matchWhole(const std::string& path, std::string& why) const
{
    std::size_t stepsLeft = kMatchSteps;
    const BudgetedIterator begin(path.data(), &stepsLeft);
    const BudgetedIterator end(path.data() + path.size(), &stepsLeft);
    try {
        return boost::xpressive::regex_match(begin, end, m_pCompiled->expression) ? Match::kWhole
                                                                                  : Match::kNot;
    } catch (const MatchBudgetExhausted&) {
        why = "took more than " + std::to_string(kMatchSteps) + " steps";
    } catch (const boost::xpressive::regex_error& error) {
        // A reference to a rule the expression does not define compiles and fails only when a
        // match reaches it.
        why = std::string("failed: ") + error.what();
    }
    return Match::kUndecided;
}

} // namespace jqv
