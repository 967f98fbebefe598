#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace jqv {

// A regular expression from a downloaded file, matched over whole file paths. Such an expression
// must neither hang the thread that matches it nor end the program: one holding a comment group
// "(?#" is not compiled, since the expression library never finishes reading one that holds "*",
// "+" or "?", and a match that takes more than kMatchSteps steps over the path, or reaches a
// reference to a rule the expression does not define ("(?$name)"), is given up.
class PathExpression {
public:
    enum class Match { kWhole, kNot, kUndecided };

    static constexpr std::size_t kMatchSteps = 200000;

    // None when the expression is refused; `why` then ends a sentence about it:
    // "holds a comment group ..." or "does not compile: ...".
    static std::unique_ptr<PathExpression> compile(const std::string& expression, std::string& why);

    PathExpression(const PathExpression&) = delete;
    PathExpression& operator=(const PathExpression&) = delete;
    ~PathExpression();

    // kUndecided when the match is given up; `why` then ends a sentence about the path's match:
    // "took more than ... steps" or "failed: ...".
    Match matchWhole(const std::string& path, std::string& why) const;

private:
    struct Compiled;

    explicit PathExpression(std::unique_ptr<Compiled> pCompiled);

    std::unique_ptr<Compiled> m_pCompiled;
};

} // namespace jqv
