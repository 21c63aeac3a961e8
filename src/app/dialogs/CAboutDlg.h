// The About box. For a connected installer it is also the door to the hidden maintenance dialogs: a keyword is typed
// in capitals while Ctrl and Alt are held.
#pragma once

#include "app/frame/HiddenDialog.h"
#include "framework/DialogBase.h"

namespace qvhr {

class CAboutDlg : public DialogBase
{
    Q_OBJECT

public:
    explicit CAboutDlg(Console& console);

signals:
    void KeywordEntered(qvhr::HiddenDialog dialog);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    bool TakesKeywords() const;
    void OpenDialogOf(const QString& keyword);

    QString m_typed;
};

} // namespace qvhr
