// Plays the user's side of modal dialogs. The expected dialogs are listed beforehand, in the order in which they
// open; one that nobody expected fails the test and is cancelled, so a test never hangs in a dialog.
#pragma once

#include "framework/CDlgMessageDialog.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <typeinfo>
#include <vector>

class QFileDialog;

namespace qvhr::test {

// Ends a running file dialog with this file. An empty path cancels it.
void ChooseFile(QFileDialog& dialog, const QString& path);

struct ShownMessage {
    QString code; // eight hexadecimal digits, empty for a message without a code
    QString text; // with the line of the code
    QString title;
    MessageIcon icon;
    MessageButtons buttons;
};

class DialogScript
{
public:
    // Fails the test when an expected dialog has not come.
    ~DialogScript();

    // The next dialog is a message with this code ("01213501").
    void ExpectMessage(const QString& code, DialogResult answer = DialogResult::Ok);
    // The next dialog is a message that begins with this text.
    void ExpectMessage(TextId text, DialogResult answer = DialogResult::Ok);
    // The next dialog is a message with this text and code.
    void ExpectMessage(TextId text, const QString& code);
    // The next dialog is any message.
    void AnswerMessage(DialogResult answer = DialogResult::Ok);
    // The next dialog asks for a file. An empty path cancels it.
    void AnswerFileDialog(const QString& path);

    // The next dialog is a `Dialog`, which `drive` works once it shows. The dialogs that `drive` causes come after it.
    template <class Dialog>
    void ExpectDialog(std::function<void(Dialog&)> drive)
    {
        Expect(typeid(Dialog).name(), IsA<Dialog>, [drive](QDialog& dialog) { drive(dynamic_cast<Dialog&>(dialog)); });
    }

    // The same for whichever dialog next waits for the user.
    void ExpectAnyDialog(std::function<void(QDialog&)> drive);

    // Runs while each message shows, before it is answered.
    void WhileAMessageShows(std::function<void()> check) { m_whileAMessageShows = std::move(check); }

    // Dialogs of this class may come at any time and end by themselves, as hidden ones always may.
    template <class Dialog>
    void LetRun()
    {
        m_selfEnding.push_back(IsA<Dialog>);
    }

    const std::vector<ShownMessage>& ShownMessages() const { return m_messages; }
    // The codes of the messages so far.
    QStringList ShownCodes() const;
    bool AllDialogsCame() const { return m_steps.empty(); }

protected:
    void WatchDialogsOf(Console& console);

private:
    using Match = std::function<bool(QDialog&)>;
    using Drive = std::function<void(QDialog&)>;
    struct Expectation {
        QString name;
        Match matches;
        Drive drive;
    };

    template <class Dialog>
    static bool IsA(QDialog& dialog)
    {
        return dynamic_cast<Dialog*>(&dialog) != nullptr;
    }

    void Expect(const QString& name, Match matches, Drive drive);
    void ExpectMessageThat(const QString& name, std::function<bool(CDlgMessageDialog&)> matches, DialogResult answer);
    bool EndsByItself(QDialog& dialog) const;
    void Play(QDialog& dialog);

    Console* m_watched = nullptr;
    std::deque<Expectation> m_steps;
    std::vector<Match> m_selfEnding;
    std::vector<ShownMessage> m_messages;
    std::function<void()> m_whileAMessageShows;
};

} // namespace qvhr::test
