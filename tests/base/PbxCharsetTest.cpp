#include "base/PbxCharset.h"

#include <gtest/gtest.h>

namespace qvhr::test {

TEST(PbxCharset, ConvertsWithTheTableOfTheModel)
{
    const struct {
        ModelCode model;
        QByteArray text;
        QByteArray codes;
        QByteArray back;
    } cases[] = {
        {0, "a,x/y", "a\x1Cx\x1Fy", "a,x/y"},
        {0, "a~\\^`\x7F\tz", "az", "az"},
        {0, QByteArray("x\0y", 3), "x", "x"},
        {0, "\xE1\xC5\x80", "\x5C\xD0\xCF", "\xE1\xC5\x80"},
        {2, "\xC0\xE0\xC1\xFF", "AA\x96\xAB", "AA\xC1\xDF"},
        {23, "\xB8", "\xD8", "\xA8"},
        {9, "\xC5\xCB", "\xB2\xD8", "\xC5\xCB"},
        {21, "\xC3\xF9\xD2\xF2", "\x8B\x94", "\xC3\xD9"},
    };
    for (const auto& [model, text, codes, back] : cases) {
        EXPECT_EQ(ConvertToPbxCharset(model, text), codes) << model;
        EXPECT_EQ(ConvertFromPbxCharset(model, codes), back) << model;
    }
}

TEST(PbxCharset, NoNameCanBreakACommandAndEveryCodeSentCanBeReadBack)
{
    for (ModelCode model = 0; model < ModelCount; ++model) {
        for (int byte = 1; byte <= 0xFF; ++byte) {
            const QByteArray code = ConvertToPbxCharset(model, QByteArray(1, static_cast<char>(byte)));
            EXPECT_TRUE(code != "," && code != "/" && code != "\n" && code != "\r");
            EXPECT_EQ(HasPbxCode(model, static_cast<char>(byte)), !code.isEmpty());
            EXPECT_EQ(ConvertToPbxCharset(model, ConvertFromPbxCharset(model, code)), code) << model << ' ' << byte;
        }
    }
}

TEST(Models, GroupsOverlapWithoutBeingTransitive)
{
    const std::tuple<ModelCode, ModelCode, ModelMatch> cases[] = {
        {1, 1, ModelMatch::Same},          {0, 26, ModelMatch::SameGroup},     {8, 9, ModelMatch::SameGroup},
        {9, 21, ModelMatch::SameGroup},    {15, 20, ModelMatch::SameGroup},    {8, 10, ModelMatch::Incompatible},
        {2, 23, ModelMatch::Incompatible}, {27, 27, ModelMatch::Incompatible}, {-1, 0, ModelMatch::Incompatible},
    };
    for (const auto& [one, other, match] : cases) {
        EXPECT_EQ(CheckModelCompatibility(one, other), match) << one << ' ' << other;
        EXPECT_EQ(CheckModelCompatibility(other, one), match) << other << ' ' << one;
    }
}

} // namespace qvhr::test
