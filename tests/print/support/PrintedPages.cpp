#include "tests/print/support/PrintedPages.h"

#include "data/DefaultData.h"
#include "tests/base/support/ShippedTexts.h"

#include <QProcess>

namespace qvhr::test {

ItemSet DefaultItems(ModelCode model)
{
    ItemSet items = MakeDefaultImage(model).Items();
    for (const ItemId id : FindPageBuilder(ScreenNumber::PayTone)->items)
        items.Add(id);
    return items;
}

std::vector<FilledPage> PagesOf(ScreenNumber screen, const ItemSet& items, PbxVariant variant)
{
    static const TextTable texts = ShippedTexts();
    static PageFormatMap formats;
    CPrintFormatReader reader(formats, CPrintFormatReader::InstalledPath());

    // As in a job, the rules get no item that the builder has not asked for.
    const PageBuilder& builder = *FindPageBuilder(screen);
    ScreenValues values{texts, variant.model};
    for (const ItemId id : builder.items)
        values.items.SetBytes(id, items.Bytes(id));
    return BuildPages(builder, variant, std::move(values), reader, TestPaper).value();
}

QList<QStringList> ReadPdf(const QString& path)
{
    QProcess reader;
    reader.start("pdftotext", {"-layout", path, "-"});
    if (!reader.waitForFinished(-1) || reader.exitCode() != 0)
        throw std::runtime_error("pdftotext cannot read " + path.toStdString());

    QList<QStringList> pages;
    for (const QString& page : QString::fromUtf8(reader.readAllStandardOutput()).split('\f', Qt::SkipEmptyParts)) {
        QStringList& lines = pages.emplace_back();
        for (const QString& line : page.split('\n', Qt::SkipEmptyParts))
            lines << line.simplified();
    }
    return pages;
}

} // namespace qvhr::test
