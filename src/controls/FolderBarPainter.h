// Draws a folder bar.
#pragma once

#include "controls/FolderBarLayout.h"

#include <QStylePainter>

namespace qvhr {

// What the pointer and the keyboard have singled out.
struct FolderBarMarks {
    FolderBarHit hot;     // under the pointer
    FolderBarHit pressed; // where the button went down, while it is held
    int chosenItem = -1;  // the last one clicked
    int focusItem = -1;   // the one that Enter would choose
    int dropGap = -1;     // where the dragged item would land
};

class FolderBarPainter
{
public:
    FolderBarPainter(QWidget& bar, const FolderBarLayout& layout, const FolderBarMarks& marks);

    void Paint(std::span<const FolderBarFolder> folders, const FolderBarView& view);

private:
    void PaintHeader(int index, const FolderBarFolder& folder);
    void PaintItem(int index, const FolderBarItem& item, bool smallIcons);
    void PaintArrow(FolderBarHit::Part part, const QRect& rect);
    void PaintDropMarker();
    void PaintButtonFace(FolderBarHit part, const QRect& rect);
    bool IsPushed(FolderBarHit part) const { return m_marks.pressed == part && m_marks.hot == part; }

    const QWidget& m_bar;
    const FolderBarLayout& m_layout;
    const FolderBarMarks& m_marks;
    QStylePainter m_painter;
};

} // namespace qvhr
