// Reads any bytes as the inside of a page of the print format file, and fills that page for some screen.
#include "print/pages/PageBuilders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace qvhr;
    if (size == 0)
        return 0;
    const PageBuilder& builder = AllPageBuilders()[data[0] % AllPageBuilders().size()];
    const QString key = builder.KeysFor({}).first();
    const QByteArray body(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size) - 1);

    // Once as it is, and once within the elements that a cell needs.
    for (const QByteArray& inside : {body, QByteArray("<table><tr><td>" + body + "</td></tr></table>")}) {
        const QByteArray file = "<page name=\"" + key.toLatin1() + "\">" + inside + "</page>";
        if (const auto page = CPrintFormatReader::ParsePage(file, key)) {
            const TextTable texts;
            FillPage(*page, {SmallestPaper, {6378, 4488}}, {texts, 0, ItemSet(builder.items)}, {});
        }
    }
    return 0;
}
