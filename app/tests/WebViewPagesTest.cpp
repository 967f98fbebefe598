/*
 * Checks the plain text WebViewPages::wordsOf makes of a page's HTML, comparing whole strings so
 * that a stray space or line break fails too.
 */
#include "WebViewPages.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

TEST(WebViewPagesTest, APagesWordsLoseTheirTagsAndKeepALineForEachBlock)
{
    // The title goes with its head, so News comes once; a script's text goes too, joining its
    // neighbours.
    const std::pair<const char*, const char*> pages[] = {
        {"<html><head><title>News</title><style>p {}</style></head><body><h1>News</h1><p>One  two\n three</p>"
         "</body></html>",
         "News\nOne two three"},
        {"<p>First<br>second<BR/>third</P><li>A &amp; B &lt;c&gt;</li>", "First\nsecond\nthird\nA & B <c>"},
        {"before<script>var x = '<p>';</script>after", "beforeafter"},
        {"an <b>open</b> tag at the end <p", "an open tag at the end"},
        {"", ""},
    };
    for (const auto& [html, words] : pages) {
        EXPECT_EQ(vardel::WebViewPages::wordsOf(html), words) << html;
    }
}

} // namespace
