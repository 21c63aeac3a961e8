// Lets the installer choose the ROM file of an install, and refuses files that are not for the connected PBX.
#pragma once

#include "framework/DialogBase.h"
#include "tools/install/InstallHost.h"

class QLabel;
class QLineEdit;

namespace qvhr {

// Ends with Ok when the start of the install has been confirmed, and with LinkFailed when the PBX does not answer.
class CDlgInstallSelect : public DialogBase
{
public:
    CDlgInstallSelect(Console& console, SelectionMode mode);

    const RomFile& GetRom() const { return m_rom; }

private:
    struct Texts;

    static const Texts& TextsOf(SelectionMode mode);
    QLayout* MakeForm();

    void keyPressEvent(QKeyEvent* event) override;
    void OnInitDialog() override;
    void OnAnswerBootVersion();
    void EndLinkFailed(Status status);
    void SetWaiting(bool waiting);

    void OnSelectRomFile();
    bool IsVersionAcceptable(const QString& version);
    void ShowSelection(RomFile rom, const QString& path);
    void OnOK() override { OnStartInstall(); }
    void OnStartInstall();

    QString FormatCurrentVersion() const;
    QString FormatVersion(const QString& version) const;

    SelectionMode m_mode;
    const Texts& m_texts;
    RomFile m_rom;
    QLineEdit* m_path = nullptr;
    QPushButton* m_select = nullptr;
    QLabel* m_currentVersion = nullptr;
    QLabel* m_newVersion = nullptr;
    ButtonRow m_buttons;
};

} // namespace qvhr
