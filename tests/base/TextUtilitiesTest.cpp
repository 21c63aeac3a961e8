#include "base/TextUtilities.h"

#include "base/DelimitedFields.h"

#include <gtest/gtest.h>

namespace qvhr::test {

TEST(DelimitedFields, SplitsByTheQuotingRules)
{
    const struct {
        QByteArray line;
        Separator separator;
        QByteArrayList fields;
    } cases[] = {
        {"", ',', {""}},
        {"a,\"b,c\",d", ',', {"a", "b,c", "d"}},
        {",a,", ',', {"", "a", ""}},
        {"\"a\"\"b\"skipped,c\"d", ',', {"a\"b", "c\"d"}},
        {"\"open,end", ',', {"open,end"}},
        {"a,b\nc,d", ',', {"a", "b"}},
        {QByteArray("a\0,b", 4), ',', {"a"}},
        {"a:b::\"c::d\"::", "::", {"a:b", "c::d", ""}},
    };
    for (const auto& [line, separator, fields] : cases) {
        EXPECT_EQ(SplitDelimitedFields(line, separator), fields) << line.constData();
        EXPECT_EQ(SplitDelimitedFields(JoinDelimitedFields(fields, separator), separator), fields);
    }
    EXPECT_EQ(SplitDelimitedFields({}, ','), QByteArrayList{""});
}

TEST(DelimitedFields, AnEmptyFieldCountsAsMissing)
{
    EXPECT_EQ(GetDelimitedField("a,,c", 2, ','), "c");
    for (const int index : {-1, 1, 3})
        EXPECT_FALSE(GetDelimitedField("a,,c", index, ',')) << index;
}

TEST(TextUtilities, ANumberIsDigitsOnly)
{
    EXPECT_EQ(ParseNumberText("007"), 7);
    EXPECT_EQ(ParseNumberText("2147483647"), 2147483647);
    EXPECT_EQ(ParseNumberText(QByteArrayView("1234").first(2)), 12);
    for (const char* text : {"", "-1", "+1", " 1", "1 ", "1x", "4294967297"})
        EXPECT_FALSE(ParseNumberText(text)) << text;
}

TEST(TextUtilities, CleansADialString)
{
    const struct {
        QByteArray given;
        QByteArray cleaned;
        DialFaults faults;
    } cases[] = {
        {"", "", {}},
        {"1fp*#-", "1FP*#-", {}},
        {"12a3s4s", "123[4]", {.invalidCharacter = true}},
        {"1]2[", "1[2]", {}},
        {"s1s", "S1[", {.invalidStart = true, .openBracket = true}},
        {"-1", "-1", {.invalidStart = true}},
        {"1234567s9s", "1234567[", {.tooLong = true, .openBracket = true}},
        {"1 2 3 4 5", "12345", {.tooLong = true, .invalidCharacter = true}},
    };
    for (const auto& [given, cleaned, faults] : cases) {
        QByteArray dial = given;
        EXPECT_EQ(IsDialString(dial, 8), faults) << given.constData();
        EXPECT_EQ(dial, cleaned);
    }
}

} // namespace qvhr::test
