// The settings of the console, in machine.ini and user.ini. A value is a number (plain decimal digits) or a text;
// a text that could be taken for a number, or that a plain line could not hold, stands in double quotes.
// Nothing is cached: every call goes to the file, so any thread, and the program and QVHRCOMM alike, may use it.
#pragma once

#include "platform/Files.h"

#include <QStringList>

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace qvhr {

// Machine holds the values of the installation, User what the console remembers between runs.
enum class SettingsScope { Machine, User };

using SettingValue = std::variant<std::uint32_t, QString>;

struct SettingEntry {
    QString key;
    QString name;
    SettingValue value;
};

// A key is a section of the file, such as "COMM/PROFILE". The empty key is the program's own, [General].
class SettingsStore
{
public:
    explicit SettingsStore(SettingsScope scope);

    const QString& Path() const { return m_path; }

    bool HasKey(const QString& key) const;
    QStringList Names(const QString& key) const;

    // Nothing when the value is missing or of the other kind.
    std::optional<std::uint32_t> Number(const QString& key, const QString& name) const;
    std::optional<QString> Text(const QString& key, const QString& name) const;

    // Written when all the entries are on the disk; otherwise none is.
    WriteResult Write(const std::vector<SettingEntry>& entries) const;
    WriteResult Remove(const QString& key, const QString& name) const;

private:
    std::optional<QString> StoredForm(const QString& key, const QString& name) const;

    QString m_path;
};

} // namespace qvhr
