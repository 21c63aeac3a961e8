// What is open: the program screens by their number, and the dialogs that are running.
#pragma once

#include "framework/DialogCodes.h"
#include "framework/ScreenNumber.h"

#include <QObject>

#include <map>
#include <vector>

class QDialog;

namespace qvhr {

class CViewFormBase;

enum class CancelMode {
    All,
    KeepOfflineDialogs, // spares the preferences and the link set-up, which need no PBX data
};

class CScreenRegistry : public QObject
{
    Q_OBJECT

public:
    // A number that is taken keeps its first screen.
    void RegisterScreen(ScreenNumber number, CViewFormBase* view);
    // Also clears the active screen when it was this one.
    bool UnregisterScreen(ScreenNumber number);
    CViewFormBase* FindScreen(ScreenNumber number) const;
    std::map<ScreenNumber, CViewFormBase*> ListScreens() const { return m_screens; }

    void SetActiveScreen(ScreenNumber number) { m_active = number; }
    // Null when no open screen is active.
    CViewFormBase* GetActiveScreen() const { return FindScreen(m_active); }
    // The screen whose help page is meant when none is named. It stays after that screen has closed.
    ScreenNumber GetCurrentScreenNumber() const { return m_active; }

    // DialogBase does this by itself; RunRegistered does it for Qt's own dialogs.
    void RegisterDialog(DialogId id, QDialog& dialog);
    void UnregisterDialog(const QDialog& dialog);
    // Outermost first.
    std::vector<QDialog*> ListDialogs() const;
    bool HasOpenDialogs() const { return !m_dialogs.empty(); }
    // Runs a file, colour or printer dialog so that it can be cancelled from outside. True when it was accepted.
    bool RunRegistered(QDialog& dialog, DialogId id = DialogId::Automatic);

    // Asks the innermost dialog to close, and each one around it when those inside have gone.
    void CancelOpenDialogs(CancelMode mode = CancelMode::All);
    // The dialog will be asked to close when those inside it have gone.
    bool IsToBeCancelled(const QDialog& dialog) const;

    // Lengths are given for 96 dots per inch and grow with the square root of the resolution.
    int ScaleLength(int length) const;

signals:
    void DialogOpened(QDialog* dialog);
    // Emitted from the event loop, so the code that ran the last dialog has had its turn.
    void LastDialogClosed();

private:
    struct OpenDialog {
        DialogId id;
        QDialog* dialog;
        bool toBeCancelled = false;
    };

    void CancelInnermost();

    std::map<ScreenNumber, CViewFormBase*> m_screens;
    ScreenNumber m_active{};
    std::vector<OpenDialog> m_dialogs;
};

} // namespace qvhr
