// Where the headers, items and scroll arrows of a folder bar lie, and what is under a point.
#pragma once

#include <QFontMetrics>
#include <QIcon>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <span>
#include <vector>

namespace qvhr {

struct FolderBarItem {
    QString text;
    QIcon icon;
    int data = 0;
};

struct FolderBarFolder {
    QString text;
    QIcon icon;
    int data = 0;
    std::vector<FolderBarItem> items;
    QPointer<QWidget> child; // shown in place of the items
};

// What a folder bar shows of its folders.
struct FolderBarView {
    int folder = 0;
    int firstItem = 0;
    bool smallIcons = false;
};

struct FolderBarHit {
    enum Part { Nothing, Header, Item, UpArrow, DownArrow };

    Part part = Nothing;
    int index = -1;

    bool operator==(const FolderBarHit&) const = default;
};

struct FolderBarLayout {
    struct ItemPlace {
        QRect whole;
        QRect icon;
        QRect label;
    };

    FolderBarLayout(std::span<const FolderBarFolder> folders, const FolderBarView& view, QSize size,
                    const QFontMetrics& font, int arrowSide);

    FolderBarHit HitTest(QPoint point) const;

    // The item in front of which a drop at the point lands; the item count for a drop behind the last.
    int GapAt(QPoint point) const;
    int GapY(int gap) const;

    int headerHeight;
    int labelFlags;
    std::vector<QRect> headers;
    QRect inside;                 // between the open folder's header and the next one
    std::vector<ItemPlace> items; // of the open folder; those scrolled away lie outside `inside`
    QRect upArrow;                // null while there is nothing to scroll to
    QRect downArrow;
};

} // namespace qvhr
