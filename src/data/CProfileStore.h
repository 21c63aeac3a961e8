// The user's connection profiles: one file each in the profile folder, which is read once, when the store is made.
#pragma once

#include "data/ConnectionProfileRecord.h"
#include "data/DataMessage.h"

#include <QByteArrayList>
#include <QDir>

#include <vector>

namespace qvhr {

// Names are bytes in the model's code page, and are compared exactly.
class CProfileStore
{
public:
    // Files that are unreadable or too short are passed over.
    explicit CProfileStore(const QString& folder);

    // In the order of the files.
    QByteArrayList GetProfileNames() const;
    bool IsProfileNameUnused(const QByteArray& name) const { return !Find(name); }
    std::optional<ConnectionProfileRecord> GetProfile(const QByteArray& name) const;

    // Rewrites the profile of the record's name, or makes a new one. A failure changes neither the store nor a file.
    [[nodiscard]] FileResult SaveProfile(const ConnectionProfileRecord& record);
    [[nodiscard]] bool DeleteProfile(const QByteArray& name);

private:
    struct Entry {
        QString fileName;
        ConnectionProfileRecord record;
    };

    // Of two files with one name, the later counts.
    std::optional<std::size_t> Find(const QByteArray& name) const;
    QString MakeProfileFileName() const;

    QDir m_folder;
    std::vector<Entry> m_entries;
};

// What to tell the user after SaveProfile failed.
DataMessage ProfileFileError(FileResult result);

} // namespace qvhr
