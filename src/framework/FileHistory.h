// The system data files that one level has used most recently. Every change is stored at once.
#pragma once

#include "base/ConsoleTypes.h"

#include <QStringList>

namespace qvhr {

class FileHistory
{
public:
    explicit FileHistory(Level level) : m_level(level) {}

    void Load();

    // Newest first.
    const QStringList& GetFileHistory() const { return m_paths; }
    void AddFileHistory(const QString& path);
    void RemoveFileHistory(const QString& path);

private:
    void Save() const;

    Level m_level;
    QStringList m_paths;
};

} // namespace qvhr
