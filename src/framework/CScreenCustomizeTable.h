// Which screens and menu entries are offered: by the kind of PBX, and at user level by the installer's choice.
#pragma once

#include "framework/ItemFlagTable.h"

namespace qvhr {

class Console;

class CScreenCustomizeTable
{
public:
    explicit CScreenCustomizeTable(const Console& console) : m_console(console) {}

    bool LoadCustomizeTable();
    FileResult SaveCustomizeTable() const;

    // Whether the item exists for this kind of PBX, whoever asks.
    bool IsOffered(CustomizeItem item) const;
    // Whether the current level sees the item; with `ignoreLevel`, whether the user level does.
    bool IsScreenShown(CustomizeItem item, bool ignoreLevel = false) const;
    void SetItemShown(CustomizeItem item, bool shown) { m_flags.SetFlag(item, shown); }

    // For undoing what SetItemShown did.
    ItemFlagTable SaveCopy() const { return m_flags; }
    void RestoreCopy(const ItemFlagTable& copy) { m_flags = copy; }

    // Whether the menus and lists have the screen just now. The clock can only be set in a connected PBX.
    bool IsScreenListed(ScreenNumber screen) const;
    // Whether the user level keeps a screen that can be opened without a connection.
    bool LeavesUserAScreen() const;

private:
    QString Path() const;
    bool IsToolOffered(ToolItem tool) const;

    const Console& m_console;
    ItemFlagTable m_flags;
};

} // namespace qvhr
