// A grid whose cells are fields. It is declared column by column, or row by row where the rows are the settings.
// Rows and columns count from 0 here, without the headings.
#pragma once

#include "framework/screen/FormPart.h"

namespace qvhr {

class CGridControl;

enum class RowCopy {
    Off,
    Own,    // a marked row can be pasted into this grid
    Shared, // and into the form's other grids that say so
};

struct GridSpec {
    int control = 0; // becomes the object name
    int rows = 0;
    int hint = 0;      // for the cells whose column and row have none
    int layoutKey = 0; // under which the column widths are kept; without one the columns cannot be resized
    RowCopy copy = RowCopy::Own;
};

struct ColumnSpec {
    Label heading; // without any heading the grid has no heading row
    int width = 0; // the least; a column grows with its texts
    int hint = 0;
    Qt::Alignment alignment = Qt::AlignCenter;
    int pasteGroup = 0;      // a value can be pasted into the other columns of its group
    bool tiedToNext = false; // copied and pasted only together with the next column
};

struct RowSpec {
    Label label;
    int hint = 0;
};

class FormGrid : public FormPart
{
public:
    FormGrid(Form& form, const FormPart& parent, CGridControl& grid, const GridSpec& spec);

    // A heading column. These come first. Without a function it shows the labels of the rows.
    FormGrid& Labels(ColumnSpec spec, const std::function<Label(int row)>& label = {});
    // A default Field is a setting that the PBX does not have in that row.
    FormGrid& Column(ColumnSpec spec, const std::function<Field(int row)>& field = {});
    // Texts beside the check boxes of the column that was declared last.
    FormGrid& Captioned(const std::function<Label(int row)>& caption);
    // Appends a row across the columns that have been declared.
    FormGrid& Row(RowSpec spec, const std::function<Field(int column)>& field);
    // A heading above the last `columns` columns that were declared.
    FormGrid& Over(int columns, Label heading);
    // For a double click on a heading cell of the row, and Alt+Enter. Afterwards the row's first field has the focus.
    FormGrid& OnOpenRow(std::function<void(int row)> action);

    // A grid without declared columns is left to the screen to shape and fill. It still shares the form's hints,
    // marks and column widths.
    CGridControl& Control() const { return m_grid; }
    // `fill` runs whenever the form shows its record.
    FormGrid& FilledBy(std::function<void()> fill);
    int LayoutKey() const { return m_spec.layoutKey; }
    RowCopy GetRowCopy() const { return m_spec.copy; }
    std::vector<int> ColumnWidths() const;
    // Ignored unless there is one for every column; 0 keeps a column's own.
    void RestoreColumnWidths(const std::vector<int>& widths);

    void Complete() override;
    void Show() override;
    void Fit() override;
    bool FocusIf(const FieldMatch& matches) override;
    int HintKey() const override;

private:
    struct GridColumn {
        ColumnSpec spec;
        std::vector<Label> labels;
        std::vector<Field> fields;
    };
    struct Band {
        int first;
        int last;
        Label heading;
    };

    int ColumnCount() const { return static_cast<int>(m_columns.size()); }
    int RowCount() const { return static_cast<int>(m_rows.size()); }
    // These take the control's own rows and columns.
    const Field* FieldAt(int row, int column) const;
    int HintAt(int row, int column) const;
    int HeadingRowOf(int column) const;
    std::vector<std::optional<int>> UsersWidths() const;
    void WrapHeading(int column, int width);

    void Connect();
    void ShapeHeadings();
    void ShapeCell(int row, int column);
    void SetUpCopying();
    void ShowCell(int row, int column);
    void TakeCell(ItemSet& record, int row, int column) const;
    void OpenRow(int row, int column);

    CGridControl& m_grid;
    GridSpec m_spec;
    std::vector<GridColumn> m_columns;
    std::vector<RowSpec> m_rows;
    std::vector<Band> m_bands;
    std::function<void(int)> m_openRow;
    std::function<void()> m_fill;
    int m_labelColumns = 0;
    int m_headingRows = 0;
    std::vector<int> m_fittedWidths; // by the last fit
};

} // namespace qvhr
