#include "platform/CodePage.h"

#include <gtest/gtest.h>

namespace qvhr::test {

TEST(CodePage, EachPageGivesTheSameBytesItsOwnLetters)
{
    const std::pair<CodePage, QString> cases[] = {
        {CodePage::CentralEuropean, "A\u20AC\u010C\u0159"},
        {CodePage::Cyrillic, "A\u0402\u0418\u0448"},
        {CodePage::Western, "A\u20AC\u00C8\u00F8"},
        {CodePage::Greek, "A\u20AC\u0398\u03C8"},
    };
    for (const auto& [page, text] : cases) {
        EXPECT_EQ(DecodeText(page, "A\x80\xC8\xF8"), text);
        EXPECT_EQ(EncodeText(page, text), "A\x80\xC8\xF8");
    }
}

TEST(CodePage, WhatAPageLacksKeepsItsPlace)
{
    EXPECT_EQ(EncodeText(CodePage::Western, u"a\u0418b\U0001F4DEc"), "a?b?c");
    EXPECT_EQ(DecodeText(CodePage::Greek, "\xD2"), QString(QChar::ReplacementCharacter));
    EXPECT_EQ(EncodeText(CodePage::Greek, u"\uFFFD"), "?");
}

} // namespace qvhr::test
