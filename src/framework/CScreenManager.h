// Opens screens by their number, and acts on all the open ones at once.
#pragma once

#include "framework/ScreenNumber.h"
#include "framework/screen/ChangeNotice.h"

#include <QObject>
#include <QPointer>

#include <vector>

namespace qvhr {

class Console;
class CViewFormBase;

class CScreenManager : public QObject
{
    Q_OBJECT

public:
    explicit CScreenManager(Console& console);

    // Brings the screen to the front when it is open already. `itemKey` names the item to go to, 0 none.
    void OpenScreen(ScreenNumber screen, int itemKey = 0);
    // Called by a screen as it closes.
    void NotifyScreenClosed(ScreenNumber screen);

    // Whether any screen has changes, or entries that break a rule.
    bool HasUnsavedScreens() const;
    // Both stop at the first screen whose changes were not written, and then give false.
    bool ApplyAllScreens();
    bool ApplyAndCloseAllScreens();
    // Drops the changes.
    void CloseAllScreens();

    // The screens hear of both from the event loop. A change of the language is announced by itself.
    void BroadcastToScreens(const ChangeNotice& notice);
    void BroadcastRefresh();

signals:
    // For the main frame, which knows the classes and owns the windows.
    void ScreenRequested(qvhr::ScreenNumber screen, int itemKey);
    void ScreenClosed();

private:
    // A screen can go while another one shows a dialog.
    using Views = std::vector<QPointer<CViewFormBase>>;

    Views OpenViews() const;
    bool IsOpen(const CViewFormBase* view) const;
    void DeliverNotices();
    bool ApplyEach(bool thenClose);

    Console& m_console;
    std::vector<ChangeNotice> m_notices;
};

// Makes the window of a screen the active one, and restores it when it is minimised.
void ActivateMdiChild(QWidget& view);

} // namespace qvhr
