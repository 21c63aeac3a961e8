#include "tests/framework/support/DialogScript.h"

#include "framework/CScreenRegistry.h"
#include "framework/Console.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>

namespace qvhr::test {

namespace {

using namespace std::chrono_literals;

// Only ends a test that has failed, so it is generous.
constexpr auto LongestDialog = 90s;

QString CodeOf(const CDlgMessageDialog& message)
{
    return message.GetCode() ? message.GetCode()->ToString() : QString();
}

std::string Describe(QDialog& dialog)
{
    if (const auto* message = qobject_cast<CDlgMessageDialog*>(&dialog))
        return "the message \"" + message->GetMessageText().toStdString() + '"';
    return std::string(typeid(dialog).name()) + " \"" + dialog.windowTitle().toStdString() + '"';
}

void ForceEnd(QDialog& dialog)
{
    if (auto* own = qobject_cast<DialogBase*>(&dialog))
        own->EndDialog(DialogResult::Cancel);
    else
        dialog.reject();
}

} // namespace

void ChooseFile(QFileDialog& dialog, const QString& path)
{
    if (path.isEmpty())
        return dialog.reject();
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // A proposed file that exists is selected, and would win over the typed name.
    dialog.findChild<QListView*>("listView")->clearSelection();
    dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
    // QFileDialog::accept would complain of a missing file in a box that no script sees.
    dialog.QDialog::accept();
}

DialogScript::~DialogScript()
{
    for (const Expectation& step : m_steps)
        ADD_FAILURE() << "Expected, but never shown: " << qPrintable(step.name);
}

void DialogScript::ExpectMessage(const QString& code, DialogResult answer)
{
    ExpectMessageThat(
        "message " + code, [code](CDlgMessageDialog& message) { return CodeOf(message) == code; }, answer);
}

void DialogScript::ExpectMessage(TextId text, DialogResult answer)
{
    const auto matches = [this, text](CDlgMessageDialog& message) {
        return message.GetMessageText().startsWith(m_watched->GetText(text));
    };
    ExpectMessageThat("message with text " + QString::number(static_cast<int>(text)), matches, answer);
}

void DialogScript::ExpectMessage(TextId text, const QString& code)
{
    const auto matches = [this, text, code](CDlgMessageDialog& message) {
        return message.GetMessageText().startsWith(m_watched->GetText(text)) && CodeOf(message) == code;
    };
    ExpectMessageThat("message " + code + " with text " + QString::number(static_cast<int>(text)), matches,
                      DialogResult::Ok);
}

void DialogScript::AnswerMessage(DialogResult answer)
{
    ExpectMessageThat(
        "a message", [](CDlgMessageDialog&) { return true; }, answer);
}

void DialogScript::AnswerFileDialog(const QString& path)
{
    ExpectDialog<QFileDialog>([path](QFileDialog& dialog) { ChooseFile(dialog, path); });
}

void DialogScript::ExpectAnyDialog(std::function<void(QDialog&)> drive)
{
    Expect(
        "any dialog", [this](QDialog& dialog) { return !EndsByItself(dialog); }, std::move(drive));
}

QStringList DialogScript::ShownCodes() const
{
    QStringList codes;
    for (const ShownMessage& message : m_messages) {
        if (!message.code.isEmpty())
            codes << message.code;
    }
    return codes;
}

void DialogScript::WatchDialogsOf(Console& console)
{
    m_watched = &console;
    QObject::connect(&console.Registry(), &CScreenRegistry::DialogOpened, [this](QDialog* dialog) {
        QTimer::singleShot(LongestDialog, dialog, [dialog] {
            if (dialog->isVisible()) {
                ADD_FAILURE() << "Never ended: " << Describe(*dialog);
                ForceEnd(*dialog);
            }
        });
        // A dialog can run others during its own start, and can end without having been shown.
        auto* untilShown = new QTimer(dialog);
        QObject::connect(untilShown, &QTimer::timeout, dialog, [this, dialog, untilShown] {
            const auto open = m_watched->Registry().ListDialogs();
            const bool running = std::find(open.begin(), open.end(), dialog) != open.end();
            if (running && !dialog->isVisible())
                return;
            untilShown->stop();
            if (running)
                Play(*dialog);
        });
        untilShown->start(0);
    });
}

void DialogScript::Expect(const QString& name, Match matches, Drive drive)
{
    m_steps.push_back({name, std::move(matches), std::move(drive)});
}

void DialogScript::ExpectMessageThat(const QString& name, std::function<bool(CDlgMessageDialog&)> matches,
                                     DialogResult answer)
{
    Expect(
        name,
        [matches](QDialog& dialog) {
            auto* message = qobject_cast<CDlgMessageDialog*>(&dialog);
            return message && matches(*message);
        },
        [answer](QDialog& dialog) { static_cast<CDlgMessageDialog&>(dialog).EndDialog(answer); });
}

bool DialogScript::EndsByItself(QDialog& dialog) const
{
    return dialog.testAttribute(Qt::WA_DontShowOnScreen) ||
           std::ranges::any_of(m_selfEnding, [&](const Match& matches) { return matches(dialog); });
}

void DialogScript::Play(QDialog& dialog)
{
    if (const auto* message = qobject_cast<CDlgMessageDialog*>(&dialog)) {
        m_messages.push_back({CodeOf(*message), message->GetMessageText(), message->windowTitle(), message->GetIcon(),
                              message->GetButtons()});
        if (m_whileAMessageShows)
            m_whileAMessageShows();
    }
    if (!m_steps.empty() && m_steps.front().matches(dialog)) {
        const Drive drive = std::move(m_steps.front().drive);
        m_steps.pop_front();
        drive(dialog);
        if (testing::Test::HasFatalFailure())
            ForceEnd(dialog);
        return;
    }
    if (EndsByItself(dialog))
        return;
    ADD_FAILURE() << "Unexpected: " << Describe(dialog) << "; the script waits for "
                  << (m_steps.empty() ? "nothing" : m_steps.front().name.toStdString());
    ForceEnd(dialog);
}

} // namespace qvhr::test
