#include "print/format/CPrintFormatReader.h"
#include "print/format/CellText.h"
#include "print/format/PageLayout.h"

#include "platform/Files.h"
#include "tests/support/TemporaryHome.h"

#include <gmock/gmock.h>

namespace qvhr::test {
namespace {

using testing::ElementsAre;

std::optional<CPrintPageFormat> Parse(const QByteArray& body, FormatConditions conditions = {})
{
    return CPrintFormatReader::ParsePage("<page name=\"P\">" + body + "</page>", "P", conditions);
}

// Ten dots to the millimetre.
std::vector<PlacedCell> LayOut(const QByteArray& body, FormatConditions conditions = {})
{
    return LayOutPage(Parse(body, conditions).value(), {{270, 190}, {2700, 1900}});
}

QString TextsOf(const QByteArray& body, FormatConditions conditions = {})
{
    QString texts;
    for (const PlacedCell& cell : LayOut(body, conditions))
        texts += cell.text;
    return texts;
}

TEST(PrintFormatReader, APageIsReadWhateverTheRestOfTheFileHolds)
{
    const QByteArray file = "<page name=\"Broken\">\n<table><tr></table>\n</page>\n"
                            "<page name=\"Good\"><table><tr><td>a &amp; b</td></tr></table></page>\r\n"
                            "<page name=\"Blank\" >\n</page>\n"
                            "<page name=\"Latin\"><table><tr><td>\xE9</td></tr></table></page>\n"
                            "<page name=\"Endless\"><table>";

    EXPECT_EQ(CPrintFormatReader::ParsePage(file, "Good").value().tables.at(0).rows.at(0).cells.at(0).text, "a & b");
    for (const char* key : {"Broken", "Blank", "Latin", "Endless", "Goo", ""})
        EXPECT_FALSE(CPrintFormatReader::ParsePage(file, key)) << key;
}

TEST(PrintFormatReader, StraysAndUnknownsArePassedOver)
{
    EXPECT_EQ(TextsOf("<td>a</td><tr><td>b</td></tr>"
                      "<table><td>c</td><tr>d<td colour=\"red\">e<b>f</b>g&outside;</td><th>h</th></tr></table>"),
              "eg");
}

TEST(PrintFormatReader, TheVoiceMailModeChoosesTheRows)
{
    const QByteArray body = "<table><if cond=\"%vmmode1\"><tr><td>1</td></tr></if>"
                            "<if cond=\"%vmmode2\"><tr><td>2</td></tr></if>"
                            "<if cond=\"%vmmode3\"><tr><td>3</td></tr></if>"
                            "<if cond=\"%other\"><tr><td>o</td></tr></if><tr><td>.</td></tr></table>";
    EXPECT_EQ(TextsOf(body, {0, 0}), "1o.");
    EXPECT_EQ(TextsOf(body, {1, 2}), "2o.");
    EXPECT_EQ(TextsOf(body, {0, 2}), "3o.");
}

TEST(PrintFormatReader, PagesAreKeptExceptThoseThatDependOnTheProgramming)
{
    const QString path = HomePath("format.xml");
    ASSERT_TRUE(ReplaceFileContent(path, "<page name=\"Sms\"></page>\n<page name=\"SystemMain_JP\"></page>\n"));
    PageFormatMap pages;
    CPrintFormatReader reader(pages, path);
    ASSERT_TRUE(reader.LoadPage("Sms") && reader.LoadPage("SystemMain_JP"));

    QFile::remove(path);
    EXPECT_TRUE(reader.LoadPage("Sms"));
    EXPECT_FALSE(reader.LoadPage("SystemMain_JP"));
}

TEST(PageLayout, CellsFollowTheirWidthsHeightsAndSpans)
{
    const auto cells =
        LayOut("<table><tr><td align=\"left\"/></tr></table><table>"
               "<tr><td width=\"40\" rowspan=\"2\"/><td width=\"80\" colspan=\"2\"/><td align=\"right\"/></tr>"
               "<tr><td width=\"20\"/><td width=\"60\" height=\"-0.5\"/></tr>"
               "<tr><td height=\"1\"/></tr></table>");

    std::vector<std::tuple<int, int, QRect>> places;
    for (const PlacedCell& cell : cells)
        places.emplace_back(cell.row, cell.column, cell.frame);
    EXPECT_THAT(places,
                ElementsAre(std::tuple(0, 0, QRect(150, 100, 10, 50)), //
                            std::tuple(0, 0, QRect(150, 180, 100, 100)), std::tuple(0, 1, QRect(250, 180, 200, 50)),
                            std::tuple(0, 3, QRect(450, 180, 10, 50)), std::tuple(1, 1, QRect(250, 230, 50, 50)),
                            std::tuple(1, 2, QRect(300, 230, 150, 25)), std::tuple(2, 0, QRect(150, 255, 10, 100))));
    EXPECT_EQ(cells[0].align, CellAlignment::Centre);
    EXPECT_EQ(cells[1].align, CellAlignment::Left);
    EXPECT_EQ(cells[3].align, CellAlignment::Right);
}

TEST(PageLayout, WhatReachesBeyondItsTableIsCutOff)
{
    const auto cells = LayOut("<table><tr><td rowspan=\"99999999999\"/><td/></tr>"
                              "<tr><td colspan=\"5\">last</td><td>beyond</td></tr></table>");
    ASSERT_EQ(cells.size(), 3U);
    EXPECT_EQ(cells[0].frame.height(), 100);
    EXPECT_EQ(cells[2].text, "last");
}

TEST(FixedText, TextIdsAreReplaced)
{
    TextTable texts;
    texts.SetText(TextId{1}, "Main");
    texts.SetText(TextId{2}, "Page %d");
    const std::pair<const char*, const char*> cases[] = {
        {"System  lng(1)", "System Main"},
        {"form(lng(2),7)", "Page 7"},
        {"lng(1) (form(lng(2),12))", "Main (Page 12)"},
        {"format lngth (form)", "format lngth (form)"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ExpandFixedText(text, texts), expected);
}

} // namespace
} // namespace qvhr::test
