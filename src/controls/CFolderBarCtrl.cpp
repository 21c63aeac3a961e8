#include "controls/CFolderBarCtrl.h"

#include "controls/FolderSlide.h"
#include "controls/Icons.h"

#include <QKeyEvent>
#include <QMenu>
#include <QToolTip>

#include <stdexcept>

namespace qvhr {

namespace {

constexpr std::chrono::milliseconds ArrowRepeatInterval{300};
constexpr QSize UsualSize(145, 390);

void CheckIndex(int index, int count)
{
    if (index < 0 || index >= count)
        throw std::out_of_range("no such folder");
}

} // namespace

CFolderBarCtrl::CFolderBarCtrl(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    // A click leaves the focus with the screen that it opens.
    setFocusPolicy(Qt::TabFocus);
    m_arrowRepeat.setInterval(ArrowRepeatInterval);
    connect(&m_arrowRepeat, &QTimer::timeout, this, [this] {
        if (m_marks.hot == m_marks.pressed)
            Scroll(m_marks.pressed.part);
    });
}

int CFolderBarCtrl::AddFolder(const QString& text, int data, const QIcon& icon)
{
    InsertFolder(text, GetFolderCount(), data, icon);
    return GetFolderCount() - 1;
}

void CFolderBarCtrl::InsertFolder(const QString& text, int position, int data, const QIcon& icon)
{
    CheckIndex(position, GetFolderCount() + 1);
    m_folders.insert(m_folders.begin() + position, {text, icon, data, {}});
    if (position <= m_view.folder)
        Rewind();
    PlaceChildren();
}

void CFolderBarCtrl::RemoveFolder(int folder)
{
    CheckIndex(folder, GetFolderCount());
    if (QWidget* child = m_folders[folder].child)
        child->hide();
    m_folders.erase(m_folders.begin() + folder);
    if (folder <= m_view.folder) {
        m_view.folder = std::max(0, folder - 1);
        Rewind();
    }
    EndPress();
    PlaceChildren();
}

void CFolderBarCtrl::SetFolderText(int folder, const QString& text)
{
    m_folders.at(folder).text = text;
    update();
}

void CFolderBarCtrl::SetFolderChild(int folder, QWidget& child)
{
    if (QWidget* former = std::exchange(m_folders.at(folder).child, &child))
        former->hide();
    child.setParent(this);
    Rewind();
    PlaceChildren();
}

void CFolderBarCtrl::SetSelFolder(int folder)
{
    CheckIndex(folder, GetFolderCount());
    delete m_slide;
    const bool animated = folder != m_view.folder && m_animationDelay.count() >= 0 && isVisible();
    const QPixmap before = animated ? grab() : QPixmap();
    const int previous = std::exchange(m_view.folder, folder);
    Rewind();
    PlaceChildren();
    if (animated)
        Slide(before, previous);
    emit FolderSelected(folder);
}

int CFolderBarCtrl::InsertItem(int folder, int position, const QString& text, const QIcon& icon, int data)
{
    auto& items = m_folders.at(folder).items;
    if (position < 0 || position > std::ssize(items))
        position = static_cast<int>(items.size());
    items.insert(items.begin() + position, {text, icon, data});
    if (folder == m_view.folder)
        Rewind();
    return position;
}

void CFolderBarCtrl::RemoveItem(int folder, int item)
{
    auto& items = m_folders.at(folder).items;
    if (item < 0 || item >= std::ssize(items))
        return;
    items.erase(items.begin() + item);
    if (folder == m_view.folder)
        Rewind();
}

void CFolderBarCtrl::SetItemText(int folder, int item, const QString& text)
{
    m_folders.at(folder).items.at(item).text = text;
    update();
}

int CFolderBarCtrl::GetItemCount() const
{
    return m_folders.empty() ? 0 : static_cast<int>(m_folders[m_view.folder].items.size());
}

int CFolderBarCtrl::GetItemData(int item) const
{
    return IsValidItem(item) ? m_folders[m_view.folder].items[item].data : 0;
}

void CFolderBarCtrl::SetSmallIconView(bool small)
{
    if (small == m_view.smallIcons)
        return;
    m_view.smallIcons = small;
    m_view.firstItem = 0;
    update();
    emit IconViewChanged();
}

void CFolderBarCtrl::SetViewMenuTexts(const QString& smallIcons, const QString& largeIcons)
{
    m_smallIconsText = smallIcons;
    m_largeIconsText = largeIcons;
}

std::chrono::milliseconds CFolderBarCtrl::SetAnimationDelay(std::chrono::milliseconds delay)
{
    return std::exchange(m_animationDelay, delay);
}

FolderBarLayout CFolderBarCtrl::Layout() const
{
    return {m_folders, m_view, size(), fontMetrics(), style()->pixelMetric(QStyle::PM_ScrollBarExtent)};
}

QSize CFolderBarCtrl::sizeHint() const
{
    return UsualSize;
}

bool CFolderBarCtrl::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), ClippedTextAt(help->pos()), this);
    return true;
}

void CFolderBarCtrl::paintEvent(QPaintEvent*)
{
    const FolderBarLayout layout = Layout();
    FolderBarPainter(*this, layout, m_marks).Paint(m_folders, m_view);
}

void CFolderBarCtrl::resizeEvent(QResizeEvent*)
{
    delete m_slide;
    PlaceChildren();
}

void CFolderBarCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_marks.pressed = m_marks.hot = Layout().HitTest(event->pos());
    if (m_marks.pressed.part == FolderBarHit::UpArrow || m_marks.pressed.part == FolderBarHit::DownArrow)
        m_arrowRepeat.start();
    update();
}

void CFolderBarCtrl::mouseMoveEvent(QMouseEvent* event)
{
    TrackPointer(event->pos());
}

void CFolderBarCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    TrackPointer(event->pos());
    const FolderBarMarks marks = m_marks;
    const bool clicked = !m_dragging && marks.hot == marks.pressed;
    EndPress();

    if (marks.dropGap >= 0)
        MoveItem(marks.pressed.index, marks.dropGap);
    else if (!clicked)
        return;
    else if (marks.pressed.part == FolderBarHit::Item)
        ChooseItem(marks.pressed.index);
    else if (marks.pressed.part != FolderBarHit::Header)
        Scroll(marks.pressed.part);
    else if (marks.pressed.index != m_view.folder)
        SetSelFolder(marks.pressed.index);
}

void CFolderBarCtrl::leaveEvent(QEvent*)
{
    m_marks.hot = {};
    update();
}

void CFolderBarCtrl::wheelEvent(QWheelEvent* event)
{
    constexpr int Notch = QWheelEvent::DefaultDeltasPerStep;
    m_wheelAngle += event->angleDelta().y();
    for (; m_wheelAngle >= Notch; m_wheelAngle -= Notch)
        Scroll(FolderBarHit::UpArrow);
    for (; m_wheelAngle <= -Notch; m_wheelAngle += Notch)
        Scroll(FolderBarHit::DownArrow);
}

void CFolderBarCtrl::keyPressEvent(QKeyEvent* event)
{
    const auto stepFolder = [this](int step) {
        if (const int folder = m_view.folder + step; folder >= 0 && folder < GetFolderCount())
            SetSelFolder(folder);
    };
    switch (event->key()) {
    case Qt::Key_Up:
        return FocusItem(m_marks.focusItem - 1);
    case Qt::Key_Down:
        return FocusItem(m_marks.focusItem + 1);
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        return stepFolder(-1);
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        return stepFolder(1);
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return ChooseItem(m_marks.focusItem);
    default:
        QWidget::keyPressEvent(event);
    }
}

void CFolderBarCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    EndPress();
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto offer = [&](const QString& icon, const QString& text, bool small) {
        QAction* action = menu->addAction(Icon(icon), text, this, [this, small] {
            SetSmallIconView(small);
            emit IconViewChosen(small);
        });
        action->setEnabled(small != IsSmallIconView());
    };
    offer("view-small-icons", m_smallIconsText, true);
    offer("view-large-icons", m_largeIconsText, false);
    menu->popup(event->globalPos());
}

// Forgets every item index, for they no longer mean the same items.
void CFolderBarCtrl::Rewind()
{
    m_view.firstItem = 0;
    m_marks = {.focusItem = 0};
    EndPress();
}

void CFolderBarCtrl::PlaceChildren()
{
    for (int folder = 0; folder < GetFolderCount(); ++folder) {
        if (QWidget* child = m_folders[folder].child) {
            child->setGeometry(Layout().inside);
            child->setVisible(folder == m_view.folder);
        }
    }
    update();
}

void CFolderBarCtrl::Slide(const QPixmap& before, int previousFolder)
{
    const FolderBarLayout layout = Layout();
    const int travel = layout.inside.height();
    const int top = (std::min(previousFolder, m_view.folder) + 1) * layout.headerHeight;
    const int movingHeaders = std::abs(m_view.folder - previousFolder);
    FolderSlide::Motion motion{.earlier = before,
                               .later = grab(),
                               .band = QRect(0, top, width(), movingHeaders * layout.headerHeight + travel),
                               .from = travel,
                               .to = 0,
                               .step = layout.headerHeight};
    if (m_view.folder < previousFolder) {
        std::swap(motion.earlier, motion.later);
        std::swap(motion.from, motion.to);
    }
    m_slide = new FolderSlide(*this, std::move(motion), m_animationDelay);
}

void CFolderBarCtrl::Scroll(FolderBarHit::Part arrow)
{
    if (arrow == FolderBarHit::UpArrow && m_view.firstItem > 0)
        --m_view.firstItem;
    else if (arrow == FolderBarHit::DownArrow && !Layout().downArrow.isNull())
        ++m_view.firstItem;
    update();
}

void CFolderBarCtrl::TrackPointer(QPoint point)
{
    const FolderBarLayout layout = Layout();
    m_marks.hot = layout.HitTest(point);
    if (m_itemDragging && m_marks.pressed.part == FolderBarHit::Item && m_marks.hot != m_marks.pressed)
        m_dragging = true;

    if (m_dragging) {
        m_marks.hot = {};
        m_marks.dropGap = layout.inside.contains(point) ? layout.GapAt(point) : -1;
        setCursor(m_marks.dropGap >= 0 ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
    } else {
        setCursor(m_marks.hot.part == FolderBarHit::Header ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    update();
}

void CFolderBarCtrl::EndPress()
{
    if (std::exchange(m_dragging, false))
        unsetCursor();
    m_arrowRepeat.stop();
    m_marks.pressed = {};
    m_marks.dropGap = -1;
    update();
}

void CFolderBarCtrl::ChooseItem(int item)
{
    if (!IsValidItem(item))
        return;
    m_marks.focusItem = item;
    m_marks.chosenItem = m_selectionHighlight ? item : -1;
    update();
    emit ItemClicked(item);
}

void CFolderBarCtrl::MoveItem(int item, int gap)
{
    if (gap == item || (m_moveCheck && !m_moveCheck(m_view.folder, item)))
        return;
    auto& items = m_folders[m_view.folder].items;
    const FolderBarItem moved = items[item];
    const int target = gap > item ? gap - 1 : gap;
    items.erase(items.begin() + item);
    items.insert(items.begin() + target, moved);
    m_marks = {.focusItem = target};
    update();
}

void CFolderBarCtrl::FocusItem(int item)
{
    if (item < 0 || item >= std::ssize(Layout().items))
        return;
    m_marks.focusItem = item;
    m_view.firstItem = std::min(m_view.firstItem, item);
    const auto isCutOff = [&](const FolderBarLayout& layout) {
        return layout.items[item].label.bottom() > layout.inside.bottom();
    };
    while (m_view.firstItem < item && isCutOff(Layout()))
        ++m_view.firstItem;
    update();
}

// The text of the header or item at the point when the bar may be too narrow for it.
QString CFolderBarCtrl::ClippedTextAt(QPoint point) const
{
    const FolderBarLayout layout = Layout();
    const FolderBarHit hit = layout.HitTest(point);
    if (hit.part == FolderBarHit::Item && m_view.smallIcons) {
        // A label on one line is cut where its place ends, or where a scroll arrow is drawn over its row.
        const QString& text = m_folders[m_view.folder].items[hit.index].text;
        QRect shown = layout.items[hit.index].label;
        for (const QRect& arrow : {layout.upArrow, layout.downArrow}) {
            if (!arrow.isNull() && arrow.top() <= shown.bottom() && arrow.bottom() >= shown.top())
                shown.setRight(std::min(shown.right(), arrow.left() - 1));
        }
        return fontMetrics().horizontalAdvance(text) > shown.width() ? text : QString();
    }
    const QString text = hit.part == FolderBarHit::Header ? m_folders[hit.index].text : QString();
    constexpr int IconAndMargins = 31;
    return fontMetrics().horizontalAdvance(text) > width() - IconAndMargins ? text : QString();
}

} // namespace qvhr
