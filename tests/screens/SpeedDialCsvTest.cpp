#include "screens/feature/SpeedDialCsv.h"
#include "data/Items.h"
#include "platform/Files.h"
#include "texts/SpeedDial.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace qvhr::test {
namespace {

ItemSet EmptyEntries()
{
    return {item::SpeedDialNumbers, item::SpeedDialNames};
}

std::vector<TextId> Import(ItemSet& items, const QByteArray& content, char separator = ',')
{
    SpeedDialImport entries(items, 0, separator);
    for (const QByteArray& line : SplitLines(content))
        entries.TakeLine(line);
    std::vector<TextId> reasons;
    for (const ImportError& error : entries.Errors())
        reasons.push_back(error.reason.id);
    return reasons;
}

TEST(SpeedDialCsvTest, ALineIsHeldToWhatThePbxTakes)
{
    using namespace text;
    const struct {
        QByteArray line;
        std::string name;
        std::string number;
        std::vector<TextId> reasons;
    } cases[] = {
        {"07,Main office  ,Dial=0312", "Main office", "0312"},
        {R"("7","Smith, J","1p2s3s",more)", "Smith, J", "1P2[3]"},
        {"07", "", ""},
        {"07,A,Dial=Dial=12", "A", "12", {ImportDialFiltered.id}},
        {"07,A\x01Z,1", "AZ", "1", {ImportNameFiltered.id}},
        {"07," + QByteArray(400, 'N') + ',' + QByteArray(400, '5'),
         std::string(16, 'N'),
         std::string(32, '5'),
         {ImportNameCut.id, ImportDialCut.id}},
        {"07,A,-1[2", "A", "", {ImportDialBadStart.id, ImportDialBracketOpen.id}},
        {"07,A,1\n07,B,2", "A", "1", {ImportBadEntry.id}},
        {"\xEF\xBB\xBF"
         "07,A,1",
         "A", "1"},
        {"No.,Name,Number\n100,A,1\n-7,A,1", "Old", "9", {ImportBadEntry.id, ImportBadEntry.id, ImportBadEntry.id}},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.line.left(40).toStdString());
        ItemSet items = EmptyEntries();
        Import(items, "07,Old,9");
        EXPECT_EQ(Import(items, one.line), one.reasons);
        EXPECT_EQ(items.Text(PlaceOf(item::SpeedDialNames, 7)), one.name);
        EXPECT_EQ(items.Text(PlaceOf(item::SpeedDialNumbers, 7)), one.number);
    }
}

TEST(SpeedDialCsvTest, AnExportComesBackUnchangedWhateverTheNamesHold)
{
    ItemSet items = EmptyEntries();
    const char* names[] = {"a,b;c", "\"quoted\"", "\"", " \"\",", "Sixteen letters!", "Dial="};
    for (int entry = 0; const char* name : names)
        items.SetText(PlaceOf(item::SpeedDialNames, entry++), name);
    items.SetText(PlaceOf(item::SpeedDialNumbers, 99), "0[12]-P" + std::string(25, '#'));

    for (const char separator : {',', ';'}) {
        ItemSet again = EmptyEntries();
        EXPECT_EQ(Import(again, ExportSpeedDials(items, separator), separator), std::vector<TextId>{});
        EXPECT_TRUE(again == items);
    }
    EXPECT_TRUE(ExportSpeedDials(items, ',').startsWith("00,\"a,b;c\",Dial=\r\n01,\"\"\"quoted\"\"\",Dial=\r\n"));
}

TEST(SpeedDialCsvTest, TheSeparatorIsNeverTheDecimalMark)
{
    EXPECT_EQ(ListSeparator(QLocale(QLocale::German)), ';');
    EXPECT_EQ(ListSeparator(QLocale(QLocale::English)), ',');
}

} // namespace
} // namespace qvhr::test
