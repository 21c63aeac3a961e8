// The content of an ini file: UTF-8, names of any case, plain unquoted values. Changing a value keeps the other
// lines, comments included, as they are.
#pragma once

#include "platform/Files.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace qvhr {

class IniFile
{
public:
    IniFile() = default;
    explicit IniFile(const QByteArray& content);

    // Nothing when the file cannot be read.
    static std::optional<IniFile> Load(const QString& path);

    // Reads, changes and replaces the file as one step, so that concurrent writers lose none of each other's values.
    // A missing file is created, for its owner only; its folder must exist.
    static WriteResult Update(const QString& path, const std::function<void(IniFile&)>& change);

    QByteArray Content() const;

    bool HasSection(const QString& section) const;
    QStringList Keys(const QString& section) const;

    // Without the blanks around it. Nothing when the key is missing, which differs from an empty value.
    std::optional<QString> Value(const QString& section, const QString& key) const;

    // A line break in the value becomes a blank.
    void SetValue(const QString& section, const QString& key, const QString& value);
    void Remove(const QString& section, const QString& key);

private:
    struct Line {
        QString text;
        QString section; // the one that the line opens or lies in
        QString key;     // empty for headings, comments and blank lines

        bool IsIn(const QString& name) const;
        bool Holds(const QString& sectionName, const QString& keyName) const;
    };

    qsizetype IndexOf(const QString& section, const QString& key) const;
    qsizetype MakeRoomIn(const QString& section);

    QList<Line> m_lines;
};

} // namespace qvhr
