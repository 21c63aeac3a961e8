// A cell that is edited with a drop-down list.
#pragma once

#include "controls/grid/CGridCell.h"

#include <QStringList>

namespace qvhr {

enum class ComboStyle {
    DropDown,     // any text can be typed
    DropDownList, // only an entry can be chosen
};

class CGridCellCombo : public CGridCell
{
public:
    CellType GetType() const override { return CellType::Combo; }

    // The text stays, and the entry that equals it becomes the current one. A BeginEdit handler may call this.
    void SetOptions(const QStringList& options);
    const QStringList& GetOptions() const { return m_options; }

    // An entry gives the cell its text; without one the cell goes on showing the text that it has.
    void SetCurrentIndex(std::optional<int> index);
    std::optional<int> GetCurrentIndex() const { return m_index; }

    // The entry that equals the text becomes the current one.
    void SetText(const QString& text) override;

    void SetStyle(ComboStyle style) { m_style = style; }
    ComboStyle GetStyle() const { return m_style; }

    // The height of the open list; 0 stands for four rows.
    void SetVisibleRows(int rows) { m_visibleRows = rows; }
    int GetVisibleRows() const { return m_visibleRows > 0 ? m_visibleRows : 4; }

    int GetButtonWidth() const;

    CellValue GetValue() const override;
    void SetValue(const CellValue& value) override;
    QString Admit(const QString& text) const override;
    QSize GetCellExtent() const override;
    void Draw(QPainter& painter, const CellPaint& paint) const override;
    std::unique_ptr<GridEditor> CreateEditor(QWidget* parent) const override;

private:
    void MatchText(std::optional<int> preferred);

    QStringList m_options;
    std::optional<int> m_index;
    ComboStyle m_style = ComboStyle::DropDown;
    int m_visibleRows = 0;
};

} // namespace qvhr
