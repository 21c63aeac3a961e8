// The standard cell: a text and its look. What a cell leaves unset comes from the grid's default cell.
#pragma once

#include "controls/CharFilter.h"
#include "controls/grid/CGridCellBase.h"

#include <QDateTime>
#include <QRect>

#include <memory>

class QPainter;
class QWidget;

namespace qvhr {

class CGridDefaultCell;
class GridEditor;

// What an edit or a paste can change in a cell of any type.
struct CellValue {
    QString text;
    std::optional<int> index;
    QDateTime time;
    bool checked = false;

    bool operator==(const CellValue&) const = default;
};

// How the grid wants a cell's contents drawn; the background is there already.
struct CellPaint {
    QRect rect;
    QFont font;
    QColor textColour;
    bool onlySelected = false;
};

class CGridCell : public CGridCellBase
{
public:
    virtual CellType GetType() const { return CellType::Text; }

    // A text with line breaks is shown on several lines. Setters repaint the cell and notify nobody.
    const QString& GetText() const { return m_text; }
    virtual void SetText(const QString& text);

    // Shown by the title tip.
    const QString& GetSecondText() const { return m_secondText; }
    void SetSecondText(const QString& text) { m_secondText = text; }

    // They bind what the user types or pastes, not what the program sets. A length of 0 is no limit.
    const CharFilter& GetFilter() const { return m_filter; }
    void SetCharMask(CharMask mask) { m_filter.mask = mask; }
    int GetMaxLength() const { return m_filter.maxLength; }
    void SetMaxLength(int length) { m_filter.maxLength = length; }
    void SetHolds(CharacterTest holds) { m_filter.holds = std::move(holds); }

    // A secret is masked unless it is being edited, and never leaves the program through the clipboard.
    bool IsSecret() const { return m_secret; }
    void SetSecret(bool secret);

    Availability GetAvailability() const { return m_availability; }
    void SetAvailability(Availability availability);
    bool IsAvailable() const { return m_availability == Availability::Available; }

    std::int32_t GetData() const { return m_data; }
    void SetData(std::int32_t data) { m_data = data; }

    // An index into the grid's image list, or -1.
    int GetImage() const { return m_image; }
    void SetImage(int image);

    // An invalid colour stands for the default.
    QColor GetTextClr() const { return m_textColour; }
    void SetTextClr(const QColor& colour);
    QColor GetBackClr() const { return m_backColour; }
    void SetBackClr(const QColor& colour);

    Qt::Alignment GetFormat() const;
    void SetFormat(Qt::Alignment format);
    QFont GetFont() const;
    virtual void SetFont(const std::optional<QFont>& font);
    void SetTextTurn(TextTurn turn);
    int GetMargin() const;
    void SetMargin(int margin);

    // Null for a cell outside a grid.
    const CGridDefaultCell* GetDefaultCell() const;

    virtual CellValue GetValue() const;
    virtual void SetValue(const CellValue& value);

    // The text as it appears on screen and on paper.
    QString GetShownText() const;
    // What is left of a text from outside under the cell's mask and length.
    virtual QString Admit(const QString& text) const;
    virtual bool ValidateEdit(const QString&) const { return true; }

    QSize GetTextExtent(const QString& text) const;
    virtual QSize GetCellExtent() const;
    virtual QRect GetTextRect(const QRect& cellRect) const;
    virtual void Draw(QPainter& painter, const CellPaint& paint) const;
    // How many characters of the shown text lie left of the point, as the text is drawn on one line.
    qsizetype TextPositionAt(const QRect& cellRect, QPoint point) const;

    virtual bool HasEditor() const { return true; }
    virtual std::unique_ptr<GridEditor> CreateEditor(QWidget* parent) const;

private:
    QSize ImageSize() const;
    void DrawText(QPainter& painter, const QRect& rect) const;
    QRect TextRoom(const QRect& textRect) const;

    QString m_text;
    QString m_secondText;
    QColor m_textColour;
    QColor m_backColour;
    std::optional<QFont> m_font;
    std::optional<Qt::Alignment> m_format;
    std::optional<int> m_margin;
    TextTurn m_turn = TextTurn::None;
    std::int32_t m_data = 0;
    int m_image = -1;
    CharFilter m_filter;
    Availability m_availability = Availability::Available;
    bool m_secret = false;
};

} // namespace qvhr
