#include "base/TextTable.h"

#include "base/DelimitedFields.h"
#include "base/MessageCode.h"
#include "platform/Files.h"
#include "tests/base/support/ShippedTexts.h"
#include "tests/support/TemporaryHome.h"
#include "texts/Common.h"

#include <gtest/gtest.h>

namespace qvhr::test {

namespace {

template <typename... Arguments>
constexpr bool FitsNumberAndText = requires(TextTable texts, Arguments... arguments)
{
    texts.Format(FormatId<'d', 's'>{}, arguments...);
};

static_assert(FitsNumberAndText<int, QString>);
static_assert(!FitsNumberAndText<QString, int>);
static_assert(!FitsNumberAndText<int>);
static_assert(!FitsNumberAndText<int, QString, int>);

} // namespace

TEST(TextTable, LoadsALanguageFileOverWhatItHolds)
{
    WriteWholeFile(HomePath("Language.ini"),
                   "1,first\r\n2,\"a, \"\"b\"\"\",ignored\nnote,zero\n1,\xC8\n4\n5," + QByteArray(2000, 'x'));
    TextTable texts;
    texts.SetText(TextId{3}, "kept");

    ASSERT_TRUE(texts.LoadTextTable(HomePath("Language.ini"), CodePage::Cyrillic));

    EXPECT_EQ(texts.GetTextRange(TextId{0}, TextId{4}, "|"), "zero|\u0418|a, \"b\"|kept|");
    EXPECT_EQ(texts.GetText(TextId{5}).size(), 1299);
    EXPECT_EQ(texts.GetText(TextId{6}), "ID(6)'s string is not found. Please for a while wait until it is registered.");
}

TEST(TextTable, AMissingFileLeavesPlaceholders)
{
    TextTable texts;

    EXPECT_FALSE(texts.LoadTextTable(HomePath("missing")));

    EXPECT_EQ(texts.GetText(TextId{10001}), "Resource No = 1");
    EXPECT_EQ(texts.GetText(TextId{14000}), "Resource No = 4000");
    EXPECT_FALSE(texts.HasText(TextId{14001}));
}

TEST(TextTable, ARangeSkipsMissingTexts)
{
    TextTable texts;
    texts.SetText(TextId{10}, "ten");
    texts.SetText(TextId{12}, "twelve");

    EXPECT_EQ(texts.GetTextRange(TextId{10}, TextId{12}, ", "), "ten, twelve");
    EXPECT_EQ(texts.GetTextRange(TextId{10}, TextId{11}, ", "), "ten, ");
    EXPECT_EQ(texts.GetTextRange(TextId{12}, TextId{10}, ", "), "");
}

TEST(TextTable, FormatsOnlyTheArgumentsGiven)
{
    const std::pair<QString, QString> cases[] = {
        {"%d %s", "42 %d"},           {"%04d|%3s", "0042| %d"},
        {"%3ld%%", " 42%"},           {"%04X %s %s", "002A %d %s"},
        {"%n %.2f %d", "%n %.2f 42"}, {"100%", "100%"},
        {"%s %d", "42 %d"},           {"%99999999d", QString("42").rightJustified(256)},
    };
    TextTable texts;
    for (const auto& [format, expected] : cases) {
        texts.SetText(TextId{1}, format);
        EXPECT_EQ(texts.Format(FormatId<'d', 's'>{TextId{1}}, 42, "%d"), expected);
    }
    EXPECT_EQ(FormatText("%04d", {-7}), "-007");
}

TEST(ShippedTexts, EveryLanguageLoadsEveryTextWhole)
{
    for (const Language language : {Language::British, Language::American}) {
        const TextTable texts = ShippedTexts(language);
        const QByteArrayList lines = SplitLines(ReadWholeFile(ShippedLanguageFile(language)));
        ASSERT_FALSE(lines.isEmpty());
        for (const QByteArray& line : lines) {
            const QByteArrayList fields = SplitDelimitedFields(line, ',');
            ASSERT_EQ(fields.size(), 2) << line.constData();
            EXPECT_EQ(texts.GetText(TextId{fields.first().toUInt()}), QString(fields.last()));
        }
    }
}

TEST(ShippedTexts, TheBuiltInTextsAreTheBritishOnes)
{
    TextTable builtIn;
    builtIn.SetDefaultTexts();

    for (const TextId id : {text::MessageTitle, text::StartFailed, text::MessageOk})
        EXPECT_EQ(builtIn.GetText(id), ShippedTexts().GetText(id));
    EXPECT_EQ(ShippedTexts(Language::American).GetText(text::StartFailed), "System initialize failed.");
}

TEST(MessageCode, HasEightDigitsInEveryForm)
{
    EXPECT_EQ(MessageCode{0x012F6101}.ToString(), "012F6101");
    EXPECT_EQ(MessageCode::FromStatus(175, 0x0303).ToString(), "00AF0303");
    EXPECT_EQ(MessageCode::FromFileResult(FileResult::DiskFull, 0x1A0B).ToString(), "01051A0B");
}

} // namespace qvhr::test
