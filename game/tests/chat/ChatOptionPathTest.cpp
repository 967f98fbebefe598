/*
 * Checks by a table of accepted and refused strings which option paths isRelativeChatApiPath lets
 * through.
 */
#include "chat/ChatOptionPath.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ChatOptionPathTest, OnlyRelativePathsUnderTheChatApiAreAccepted)
{
    struct Case {
        std::string path;
        bool accepted;
    };
    // Percent signs are refused outright, so an escaped ".." needs no decoding. One query is
    // allowed, but neither a second "?" nor a fragment.
    for (const Case& c :
         {Case{"group_attribute/color", true}, Case{"a-b.c_d~e/f1", true},
          Case{"group_search/sort?lang=en&v=2", true}, Case{"", false}, Case{"/absolute", false},
          Case{"a//b", false}, Case{"a/", false}, Case{"../admin", false}, Case{"a/./b", false},
          Case{"http://evil.test/x", false}, Case{"//evil.test/x", false}, Case{"a b", false},
          Case{"a\nb", false}, Case{"a%2e%2e", false}, Case{"a?b?c", false}, Case{"a?b#c", false},
          Case{"a\\b", false}}) {
        EXPECT_EQ(c.accepted, jqv::chat::isRelativeChatApiPath(c.path)) << c.path;
    }
}

} // namespace
