#include "framework/CScreenRegistry.h"

#include "framework/DialogBase.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <utility>

namespace qvhr {

namespace {

bool WorksOffline(DialogId id)
{
    return id == DialogId::Preferences || id == DialogId::ConnectSetup || id == DialogId::ProfileEditor;
}

} // namespace

void CScreenRegistry::RegisterScreen(ScreenNumber number, CViewFormBase* view)
{
    m_screens.emplace(number, view);
}

bool CScreenRegistry::UnregisterScreen(ScreenNumber number)
{
    return m_screens.erase(number) > 0;
}

CViewFormBase* CScreenRegistry::FindScreen(ScreenNumber number) const
{
    const auto found = m_screens.find(number);
    return found == m_screens.end() ? nullptr : found->second;
}

void CScreenRegistry::RegisterDialog(DialogId id, QDialog& dialog)
{
    m_dialogs.push_back({.id = id, .dialog = &dialog});
    emit DialogOpened(&dialog);
}

void CScreenRegistry::UnregisterDialog(const QDialog& dialog)
{
    std::erase_if(m_dialogs, [&](const OpenDialog& open) { return open.dialog == &dialog; });
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_dialogs.empty())
                emit LastDialogClosed();
            else
                CancelInnermost();
        },
        Qt::QueuedConnection);
}

std::vector<QDialog*> CScreenRegistry::ListDialogs() const
{
    std::vector<QDialog*> dialogs;
    for (const OpenDialog& open : m_dialogs)
        dialogs.push_back(open.dialog);
    return dialogs;
}

bool CScreenRegistry::RunRegistered(QDialog& dialog, DialogId id)
{
    RegisterDialog(id, dialog);
    const int result = dialog.exec();
    UnregisterDialog(dialog);
    return result == QDialog::Accepted;
}

void CScreenRegistry::CancelOpenDialogs(CancelMode mode)
{
    bool insideWorkflow = false;
    for (OpenDialog& open : m_dialogs) {
        open.toBeCancelled |= mode == CancelMode::All || insideWorkflow || !WorksOffline(open.id);
        insideWorkflow |= open.id == DialogId::Workflow;
    }
    CancelInnermost();
}

bool CScreenRegistry::IsToBeCancelled(const QDialog& dialog) const
{
    const auto open = std::ranges::find(m_dialogs, &dialog, &OpenDialog::dialog);
    return open != m_dialogs.end() && open->toBeCancelled;
}

void CScreenRegistry::CancelInnermost()
{
    if (m_dialogs.empty() || !std::exchange(m_dialogs.back().toBeCancelled, false))
        return;
    QDialog* dialog = m_dialogs.back().dialog;
    // A question that the dialog asks by itself, such as whether to replace a file, would outlive it.
    const QList<QDialog*> questions = dialog->findChildren<QDialog*>();
    for (auto inner = questions.rbegin(); inner != questions.rend(); ++inner) {
        if ((*inner)->isVisible())
            (*inner)->reject();
    }
    if (auto* own = qobject_cast<DialogBase*>(dialog))
        own->RequestClose();
    else
        dialog->reject();
}

int CScreenRegistry::ScaleLength(int length) const
{
    constexpr double StandardResolution = 96;
    const int resolution = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchX());
    return static_cast<int>(length * std::sqrt(resolution / StandardResolution));
}

} // namespace qvhr
