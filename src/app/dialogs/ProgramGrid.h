// A list of catalogue entries in which one row can be marked.
#pragma once

#include "controls/grid/CGridControl.h"
#include "framework/ScreenCatalog.h"

namespace qvhr {

class Console;

class ProgramGrid : public CGridControl
{
    Q_OBJECT

public:
    ProgramGrid(const Console& console, int control);

    void Fill(std::vector<ScreenCatalogEntry> entries);
    // In the order in which they are shown.
    std::vector<ScreenCatalogEntry> Find(const QString& keyword) const;

    // Unlike the selection, the mark stays when the keyboard focus leaves.
    std::optional<ScreenCatalogEntry> MarkedEntry() const;
    void ClearMark() { Mark(std::nullopt); }

signals:
    void Marked();
    void Chosen();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Mark(std::optional<int> entry);
    void OnRowReached(int row);
    void FitColumns();

    const Console& m_console;
    std::vector<ScreenCatalogEntry> m_entries; // The data word of a row is its index here, whatever the sorting.
    std::optional<int> m_marked;
    bool m_sortAscending = true;
};

} // namespace qvhr
