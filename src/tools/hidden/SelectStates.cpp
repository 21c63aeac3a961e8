#include "tools/hidden/SelectStates.h"

#include "base/CFileAccess.h"
#include "base/DelimitedFields.h"

namespace qvhr {

namespace {

QByteArray KeyOf(ItemId item)
{
    const auto program = static_cast<std::uint32_t>(item) - static_cast<std::uint32_t>(ProgramItem(0));
    return "ID_SYSDATA_" + QByteArray::number(program);
}

} // namespace

void SelectStates::Load(const QString& path)
{
    m_states.clear();
    for (const QByteArray& line : SplitLines(ReadFileContent(path).value_or(QByteArray()))) {
        if (const auto key = GetDelimitedField(line, 0, ';'))
            m_states[*key] = GetDelimitedField(line, 1, ';').value_or(QByteArray()).toInt() == 1;
    }
}

FileResult SelectStates::Save(const QString& path) const
{
    QByteArray content;
    for (const auto& [key, selected] : m_states)
        content += key + (selected ? ";1\n" : ";0\n");
    return SaveFileContent(path, content);
}

bool SelectStates::IsSelected(ItemId item) const
{
    const auto found = m_states.find(KeyOf(item));
    return found != m_states.end() && found->second;
}

void SelectStates::Select(ItemId item, bool selected)
{
    m_states[KeyOf(item)] = selected;
}

} // namespace qvhr
