// Imports any file. What comes of it must pass the screen's check, and come back unchanged from its own export.
#include "data/Items.h"
#include "platform/Files.h"
#include "screens/feature/SpeedDialCsv.h"
#include "screens/feature/SpeedDialRule.h"

#include <cstdlib>

namespace {

using namespace qvhr;

struct Imported {
    ItemSet items{item::SpeedDialNumbers, item::SpeedDialNames};
    bool clean = false;
};

Imported Import(const QByteArray& content, ModelCode model, char separator)
{
    Imported imported;
    SpeedDialImport entries(imported.items, model, separator);
    for (const QByteArray& line : SplitLines(content))
        entries.TakeLine(line);
    imported.clean = entries.Errors().empty();
    return imported;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const auto model = static_cast<ModelCode>(size % ModelCount);
    const char separator = size % 2 == 0 ? ',' : ';';
    const Imported first = Import(QByteArray(reinterpret_cast<const char*>(bytes), size), model, separator);
    const Imported again = Import(ExportSpeedDials(first.items, separator), model, separator);
    if (CheckSpeedDials(first.items) || !again.clean || again.items != first.items)
        std::abort();
    return 0;
}
