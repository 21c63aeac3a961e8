#include "base/TextTable.h"

#include "base/DelimitedFields.h"
#include "platform/Files.h"
#include "texts/Common.h"

namespace qvhr {

namespace {

constexpr std::uint32_t IdBase = 10000;
constexpr std::uint32_t LastId = 14000;
constexpr qsizetype LongestText = 1299;

constexpr std::uint32_t NumberOf(TextId id)
{
    return static_cast<std::uint32_t>(id);
}

} // namespace

QString TextTable::GetText(TextId id) const
{
    const auto found = m_texts.constFind(NumberOf(id));
    return found == m_texts.constEnd() ? NotFoundText(id) : *found;
}

QString TextTable::GetTextRange(TextId first, TextId last, const QString& separator) const
{
    QString joined;
    for (TextId id = first; id < last; id = id + 1) {
        if (HasText(id))
            joined += GetText(id) + separator;
    }
    return first <= last && HasText(last) ? joined + GetText(last) : joined;
}

bool TextTable::HasText(TextId id) const
{
    return m_texts.contains(NumberOf(id));
}

void TextTable::SetText(TextId id, const QString& text)
{
    m_texts.insert(NumberOf(id), text);
}

bool TextTable::LoadTextTable(const QString& path, CodePage codePage)
{
    const auto content = ReadFileContent(path);
    if (!content) {
        for (std::uint32_t id = IdBase + 1; id <= LastId; ++id)
            m_texts.insert(id, QString("Resource No = %1").arg(id - IdBase));
        return false;
    }
    for (const QByteArray& line : SplitLines(*content)) {
        const QByteArrayList fields = SplitDelimitedFields(line, ',');
        SetText(TextId{fields.first().toUInt()}, DecodeText(codePage, fields.value(1).left(LongestText)));
    }
    return true;
}

void TextTable::SetDefaultTexts()
{
    SetText(text::MessageTitle, "QV-HRA516 Maintenance Console");
    SetText(text::StartFailed, "System initialise failed.");
    SetText(text::MessageOk, "&OK");
}

QString TextTable::NotFoundText(TextId id)
{
    return QString("ID(%1)'s string is not found. Please for a while wait until it is registered.").arg(NumberOf(id));
}

} // namespace qvhr
