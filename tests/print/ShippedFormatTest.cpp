// The shipped print format file against the builders, the tag rules and the texts.
#include "tests/print/support/PrintedPages.h"

#include "data/ItemTable.h"
#include "framework/CAppSettings.h"
#include "framework/ScreenCatalog.h"
#include "framework/ScreenTable.h"
#include "platform/Files.h"
#include "print/device/PdfPrinter.h"
#include "print/pages/PagePainter.h"
#include "tests/framework/support/ConsoleFixture.h"

#include <QFontMetrics>
#include <QProcess>
#include <QRegularExpression>

#include <set>

namespace qvhr::test {
namespace {

// A PBX for each set of keys that the screen has, and the two models that have tables of their own.
std::vector<PbxVariant> VariantsOf(const PageBuilder& builder)
{
    std::vector<PbxVariant> variants;
    std::set<QStringList> seen;
    for (ModelCode model = 0; model < ModelCount; ++model) {
        for (const PbxType type : {PbxType::Base, PbxType::Larger}) {
            const bool hasOwnTables = builder.screen == ScreenNumber::ExtMain && (model == 1 || model == 14);
            if (seen.insert(builder.KeysFor({model, type})).second || hasOwnTables)
                variants.push_back({model, type});
        }
    }
    return variants;
}

void ForEachVariant(const std::function<void(const PageBuilder&, PbxVariant)>& check)
{
    for (const PageBuilder& builder : AllPageBuilders()) {
        for (const PbxVariant variant : VariantsOf(builder)) {
            SCOPED_TRACE(builder.KeysFor(variant).join(' ').toStdString());
            check(builder, variant);
        }
    }
}

FilledPage CellsOf(const PageBuilder& builder, const ItemSet& items, PbxVariant variant)
{
    FilledPage cells;
    for (const FilledPage& page : PagesOf(builder.screen, items, variant))
        cells.insert(cells.end(), page.begin(), page.end());
    return cells;
}

void ForEachPlace(ItemId id, const std::function<void(Place, int record, int field)>& visit)
{
    // The second field of the extension numbers is the plan, which only the first record has.
    const int fields = id == item::ExtensionNumbers ? 1 : FieldCount(id);
    for (int record = 0; record < RecordCount(id); ++record) {
        for (int field = 0; field < fields; ++field)
            visit(PlaceOf(id, record, field), record, field);
    }
}

ItemSet WithEveryNumber(ItemSet items, const PageBuilder& builder, int number)
{
    for (const ItemId id : builder.items) {
        ForEachPlace(id, [&](Place place, int, int) {
            if (place.storage == Storage::Word)
                items.SetNumber(place, number);
        });
    }
    return items;
}

ItemSet WithFullTexts(ItemSet items, const PageBuilder& builder)
{
    for (const ItemId id : builder.items) {
        ForEachPlace(id, [&](Place place, int, int field) {
            const bool isName = SpecOf(id).layout.fields.at(field).isName;
            // The text of a key shares its bytes with the key's number.
            const bool isOtherKey = SpecOf(id).command.keysPerOwner > 0 && items.Number(PlaceOf(id)) != TextKeyType;
            if (place.storage == Storage::Text && !isOtherKey)
                items.SetText(place, std::string(place.width, isName ? 'M' : '8'));
        });
    }
    return items;
}

using ShippedFormat = ConsoleFixture;

TEST_F(ShippedFormat, IsValidAndHoldsJustTheBuildersPages)
{
    const QString path = CPrintFormatReader::InstalledPath();
    EXPECT_EQ(QProcess::execute("xmllint", {"--valid", "--noout", path}), 0);

    std::set<QString> inFile;
    const QString content = QString::fromLatin1(ReadFileContent(path).value());
    for (const auto& match : QRegularExpression("<page name=\"(\\w+)\">").globalMatch(content))
        inFile.insert(match.captured(1));
    std::set<QString> used;
    ForEachVariant([&](const PageBuilder& builder, PbxVariant variant) {
        for (const QString& key : builder.KeysFor(variant))
            used.insert(key);
    });
    EXPECT_EQ(used, inFile);
    EXPECT_EQ(used.size(), 81U);
}

// The program numbers of each screen's settings on this PBX.
std::map<ScreenNumber, QStringList> ProgramsOf(PbxVariant variant, const Console& console)
{
    std::map<ScreenNumber, QStringList> programs;
    for (const ScreenCatalogEntry& entry : ExportCatalog(variant))
        programs[entry.screen] << console.GetText(entry.label);
    return programs;
}

TEST_F(ShippedFormat, EachPbxGetsJustItsOwnSettingsAndNoTagOrTextIsUnknown)
{
    std::map<ScreenNumber, QStringList> anywhere;
    for (ModelCode model = 0; model < ModelCount; ++model) {
        for (const PbxType type : {PbxType::Base, PbxType::Larger}) {
            for (const auto& [screen, programs] : ProgramsOf({model, type}, GetConsole()))
                anywhere[screen] << programs;
        }
    }
    for (auto& [screen, programs] : anywhere)
        programs.removeDuplicates();

    for (ModelCode model = 0; model < ModelCount; ++model) {
        for (const PbxType type : {PbxType::Base, PbxType::Larger}) {
            const PbxVariant variant{model, type};
            SCOPED_TRACE(testing::Message() << "model " << model << ", type " << static_cast<int>(type));
            const ItemSet defaults = DefaultItems(model);
            std::map<ScreenNumber, QString> printed;
            for (const PageBuilder& builder : AllPageBuilders()) {
                for (const FilledCell& cell : CellsOf(builder, defaults, variant)) {
                    EXPECT_FALSE(cell.text.contains('%') || cell.text.contains("lng(") ||
                                 cell.text.contains("is not found"))
                        << cell.text.toStdString();
                    printed[builder.screen] += cell.text;
                }
            }
            // The voice mail ports are printed with DTMF integration only.
            ItemSet withDtmf = defaults;
            withDtmf.SetNumber(PlaceOf(item::VoiceMailDtmf), 1);
            for (const FilledCell& cell : CellsOf(*FindPageBuilder(ScreenNumber::SysMain), withDtmf, variant))
                printed[ScreenNumber::SysMain] += cell.text;

            const auto own = ProgramsOf(variant, GetConsole());
            for (const auto& [screen, programs] : anywhere) {
                // These pages name runs of program numbers, and the clock is not printed.
                if (!IsOffered(screen, variant) || screen == ScreenNumber::ARSRoutePlan ||
                    screen == ScreenNumber::DISAAutoAttendant || screen == ScreenNumber::SysDateTime)
                    continue;
                const QStringList& ofThisPbx = own.contains(screen) ? own.at(screen) : QStringList();
                for (const QString& program : programs) {
                    EXPECT_EQ(printed[screen].contains(program), ofThisPbx.contains(program))
                        << "screen " << static_cast<int>(screen) << ' ' << program.toStdString();
                }
            }
        }
    }
}

TEST_F(ShippedFormat, TheLongestValuesFitTheirCellAndSheet)
{
    QFont font = GetConsole().Settings().GetFont();
    font.setPointSize(8);
    PdfPrinter printer({});
    const QFontMetrics metrics(font, &printer.Device());
    const ItemSet defaults = DefaultItems();
    std::set<std::tuple<QString, int, int>> measured;

    ForEachVariant([&](const PageBuilder& builder, PbxVariant variant) {
        // Modes 1 to 3 are those that bring an extension's name or a text with them.
        for (const int mode : {0, 1, 2, 3}) {
            const ItemSet items = WithFullTexts(WithEveryNumber(defaults, builder, mode), builder);
            for (const FilledCell& cell : CellsOf(builder, items, variant)) {
                const QRect area = TextArea(cell, TestPaper);
                const bool fits = cell.text.isEmpty() ||
                                  !measured.emplace(cell.text, area.width(), area.height()).second ||
                                  area.contains(metrics.boundingRect(area, Qt::TextWordWrap, cell.text));
                EXPECT_TRUE(fits && QRect({}, TestPaper.dots).contains(cell.frame)) << cell.text.toStdString();
            }
        }
    });
}

TEST_F(ShippedFormat, EveryBoxFollowsAValue)
{
    const ItemSet defaults = DefaultItems();
    ForEachVariant([&](const PageBuilder& builder, PbxVariant variant) {
        ItemSet set = WithEveryNumber(defaults, builder, 1);
        ItemSet clear = WithEveryNumber(defaults, builder, 0);
        // So that both have the same rows.
        clear.SetNumber(PlaceOf(item::VoiceMailDtmf), 1);
        const FilledPage whenSet = CellsOf(builder, set, variant);
        const FilledPage whenClear = CellsOf(builder, clear, variant);
        ASSERT_EQ(whenSet.size(), whenClear.size());
        for (std::size_t i = 0; i < whenSet.size(); ++i) {
            EXPECT_FALSE(whenSet[i].content == CellContent::EmptyBox && whenClear[i].content == CellContent::EmptyBox)
                << "row " << whenSet[i].row << ", column " << whenSet[i].column;
        }
    });
}

// Everything that belongs to the third extension, and nothing else.
ItemSet WithThirdExtensionChanged(ItemSet items, const PageBuilder& builder)
{
    const int extensions = RecordCount(item::ExtensionNumbers);
    for (const ItemId id : builder.items) {
        ForEachPlace(id, [&](Place place, int record, int field) {
            const bool isOfThird =
                (RecordCount(id) == extensions && record == 2) || (FieldCount(id) == extensions && field == 2);
            if (isOfThird && place.storage == Storage::Text)
                items.SetText(place, "0930");
            else if (isOfThird)
                items.SetNumber(place, items.Number(place) == 1 ? 0 : 1);
        });
    }
    return items;
}

TEST_F(ShippedFormat, TheValuesOfAnExtensionStandOnItsLine)
{
    const ItemSet defaults = DefaultItems();
    ForEachVariant([&](const PageBuilder& builder, PbxVariant variant) {
        // These list keys and locations.
        if (builder.screen == ScreenNumber::ExtFlexible || builder.screen == ScreenNumber::SMS)
            return;
        const FilledPage before = CellsOf(builder, defaults, variant);
        const FilledPage after = CellsOf(builder, WithThirdExtensionChanged(defaults, builder), variant);
        QString lineHeading;
        for (std::size_t i = 0; i < after.size(); ++i) {
            if (after[i].column == 0)
                lineHeading = after[i].text;
            const bool changed = before[i].text != after[i].text || before[i].content != after[i].content;
            EXPECT_TRUE(!changed || lineHeading.contains(QRegularExpression("^(Jack )?03")))
                << "row " << after[i].row << ", column " << after[i].column;
        }
    });
}

} // namespace
} // namespace qvhr::test
