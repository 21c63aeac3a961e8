// A flag for each item, as in ScreenCustomize.ini and PrintCustomize.ini: lines of "kind,flag,number".
#pragma once

#include "base/FileResult.h"
#include "framework/CustomizeItem.h"

#include <QString>

#include <vector>

namespace qvhr {

// The entries are those of the file, and keep their order.
class ItemFlagTable
{
public:
    // A file that cannot be read leaves the table as it is.
    bool Load(const QString& path);
    // A failure leaves the old file.
    FileResult Save(const QString& path) const;

    // True for an item without an entry.
    bool GetFlag(CustomizeItem item) const;
    void SetFlag(CustomizeItem item, bool flag);
    // Appends an entry for an item that has none.
    void SetOrAddFlag(CustomizeItem item, bool flag);

private:
    struct Entry {
        CustomizeItem item;
        bool flag;
    };

    std::vector<Entry> m_entries;
};

} // namespace qvhr
