#include "print/pages/FilledPage.h"

#include "print/format/CellText.h"
#include "print/tags/TagResolver.h"

namespace qvhr {
namespace {

CPrintPageFormat ForModel(CPrintPageFormat format, ModelCode model)
{
    std::erase_if(format.tables, [model](const CPrintTable& table) {
        return !table.models.empty() && std::ranges::count(table.models, model) == 0;
    });
    return format;
}

} // namespace

FilledPage FillPage(const CPrintPageFormat& format, const Paper& paper, const ScreenValues& values, PageIndex index)
{
    const TagResolver resolver(format.name, values);
    FilledPage page;
    for (const PlacedCell& placed : LayOutPage(ForModel(format, values.model), paper)) {
        FilledCell& cell = page.emplace_back(FilledCell{placed});
        const TagCell tag{placed.text, placed.row, placed.column, index};
        if (placed.text.startsWith("%chk")) {
            cell.content = resolver.EvaluateCheckTag(tag) ? CellContent::TickedBox : CellContent::EmptyBox;
            cell.text.clear();
        } else if (placed.text.startsWith('%')) {
            const ResolvedTag resolved = resolver.ResolveTag(tag);
            cell.content = CellContent::Value;
            cell.text = resolved.text;
            if (resolved.centresCell)
                cell.align = CellAlignment::Centre;
        } else {
            cell.text = ExpandFixedText(placed.text, values.texts);
        }
    }
    return page;
}

} // namespace qvhr
