// The base of every modal dialog of the console.
#pragma once

#include "base/TextId.h"
#include "framework/DialogCodes.h"

#include <QDialog>

#include <optional>

class QBoxLayout;
class QEventLoop;
class QPushButton;

namespace qvhr {

class Console;
struct DataOutcome;

// How wide a window must be to show its whole title. The title bar is drawn by the desktop, in a font of its own
// that is often larger and bold, beside the window's icon and buttons.
int CaptionWidth(const QWidget& window);

// A dialog builds its controls in its constructor and leaves what can fail or wait to OnInitDialog.
class DialogBase : public QDialog
{
    Q_OBJECT

public:
    ~DialogBase() override;

    // Runs the dialog, registered, until EndDialog is called. A dialog can be run more than once.
    DialogResult DoModal();
    // The first result counts. Called from OnInitDialog, it ends the dialog before it is shown.
    void EndDialog(DialogResult result);
    // The failure behind DialogResult::LinkFailed.
    ErrorPair GetResult() const { return m_error; }

    void SetDialogId(DialogId id) { m_id = id; }
    // A request to close from outside. A busy dialog gets it when it is no longer busy, unless it can break off.
    void RequestClose();

    // While a request to the PBX runs: the wait cursor shows, and keys, the mouse and the close box do nothing.
    void SetBusy(bool busy);
    bool IsBusy() const { return m_busy; }
    bool RunsHidden() const { return testAttribute(Qt::WA_DontShowOnScreen); }

protected:
    // Without a parent the dialog belongs to the innermost open dialog, or else to the main window.
    explicit DialogBase(Console& console, QWidget* parent = nullptr);

    // Runs once per DoModal, before the dialog shows.
    virtual void OnInitDialog() {}
    // Runs once per DoModal, when the dialog has gone and is no longer registered.
    virtual void OnEnded(DialogResult) {}
    virtual void OnOK() { EndDialog(DialogResult::Ok); }
    // Also Escape and the close box. An override that does not end the dialog keeps it open.
    virtual void OnCancel() { EndDialog(DialogResult::Cancel); }
    virtual void OnCloseRequest() { OnCancel(); }
    // Asked to close while busy: a dialog whose work can be given up at once gives it up and returns true.
    virtual bool BreakOff() { return false; }

    bool HasEnded() const { return m_result.has_value(); }
    void EndWithError(ErrorPair error);
    // With Ok when the request was done, with LinkFailed at `place` when the link has failed, else with Cancel.
    void EndAfter(const DataOutcome& outcome, std::uint16_t place);
    // A hidden dialog still keeps the user out of the other windows. It can be revealed while it runs.
    void SetRunsHidden(bool hidden);
    void SetCaption(TextId caption);
    // The page that F1 and the Help button open.
    void SetHelpId(int helpId) { m_helpId = helpId; }
    void ShowHelp();

    // Gives the dialog its layout, from top to bottom. The dialog takes the size of its content and cannot be resized.
    QBoxLayout* MakeFixedPage();

    struct ButtonSpec {
        TextId text = TextId::None; // None leaves the button out
        int control = 0;            // becomes the object name; 0 gives 1, 2 and 9 to OK, Cancel and Help
    };
    struct ButtonSpecs {
        ButtonSpec ok, cancel, help;
    };
    struct ButtonRow {
        QBoxLayout* layout = nullptr; // a stretch, then the buttons
        QPushButton* ok = nullptr;
        QPushButton* cancel = nullptr;
        QPushButton* help = nullptr;
    };
    // Appends the standard buttons to `page`, wired to OnOK, OnCancel and ShowHelp, with OK as the default.
    ButtonRow AddButtonRow(QBoxLayout& page, const ButtonSpecs& buttons);

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    Console& m_console;

private:
    void accept() final;
    void reject() final;
    // Null when it does not show.
    QWidget* Owner() const;
    void ShowOverOwner();

    DialogId m_id = DialogId::Automatic;
    int m_helpId = 0;
    std::optional<DialogResult> m_result;
    ErrorPair m_error;
    QEventLoop* m_loop = nullptr;
    bool m_busy = false;
    bool m_closeRequested = false;
};

} // namespace qvhr
