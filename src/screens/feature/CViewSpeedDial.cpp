#include "screens/feature/CViewSpeedDial.h"

#include "base/CFileAccess.h"
#include "base/Settings.h"
#include "data/Items.h"
#include "framework/Console.h"
#include "framework/FileDialogs.h"
#include "framework/Messages.h"
#include "platform/Folders.h"
#include "screens/feature/CDlgSpeedError.h"
#include "screens/feature/SpeedDialCsv.h"
#include "screens/feature/SpeedDialRule.h"
#include "texts/Common.h"
#include "texts/SpeedDial.h"

#include <QLocale>

namespace qvhr {

namespace {

enum ControlId { FirstGrid = 100, ImportButton = 1009, ExportButton = 1010, TabControl = 1062 };

constexpr int EntriesPerPage = 20;

QString GetSpeedDialFolder()
{
    const QString folder = ReadSetting(setting::SpeedDialPathName).value_or(QString());
    return folder.isEmpty() ? DocumentsFolder() : folder;
}

void SaveSpeedDialFolder(const QString& filePath)
{
    WriteSetting(setting::SpeedDialPathName, filePath.left(filePath.lastIndexOf('/') + 1));
}

FileQuestion CsvFileQuestion(const Console& console)
{
    return {.filter = console.GetText(text::SpeedDialFileFilter), .suffix = "csv", .folder = GetSpeedDialFolder()};
}

void AddEntries(FormSection& section, int page)
{
    const int first = page * EntriesPerPage;
    section.Grid({.control = FirstGrid + page, .rows = EntriesPerPage, .layoutKey = page + 1, .copy = RowCopy::Shared})
        .Labels({.heading = text::SpeedDialEntry, .width = 40, .alignment = Qt::AlignRight},
                [first](int row) { return QString::asprintf("%02d", first + row); })
        .Column({.heading = text::SpeedDialName, .width = 200, .hint = 101, .alignment = Qt::AlignLeft},
                [first](int row) { return Text(PlaceOf(item::SpeedDialNames, first + row)); })
        .Column({.heading = text::SpeedDialNumber, .width = 292, .hint = 102, .alignment = Qt::AlignLeft},
                [first](int row) { return Text(PlaceOf(item::SpeedDialNumbers, first + row), CharMask::DialString); });
}

} // namespace

CViewSpeedDial::CViewSpeedDial(Console& console)
    : CViewFormBase(console, ScreenNumber::SpeedDial,
                    {.items = {item::SpeedDialNumbers, item::SpeedDialNames},
                     .steps = {.read = 0x9251, .write = 0x9252},
                     .checks = Checks::OnCancel,
                     .pasteRefused = MessageCode{0x01209251}}),
      m_separator(ListSeparator(QLocale()))
{}

void CViewSpeedDial::Build(FormSection& form)
{
    FormSection& row = form.Row();
    FormTabs& tabs = row.Tabs(TabControl);
    for (int page = 0; page < text::SpeedDialPages.count; ++page)
        AddEntries(tabs.Page(text::SpeedDialPages[page]), page);

    FormSection& buttons = row.Column();
    buttons.Button({.control = ImportButton, .label = text::ImportSpeedDials}, [this] { Import(); });
    buttons.Button({.control = ExportButton, .label = text::ExportSpeedDials}, [this] { Export(); });
}

void CViewSpeedDial::Gather(ItemSet& outgoing) const
{
    NormaliseSpeedDials(outgoing);
}

std::optional<Objection> CViewSpeedDial::Check(const ItemSet& outgoing) const
{
    return CheckSpeedDials(outgoing);
}

void CViewSpeedDial::Import()
{
    std::optional<QString> path;
    RunModal([&] { path = AskFileToOpen(m_console, CsvFileQuestion(m_console)); });
    if (!path)
        return;
    CFileAccess file;
    FileResult result = file.OpenTextFile(*path);
    if (result != FileResult::Ok)
        return ShowFileError(text::FileOpenFailed, MessageCode::FromFileResult(result, 0x9231));
    SaveSpeedDialFolder(*path);

    SpeedDialImport entries(GetForm().Record(), m_console.GetModel(), m_separator);
    for (QByteArray line; (result = file.ReadLine(line)) == FileResult::Ok;)
        entries.TakeLine(line);
    GetForm().Show();

    if (result != FileResult::EndOfFile)
        ShowFileError(text::FileAccessFailed, MessageCode::FromFileResult(result, 0x9232));
    else if (!entries.Errors().empty())
        ShowImportErrors(entries.Errors());
}

void CViewSpeedDial::Export()
{
    std::optional<QString> path;
    RunModal([&] { path = AskFileToSave(m_console, CsvFileQuestion(m_console)); });
    if (!path)
        return;
    if (!CheckDiskSize(*path))
        return ShowFileError(text::DiskFull, MessageCode{0x01069243});
    CFileAccess file;
    if (const FileResult opened = file.OpenTextFile(*path, FileMode::Replace); opened != FileResult::Ok)
        return ShowFileError(CreateFailureText(opened), MessageCode::FromFileResult(opened, 0x9241));
    file.TakeSpaceAsChecked();
    SaveSpeedDialFolder(*path);

    file.WriteLine(ExportSpeedDials(Record(), m_separator));
    if (const FileResult written = file.Close(); written != FileResult::Ok)
        ShowFileError(WriteFailureText(written), MessageCode::FromFileResult(written, 0x9242));
}

void CViewSpeedDial::ShowImportErrors(const std::vector<ImportError>& errors)
{
    QStringList lines;
    for (const ImportError& error : errors)
        lines << m_console.Format(error.reason, error.line);
    CDlgSpeedError dialog(m_console);
    dialog.SetErrorLines(lines);
    RunCompanion(dialog);
}

void CViewSpeedDial::ShowFileError(TextId message, MessageCode code)
{
    RunModal([&] { ShowError(m_console, message, code); });
}

} // namespace qvhr
