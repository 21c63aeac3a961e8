#include "data/GetCommands.h"

#include "data/ItemTable.h"

namespace qvhr {

std::string GetShowCommand(ItemId id)
{
    const ItemSpec* spec = FindItem(id);
    if (!spec || !spec->IsReadable())
        return {};

    const CommandShape& shape = spec->command;
    if (shape.keysPerOwner > 0)
        return shape.code + '*' + shape.kind + (shape.keysPerOwner == 1 ? "01\r" : "*\r");

    const std::string name = shape.code + shape.kind;
    if (shape.indexDigits == 0)
        return name + '\r';
    // The star does not reach the consoles or the numbering plan.
    if (shape.kind == "D")
        return name + "1\r" + name + "2\r";
    if (spec->layout.form == ValueForm::NumberingPlan)
        return name + "00\r" + name + "*\r";
    return name + "*\r";
}

int ExpectedLineCount(ItemId id)
{
    const ItemSpec* spec = FindItem(id);
    if (!spec || !spec->IsReadable())
        return 0;
    return spec->LineCount() + (spec->layout.form == ValueForm::NumberingPlan ? 1 : 0);
}

} // namespace qvhr
