// The window of one program screen.
#pragma once

#include "framework/ScreenLayoutFile.h"

#include <QMdiSubWindow>

#include <memory>

namespace qvhr {

class CViewFormBase;

// It stays until its screen has closed, then saves its placement and deletes itself.
class CChildFrame : public QMdiSubWindow
{
    Q_OBJECT

public:
    // Takes a screen that has been opened, and stays hidden.
    CChildFrame(Console& console, QMdiArea& area, std::unique_ptr<CViewFormBase> view);

    CViewFormBase& View() const { return *m_view; }

    // Shows the frame with its saved or default size, at `cascade` unless it is alone and has a place of its own.
    // Only the first screen decides on being maximised.
    void ShowAt(QPoint cascade, bool isFirstScreen);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateTabTitle();
    QSize DefaultSize() const;
    // Within the area, as far as the screen can shrink.
    void Place(QPoint position, QSize size);
    void KeepKeysFromMinimisedView();
    void RestoreAsBeforeMinimised(Qt::WindowStates before, Qt::WindowStates now);
    void NoteNormalGeometry();
    void OnViewClosed();

    Console& m_console;
    CViewFormBase* m_view;
    QRect m_normalGeometry;
    bool m_viewClosed = false;
    bool m_maximisedBeforeMinimised = false;
};

} // namespace qvhr
