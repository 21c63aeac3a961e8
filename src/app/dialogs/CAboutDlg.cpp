#include "app/dialogs/CAboutDlg.h"

#include "app/frame/ModelNames.h"
#include "base/Settings.h"
#include "base/Version.h"
#include "controls/Icons.h"
#include "controls/MakeControl.h"
#include "framework/CScreenRegistry.h"
#include "framework/Console.h"
#include "platform/Keyboard.h"
#include "texts/Shell.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>

#include <utility>

namespace qvhr {
namespace {

enum ControlId { VersionLine = 1015, ModelLine = 1016, TitleLine = 1017, BottomLine = 1288 };

constexpr int IconSide = 48;
constexpr int Spacing = 16;

struct Keyword {
    TextSetting word;
    HiddenDialog dialog;
    bool installsSoftware = false;
};

constexpr Keyword Keywords[] = {
    {setting::KeywordModelSetting, HiddenDialog::ModelSetting},
    {setting::KeywordSoftwareInstall, HiddenDialog::BootProgramInstall, true},
    {setting::KeywordInstallRecovery, HiddenDialog::InstallRecovery, true},
    {setting::KeywordTraceData, HiddenDialog::TraceData},
    {setting::KeywordMemory, HiddenDialog::Memory},
    {setting::KeywordAdditionalInformation, HiddenDialog::AdditionalInformation},
    {setting::KeywordHiddenProgramming, HiddenDialog::HiddenProgramming},
    {setting::KeywordPbxInformation, HiddenDialog::PbxInformation},
};

QLabel* AddLine(QBoxLayout& lines, ControlId id, const QString& text)
{
    QLabel* line = MakeLabel(id, text);
    lines.addWidget(line);
    return line;
}

bool IsCapital(const QKeyEvent& event)
{
    return event.modifiers().testFlag(Qt::ShiftModifier) != IsCapsLockOn(event.nativeModifiers());
}

} // namespace

CAboutDlg::CAboutDlg(Console& console) : DialogBase(console)
{
    SetDialogId(DialogId::Command);
    SetCaption(text::AboutCaption);

    auto* lines = new QVBoxLayout;
    lines->setSpacing(Spacing / 2);
    QLabel* title = AddLine(*lines, TitleLine, console.GetText(text::AboutTitle));
    MakeBold(*title);
    AddLine(*lines, VersionLine, console.GetText(text::AboutVersion) + ' ' + ProgramVersion);
    AddLine(*lines, ModelLine,
            console.GetText(text::AboutModel) + ' ' + console.GetText(AboutBoxModelName(console.GetModel())));
    AddLine(*lines, BottomLine, console.GetText(text::AboutBottomLine));

    auto* picture = new QLabel;
    picture->setPixmap(Icon("application").pixmap(IconSide));
    auto* content = new QHBoxLayout;
    content->setSpacing(Spacing);
    content->addWidget(picture, 0, Qt::AlignTop);
    content->addLayout(lines);

    QBoxLayout* page = MakeFixedPage();
    page->addLayout(content);
    AddButtonRow(*page, {.ok = {text::AboutOk}});
}

void CAboutDlg::keyPressEvent(QKeyEvent* event)
{
    if (TakesKeywords() && m_console.Registry().ListScreens().empty() && IsCapital(*event) &&
        event->modifiers().testFlags(Qt::ControlModifier | Qt::AltModifier)) {
        if (event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z)
            m_typed += QChar(event->key());
        else
            m_typed.clear();
    }
    DialogBase::keyPressEvent(event);
}

void CAboutDlg::keyReleaseEvent(QKeyEvent* event)
{
    // Together with Shift, most keyboard layouts report Alt as Meta.
    const int key = event->key();
    if (TakesKeywords() && (key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta) && !m_typed.isEmpty())
        OpenDialogOf(std::exchange(m_typed, {}));
    DialogBase::keyReleaseEvent(event);
}

bool CAboutDlg::TakesKeywords() const
{
    return m_console.IsInstaller() && m_console.IsConnected();
}

void CAboutDlg::OpenDialogOf(const QString& keyword)
{
    const bool byModem = m_console.GetConnectionMode() == ConnectionMode::Modem;
    for (const Keyword& candidate : Keywords) {
        if (ReadSetting(candidate.word) == keyword && !(candidate.installsSoftware && byModem)) {
            emit KeywordEntered(candidate.dialog);
            return;
        }
    }
}

} // namespace qvhr
