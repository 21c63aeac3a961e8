// A column of folder headers with the items of one folder open between them.
#pragma once

#include "controls/FolderBarPainter.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>

namespace qvhr {

// A folder index outside the folders throws std::out_of_range, and so does SetItemText's item index.
class CFolderBarCtrl : public QWidget
{
    Q_OBJECT

public:
    explicit CFolderBarCtrl(QWidget* parent = nullptr);

    int AddFolder(const QString& text, int data, const QIcon& icon = {});
    void InsertFolder(const QString& text, int position, int data, const QIcon& icon = {});
    void RemoveFolder(int folder);
    void SetFolderText(int folder, const QString& text);
    // The folder shows the widget instead of items. It becomes a child of the bar.
    void SetFolderChild(int folder, QWidget& child);
    int GetFolderCount() const { return static_cast<int>(m_folders.size()); }
    int GetFolderData(int folder) const { return m_folders.at(folder).data; }
    const std::vector<FolderBarFolder>& Folders() const { return m_folders; }

    int GetSelFolder() const { return m_view.folder; }
    void SetSelFolder(int folder);

    // A position outside the folder appends. Returns the position used.
    int InsertItem(int folder, int position, const QString& text, const QIcon& icon, int data);
    void RemoveItem(int folder, int item);
    void SetItemText(int folder, int item, const QString& text);

    // These three ask about the selected folder. An item that does not exist has the data 0.
    int GetItemCount() const;
    bool IsValidItem(int item) const { return item >= 0 && item < GetItemCount(); }
    int GetItemData(int item) const;

    void SetSmallIconView(bool small);
    bool IsSmallIconView() const { return m_view.smallIcons; }
    void SetViewMenuTexts(const QString& smallIcons, const QString& largeIcons);

    // The pause between the steps of a folder switch; a negative one switches at once. Returns the previous pause.
    std::chrono::milliseconds SetAnimationDelay(std::chrono::milliseconds delay);

    // Both are on at first.
    void SetItemDragging(bool on) { m_itemDragging = on; }
    void SetSelectionHighlight(bool on) { m_selectionHighlight = on; }

    // Asked before a dragged item is moved. Without a check every move is made.
    void SetMoveCheck(std::function<bool(int folder, int item)> check) { m_moveCheck = std::move(check); }

    FolderBarLayout Layout() const;
    QSize sizeHint() const override;

signals:
    void ItemClicked(int item);
    void FolderSelected(int folder);

    // The user's choice from the menu, whereas IconViewChanged also follows SetSmallIconView.
    void IconViewChosen(bool small);
    void IconViewChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void Rewind();
    void PlaceChildren();
    void Slide(const QPixmap& before, int previousFolder);
    void Scroll(FolderBarHit::Part arrow);
    void TrackPointer(QPoint point);
    void EndPress();
    void ChooseItem(int item);
    void MoveItem(int item, int gap);
    void FocusItem(int item);
    QString ClippedTextAt(QPoint point) const;

    std::vector<FolderBarFolder> m_folders;
    FolderBarView m_view;
    FolderBarMarks m_marks;
    bool m_itemDragging = true;
    bool m_selectionHighlight = true;
    bool m_dragging = false;
    int m_wheelAngle = 0;
    QTimer m_arrowRepeat;
    std::chrono::milliseconds m_animationDelay{10};
    QPointer<QWidget> m_slide;
    std::function<bool(int folder, int item)> m_moveCheck;
    QString m_smallIconsText;
    QString m_largeIconsText;
};

} // namespace qvhr
