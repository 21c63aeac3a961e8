#include "tools/install/CDlgInstallSelect.h"

#include "base/Version.h"
#include "comm/CClsCommunication.h"
#include "data/PbxIdentity.h"
#include "framework/FileDialogs.h"
#include "framework/Messages.h"
#include "framework/UserSettings.h"
#include "texts/Common.h"
#include "texts/Install.h"
#include "texts/Shell.h"
#include "tools/LinkActions.h"
#include "tools/install/InstallNote.h"

#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace qvhr {

namespace {

enum ControlId {
    RomPath = 1082,
    CurrentVersion = 1083,
    NewVersion = 1084,
    Introduction = 1172,
    RomPathLabel = 1173,
    CurrentVersionLabel = 1174,
    NewVersionLabel = 1175,
    ConversionNote = 1176,
    SelectButton = 1177,
    InstallFirstNote = 1178,
    StartButton = 1179,
    Caution = 1181,
};
constexpr int HelpPage = 4202;

constexpr std::uint16_t BootVersionRefusedPlace = 0x3301;
constexpr std::uint16_t BootVersionFailedPlace = 0x3302;
constexpr MessageCode NotOpenedCode{0x01013303};
constexpr MessageCode TooShortCode{0x01023304};
constexpr MessageCode NotForPbxCode{0x012F3305};

// By the area index of the PBX.
constexpr TextId AreaNames[] = {
    text::InstallArea0,  text::InstallArea1,  text::InstallArea2,  text::InstallArea3,  text::InstallArea4,
    text::InstallArea5,  text::InstallArea6,  text::InstallArea7,  text::InstallArea8,  text::InstallArea9,
    text::InstallArea10, text::InstallArea11, text::InstallArea12, text::InstallArea13, text::InstallArea14,
    text::InstallArea15, text::InstallArea16, text::InstallArea17, text::InstallArea18, text::InstallArea19,
    text::InstallArea20, text::InstallArea21, text::InstallArea22, text::InstallArea23, text::InstallArea24,
    text::InstallArea25, text::InstallArea26,
};

} // namespace

struct CDlgInstallSelect::Texts {
    TextId caption, introduction, romFile, currentVersion, newVersion, modelName;
    TextId select, cancel, start, help, filter;
    FormatId<'s'> notForPbx;
    TextId tooNew, tooNewEnd, askStart, askStartEnd;
};

const CDlgInstallSelect::Texts& CDlgInstallSelect::TextsOf(SelectionMode mode)
{
    using namespace text;
    static constexpr Texts Software{
        .caption = InstallCaption,
        .introduction = InstallIntroduction,
        .romFile = InstallRomFile,
        .currentVersion = InstallCurrentVersion,
        .newVersion = InstallNewVersion,
        .modelName = InstallModelName,
        .select = InstallSelect,
        .cancel = InstallCancel,
        .start = InstallStart,
        .help = InstallHelp,
        .filter = RomFilter,
        .notForPbx = RomNotForPbx,
        .tooNew = RomTooNew,
        .tooNewEnd = RomTooNewEnd,
        .askStart = AskStartInstall,
        .askStartEnd = AskStartInstallEnd,
    };
    static constexpr Texts BootProgram{
        .caption = BootCaption,
        .introduction = BootIntroduction,
        .romFile = BootRomFile,
        .currentVersion = BootCurrentVersion,
        .newVersion = BootNewVersion,
        .modelName = BootModelName,
        .select = BootSelect,
        .cancel = BootCancel,
        .start = BootStart,
        .help = BootHelp,
        .filter = BootRomFilter,
        .notForPbx = BootRomNotForPbx,
        .tooNew = BootRomTooNew,
        .tooNewEnd = BootRomTooNewEnd,
        .askStart = AskStartBootUpdate,
        .askStartEnd = AskStartBootUpdateEnd,
    };
    return mode == SelectionMode::BootProgram ? BootProgram : Software;
}

CDlgInstallSelect::CDlgInstallSelect(Console& console, SelectionMode mode)
    : DialogBase(console), m_mode(mode), m_texts(TextsOf(mode))
{
    SetCaption(m_texts.caption);
    SetHelpId(HelpPage);
    QBoxLayout* page = MakeFixedPage();
    page->setSpacing(10);
    const auto addNote = [&](ControlId id, TextId text) { page->addWidget(MakeInstallNote(console, id, text)); };

    const bool downloadOnly = mode == SelectionMode::DownloadOnly;
    addNote(Introduction, downloadOnly ? text::RecoveryIntroduction : m_texts.introduction);
    if (downloadOnly)
        addNote(InstallFirstNote, text::RecoveryInstallFirst);
    page->addLayout(MakeForm());
    if (mode != SelectionMode::BootProgram)
        addNote(ConversionNote, text::InstallConversionNote);
    if (downloadOnly)
        addNote(Caution, text::RecoveryCaution);

    m_buttons = AddButtonRow(*page, {{m_texts.start, StartButton}, {m_texts.cancel}, {m_texts.help}});
    m_buttons.ok->setEnabled(false);
    m_buttons.cancel->setDefault(true);
    m_buttons.cancel->setFocus();
}

QLayout* CDlgInstallSelect::MakeForm()
{
    auto* chooser = new QWidget(this);
    m_path = MakeControl<QLineEdit>(RomPath, chooser);
    m_path->setReadOnly(true);
    m_path->setFocusPolicy(Qt::ClickFocus);
    m_select = MakeControl<QPushButton>(SelectButton, m_console.GetText(m_texts.select), chooser);
    connect(m_select, &QPushButton::clicked, this, &CDlgInstallSelect::OnSelectRomFile);
    auto* row = new QHBoxLayout(chooser);
    row->setContentsMargins({});
    row->addWidget(m_path, 1);
    row->addWidget(m_select);

    auto* form = new QFormLayout;
    AddRow(*form, RomPathLabel, m_console.GetText(m_texts.romFile), chooser);
    if (m_mode != SelectionMode::DownloadOnly) {
        const QString version = m_mode == SelectionMode::Install ? FormatCurrentVersion() : QString();
        m_currentVersion = MakeValueLabel(CurrentVersion, version, this);
        AddRow(*form, CurrentVersionLabel, m_console.GetText(m_texts.currentVersion), m_currentVersion);
    }
    m_newVersion = MakeValueLabel(NewVersion, {}, this);
    AddRow(*form, NewVersionLabel, m_console.GetText(m_texts.newVersion), m_newVersion);
    return form;
}

// F1 is for the software install, which the help page is about.
void CDlgInstallSelect::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_F1 || m_mode != SelectionMode::BootProgram)
        DialogBase::keyPressEvent(event);
}

void CDlgInstallSelect::OnInitDialog()
{
    if (m_mode == SelectionMode::DownloadOnly)
        return;
    // A software install has no use for the version, but learns that the PBX answers.
    CClsCommunication& comm = m_console.Comm();
    if (comm.DemandBootVersion({this, [this](const CommResult&) { OnAnswerBootVersion(); }}))
        return SetWaiting(true);
    comm.CommWinHandleClear();
    EndLinkFailed(Status::Failed);
}

void CDlgInstallSelect::OnAnswerBootVersion()
{
    SetWaiting(false);
    m_console.Comm().CommWinHandleClear();
    const VersionAnswer answer = m_console.Comm().AnswerBootVersion();
    const bool bootProgram = m_mode == SelectionMode::BootProgram;
    if (answer.status == Status::BootVersionRefused) {
        ShowWarning(m_console, text::BootVersionRefused,
                    MessageCode::FromStatus(answer.status, BootVersionRefusedPlace));
        if (!bootProgram)
            EndDialog(DialogResult::Cancel);
    } else if (!answer.ok) {
        EndLinkFailed(answer.status);
    } else if (bootProgram) {
        m_currentVersion->setText(FormatVersion(m_console.ToUnicode(answer.version.firmwareVersion)));
    }
}

void CDlgInstallSelect::EndLinkFailed(Status status)
{
    // The install ends with the link, and the frame says so while the user reads why.
    DropLink(m_console, false);
    ShowError(m_console, text::CommunicationError, MessageCode::FromStatus(status, BootVersionFailedPlace));
    EndWithError({.status = ToNumber(status), .place = BootVersionFailedPlace});
}

void CDlgInstallSelect::SetWaiting(bool waiting)
{
    SetBusy(waiting);
    for (QPushButton* button : {m_select, m_buttons.cancel, m_buttons.help})
        button->setEnabled(!waiting);
    if (!waiting)
        m_buttons.cancel->setFocus();
}

void CDlgInstallSelect::OnSelectRomFile()
{
    m_select->setFocus();
    const QFileInfo last(m_console.User().GetROMPathName());
    const auto path = AskFileToOpen(m_console, {.caption = m_console.GetText(text::ChooseRomCaption),
                                                .filter = m_console.GetText(m_texts.filter),
                                                .suffix = "s",
                                                .folder = last.isDir() ? last.filePath() : last.path(),
                                                .fileName = last.isFile() ? last.fileName() : QString()});
    if (!path)
        return;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        return ShowWarning(m_console, text::FileOpenFailed, NotOpenedCode);

    const PbxIdentity& pbx = m_console.Identity();
    const InstallKind kind = m_mode == SelectionMode::BootProgram ? InstallKind::BootProgram : InstallKind::Software;
    auto content = ReadRomFile(file, {.pbxKind = pbx.GetKind(), .area = pbx.GetModelIndex(), .kind = kind});
    if (const auto* fault = std::get_if<RomFault>(&content)) {
        if (*fault == RomFault::NotForTarget)
            ShowWarning(m_console, m_console.Format(m_texts.notForPbx, RomModelText(pbx.GetKind())), NotForPbxCode);
        else
            ShowWarning(m_console, text::FileAccessFailed, TooShortCode);
        // Like a file that cannot be opened, one without a header leaves the earlier choice standing.
        if (*fault != RomFault::HeaderTooShort)
            ShowSelection({}, {});
    } else if (RomFile& rom = std::get<RomFile>(content); IsVersionAcceptable(rom.version)) {
        m_console.User().SetROMPathName(*path);
        ShowSelection(std::move(rom), *path);
    } else {
        ShowSelection({}, {});
    }
}

bool CDlgInstallSelect::IsVersionAcceptable(const QString& version)
{
    if (!IsRomSupported(version, ProgramVersion)) {
        ShowMessage(m_console,
                    {.text = m_console.GetTextRange(m_texts.tooNew, m_texts.tooNewEnd), .icon = MessageIcon::Stop});
        return false;
    }
    return m_mode != SelectionMode::Install || IsRomNotOlder(version, m_console.Identity().GetTextB()) ||
           AskYesNoWarily(m_console, m_console.GetTextRange(text::AskOlderRom, text::AskOlderRomEnd));
}

void CDlgInstallSelect::ShowSelection(RomFile rom, const QString& path)
{
    m_rom = std::move(rom);
    m_path->setText(path);
    m_newVersion->setText(FormatVersion(m_rom.version));
    m_buttons.ok->setEnabled(!m_rom.image.isEmpty());
}

void CDlgInstallSelect::OnStartInstall()
{
    if (AskYesNoWarily(m_console, m_console.GetTextRange(m_texts.askStart, m_texts.askStartEnd)))
        EndDialog(DialogResult::Ok);
}

QString CDlgInstallSelect::FormatCurrentVersion() const
{
    const PbxIdentity& pbx = m_console.Identity();
    if (pbx.GetTextB().isEmpty())
        return {};
    const int area = pbx.GetModelIndex();
    const QString areaName = area < std::ssize(AreaNames) ? m_console.GetText(AreaNames[area]) : QString();
    return QString("%1(%2) %3").arg(FormatVersion(pbx.GetTextB()), pbx.GetTextA(), areaName);
}

QString CDlgInstallSelect::FormatVersion(const QString& version) const
{
    return version.isEmpty() ? QString() : m_console.GetText(m_texts.modelName) + ' ' + version;
}

} // namespace qvhr
