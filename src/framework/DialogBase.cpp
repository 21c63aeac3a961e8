#include "framework/DialogBase.h"

#include "controls/MakeControl.h"
#include "framework/CScreenRegistry.h"
#include "framework/Console.h"
#include "framework/DataRequest.h"
#include "framework/FormUtilities.h"
#include "framework/HelpLauncher.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QEventLoop>
#include <QPushButton>
#include <QWindow>

#include <utility>

namespace qvhr {

namespace {

constexpr int OkControl = 1;
constexpr int CancelControl = 2;
constexpr int HelpControl = 9;

bool IsUserInput(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

void MakeRoomForCaption(const QDialog& dialog)
{
    if (auto* page = qobject_cast<QVBoxLayout*>(dialog.layout()))
        page->addStrut(CaptionWidth(dialog));
}

} // namespace

int CaptionWidth(const QWidget& window)
{
    constexpr int IconAndButtons = 90;
    return window.fontMetrics().horizontalAdvance(window.windowTitle()) * 4 / 3 + IconAndButtons;
}

DialogBase::DialogBase(Console& console, QWidget* parent) : QDialog(parent), m_console(console)
{
    setModal(true);
    // The application ends when its main window closes, never with a dialog.
    setAttribute(Qt::WA_QuitOnClose, false);
}

DialogBase::~DialogBase()
{
    m_closeRequested = false;
    SetBusy(false);
}

DialogResult DialogBase::DoModal()
{
    m_result.reset();
    m_closeRequested = false;
    CScreenRegistry& registry = m_console.Registry();
    registry.RegisterDialog(m_id, *this);
    OnInitDialog();
    if (!m_result) {
        MakeRoomForCaption(*this);
        // QDialog::exec would end as soon as the dialog is hidden.
        QEventLoop loop;
        m_loop = &loop;
        ShowOverOwner();
        if (!m_result)
            loop.exec(QEventLoop::DialogExec);
        m_loop = nullptr;
    }
    // The loop also ends, without a result, when the application quits.
    const DialogResult result = m_result.value_or(DialogResult::Cancel);
    m_result = result;
    SetBusy(false);
    const bool hadKeyboard = isVisible() && !RunsHidden() && QApplication::applicationState() == Qt::ApplicationActive;
    hide();
    registry.UnregisterDialog(*this);
    // When a message and the dialog under it close together, some window managers leave no window active. And a
    // dialog that runs hidden leaves the console the keyboard, but no window of its own to take the keys.
    const bool keysLost =
        QApplication::applicationState() == Qt::ApplicationActive && QApplication::activeWindow() == nullptr;
    if (QWidget* owner = Owner(); owner && (hadKeyboard || keysLost))
        owner->activateWindow();
    OnEnded(result);
    return result;
}

void DialogBase::EndDialog(DialogResult result)
{
    if (m_result)
        return;
    m_result = result;
    if (m_loop)
        m_loop->quit();
}

void DialogBase::EndWithError(ErrorPair error)
{
    m_error = error;
    EndDialog(DialogResult::LinkFailed);
}

void DialogBase::EndAfter(const DataOutcome& outcome, std::uint16_t place)
{
    if (outcome.result == DataResult::LinkFailure)
        EndWithError(outcome.Error(place));
    else
        EndDialog(outcome.result == DataResult::Done ? DialogResult::Ok : DialogResult::Cancel);
}

void DialogBase::RequestClose()
{
    if (m_busy && BreakOff())
        SetBusy(false);
    m_closeRequested = m_busy;
    if (!m_busy && !m_result)
        OnCloseRequest();
}

void DialogBase::SetBusy(bool busy)
{
    if (std::exchange(m_busy, busy) == busy)
        return;
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        qApp->installEventFilter(this);
        return;
    }
    QApplication::restoreOverrideCursor();
    qApp->removeEventFilter(this);
    if (m_closeRequested)
        QMetaObject::invokeMethod(this, &DialogBase::RequestClose, Qt::QueuedConnection);
}

void DialogBase::SetRunsHidden(bool hidden)
{
    if (hidden == RunsHidden())
        return;
    const bool running = isVisible();
    if (running)
        hide();
    setAttribute(Qt::WA_DontShowOnScreen, hidden);
    if (running)
        ShowOverOwner();
}

void DialogBase::SetCaption(TextId caption)
{
    setWindowTitle(m_console.GetText(caption));
}

void DialogBase::ShowHelp()
{
    if (m_helpId != 0)
        m_console.Help().ShowHelpPage(m_helpId);
}

QBoxLayout* DialogBase::MakeFixedPage()
{
    auto* page = new QVBoxLayout(this);
    page->setSizeConstraint(QLayout::SetFixedSize);
    return page;
}

DialogBase::ButtonRow DialogBase::AddButtonRow(QBoxLayout& page, const ButtonSpecs& buttons)
{
    ButtonRow row{.layout = new QHBoxLayout};
    row.layout->addStretch();
    const auto add = [&](ButtonSpec spec, int standardControl, void (DialogBase::*action)()) -> QPushButton* {
        if (spec.text == TextId::None)
            return nullptr;
        auto* button = MakeControl<QPushButton>(spec.control != 0 ? spec.control : standardControl,
                                                m_console.GetText(spec.text), this);
        connect(button, &QPushButton::clicked, this, action);
        row.layout->addWidget(button);
        return button;
    };
    row.ok = add(buttons.ok, OkControl, &DialogBase::accept);
    row.cancel = add(buttons.cancel, CancelControl, &DialogBase::reject);
    row.help = add(buttons.help, HelpControl, &DialogBase::ShowHelp);
    if (row.ok)
        row.ok->setDefault(true);
    constexpr int GapAboveButtons = 6;
    page.addSpacing(GapAboveButtons);
    page.addLayout(row.layout);
    return row;
}

void DialogBase::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1)
        ShowHelp();
    else
        QDialog::keyPressEvent(event);
}

void DialogBase::closeEvent(QCloseEvent* event)
{
    event->ignore();
    reject();
}

bool DialogBase::eventFilter(QObject* watched, QEvent* event)
{
    if (m_busy && IsUserInput(*event) && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this)
        return true;
    return QDialog::eventFilter(watched, event);
}

void DialogBase::accept()
{
    if (!m_busy)
        OnOK();
}

void DialogBase::reject()
{
    if (!m_busy)
        OnCancel();
}

QWidget* DialogBase::Owner() const
{
    QWidget* owner = parentWidget() ? parentWidget()->window() : m_console.GetOwnerWindow();
    return owner && owner->isVisible() ? owner : nullptr;
}

void DialogBase::ShowOverOwner()
{
    if (QWidget* owner = Owner()) {
        if (!testAttribute(Qt::WA_Resized))
            adjustSize();
        CentreOver(*this, *owner);
        create();
        windowHandle()->setTransientParent(owner->windowHandle());
    }
    show();
}

} // namespace qvhr
