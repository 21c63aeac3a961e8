#include "tools/memory/CDlgMemory.h"

#include "base/CFileAccess.h"
#include "comm/CClsCommunication.h"
#include "controls/CEditCtrlEx.h"
#include "controls/MakeControl.h"
#include "framework/Console.h"
#include "framework/FileDialogs.h"
#include "framework/Messages.h"
#include "platform/Folders.h"
#include "texts/Common.h"
#include "texts/Maintenance.h"
#include "texts/Shell.h"
#include "tools/memory/MemoryDump.h"

#include <QBoxLayout>
#include <QPushButton>

namespace qvhr {

namespace {

// Each edit has the id after that of its label.
enum ControlId {
    Grid = 100,
    ReadButton = 1038,
    WriteButton,
    SaveButton,
    CloseButton,
    AddressLabel = 1134,
    SizeLabel = 1136,
};

constexpr int AddressDigits = 6;
constexpr int SizeDigits = 4;

constexpr MessageCode MapNotOpened{0x01013601};
constexpr MessageCode DumpNotCreated{0x0101360E};
constexpr MessageCode BadAddress{0x0101360F};
constexpr MessageCode BadSize{0x01013610};
constexpr MessageCode NothingReadable{0x01013611};
constexpr MessageCode DumpNotWritten{0x01013612};
constexpr MessageCode NoRoomForDump{0x01013613};

} // namespace

// How the failures of a read or of a write are reported.
struct CDlgMemory::Transfer {
    Status timeOut;
    std::uint16_t firstNotSentPlace;
    std::uint16_t nextNotSentPlace;
    std::uint16_t refusedPlace;
    std::uint16_t linkPlace;
};

const CDlgMemory::Transfer CDlgMemory::Reading{Status::MemoryReadTimeOut, 0x3603, 0x3605, 0x3606, 0x3608};
const CDlgMemory::Transfer CDlgMemory::Writing{Status::MemoryWriteTimeOut, 0x3609, 0x360B, 0x360C, 0x360D};

CDlgMemory::CDlgMemory(Console& console) : DialogBase(console)
{
    SetCaption(text::MemoryCaption);
    QBoxLayout* page = MakeFixedPage();
    page->addLayout(MakeRangeRow());
    m_grid = MakeControl<MemoryDump>(Grid, console);
    page->addWidget(m_grid);
    AddButtonRow(*page, {.cancel = {text::MemoryClose, CloseButton}});
    m_read->setDefault(true);

    connect(m_grid, &CGridControl::EndEdit, this, [this] {
        m_dump = Dump::Edited;
        UpdateControls();
    });
    UpdateControls();
}

void CDlgMemory::OnInitDialog()
{
    if (const auto content = ReadFileContent(m_console.Paths().mapPathName)) {
        m_map = MemoryMap(*content);
    } else {
        ShowError(m_console, text::ToolFileNotOpened, MapNotOpened);
        EndDialog(DialogResult::Cancel);
    }
}

// An answer that found the dialog gone would be taken for a failure of the link.
void CDlgMemory::OnCancel()
{
    m_grid->CancelEditing();
    if (m_transfer)
        m_closeWanted = true;
    else
        EndDialog(DialogResult::Cancel);
}

// The link has gone, so no answer is to be waited for.
void CDlgMemory::OnCloseRequest()
{
    m_grid->CancelEditing();
    EndDialog(DialogResult::Cancel);
}

QBoxLayout* CDlgMemory::MakeRangeRow()
{
    auto* row = new QHBoxLayout;
    m_address = AddHexEdit(*row, AddressLabel, text::MemoryAddress, AddressDigits);
    m_size = AddHexEdit(*row, SizeLabel, text::MemorySize, SizeDigits);
    row->addStretch();
    m_read = AddButton(*row, ReadButton, text::MemoryRead, &CDlgMemory::OnRead);
    m_write = AddButton(*row, WriteButton, text::MemoryWrite, &CDlgMemory::OnWrite);
    m_save = AddButton(*row, SaveButton, text::MemorySave, &CDlgMemory::OnSave);
    return row;
}

CEditCtrlEx* CDlgMemory::AddHexEdit(QBoxLayout& row, int labelId, TextId label, int digits)
{
    auto* caption = MakeControl<QLabel>(labelId, m_console.GetText(label), this);
    auto* edit = MakeControl<CEditCtrlEx>(labelId + 1, this);
    edit->SetMode(CharMask::Digits | CharMask::Hex);
    edit->SetMaxLength(digits);
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(digits + 2, 'D')));
    connect(edit, &QLineEdit::textChanged, this, &CDlgMemory::UpdateControls);
    caption->setBuddy(edit);
    row.addWidget(caption);
    row.addWidget(edit);
    return edit;
}

QPushButton* CDlgMemory::AddButton(QBoxLayout& row, int id, TextId label, void (CDlgMemory::*action)())
{
    auto* button = MakeControl<QPushButton>(id, m_console.GetText(label), this);
    connect(button, &QPushButton::clicked, this, action);
    row.addWidget(button);
    return button;
}

void CDlgMemory::UpdateControls()
{
    const bool idle = !m_transfer;
    m_read->setEnabled(idle && !m_address->text().isEmpty() && !m_size->text().isEmpty());
    m_write->setEnabled(idle && m_dump == Dump::Edited);
    m_save->setEnabled(idle && m_dump == Dump::AsInPbx);
    m_grid->Options().editable = idle && m_dump != Dump::Incomplete;
    if (idle)
        unsetCursor();
    else
        setCursor(Qt::WaitCursor);
}

void CDlgMemory::OnRead()
{
    m_grid->CancelEditing();
    // A range that is refused leaves the last dump on view, but no longer to be edited, written or saved.
    m_access.clear();
    m_blocks.clear();
    m_dump = Dump::Incomplete;
    UpdateControls();

    bool isNumber = false;
    const std::uint32_t first = m_address->text().toUInt(&isNumber, 16);
    const int size = m_size->text().toUShort(nullptr, 16);
    const std::int64_t last = std::int64_t{first} + size - 1;
    if (!isNumber || first > LastMemoryAddress)
        return RefuseRange(text::ValueOutOfRange, BadAddress);
    if (last < 0 || last > LastMemoryAddress)
        return RefuseRange(text::ValueOutOfRange, BadSize);

    m_first = first;
    m_grid->SetRange(m_first, size);
    m_access = m_map.AccessOf(m_first, size);
    m_blocks = CutIntoBlocks(size, [this](int offset) { return IsReadable(m_access[offset]); });
    if (m_blocks.empty())
        return RefuseRange(text::MemoryNotReadable, NothingReadable);
    StartTransfer(Reading);
}

void CDlgMemory::OnWrite()
{
    m_grid->EndEditing();
    m_blocks = CutIntoBlocks(RangeSize(), [this](int offset) { return m_grid->HasByteToWrite(offset); });
    if (!m_blocks.empty())
        StartTransfer(Writing);
}

void CDlgMemory::OnSave()
{
    m_grid->EndEditing();
    const auto path = AskFileToSave(m_console, {.caption = m_console.GetText(text::MemoryFileCaption),
                                                .filter = m_console.GetText(text::MemoryFileFilter),
                                                .suffix = "txt",
                                                .folder = DocumentsFolder()});
    if (!path)
        return;
    CFileAccess file;
    if (const FileResult created = file.OpenTextFile(*path, FileMode::Replace); created != FileResult::Ok)
        return ShowError(m_console, CreateFailureText(created),
                         created == FileResult::DiskFull ? NoRoomForDump : DumpNotCreated);
    file.WriteBytes(m_grid->ToFileContent());
    if (const FileResult result = file.Close(); result != FileResult::Ok)
        ShowError(m_console, WriteFailureText(result), result == FileResult::DiskFull ? NoRoomForDump : DumpNotWritten);
}

void CDlgMemory::RefuseRange(TextId text, MessageCode code)
{
    ShowError(m_console, text, code);
    m_read->setFocus();
}

void CDlgMemory::StartTransfer(const Transfer& transfer)
{
    m_transfer = &transfer;
    // A button that is disabled under the focus would hand it on, and a second Enter with it.
    setFocus();
    UpdateControls();
    RequestBlock(transfer.firstNotSentPlace);
}

void CDlgMemory::RequestBlock(std::uint16_t notSentPlace)
{
    CClsCommunication& comm = m_console.Comm();
    const MemoryBlock block = m_blocks.front();
    const std::uint32_t address = m_first + block.offset;
    const CommRecipient requester{this, [this](const CommResult&) { OnAnswer(); }};
    const bool reading = m_transfer == &Reading;
    if (reading ? comm.DemandMemoryRead(requester, address, block.count)
                : comm.DemandMemoryWrite(requester, address, m_grid->Bytes(block)))
        return;
    EndTransfer(reading ? *m_read : *m_write);
    ShowError(m_console, text::CommunicationError, MessageCode::FromDecimalStatus(0, notSentPlace));
}

void CDlgMemory::OnAnswer()
{
    CClsCommunication& comm = m_console.Comm();
    const bool reading = m_transfer == &Reading;
    const DataAnswer answer = reading ? comm.AnswerMemoryRead() : DataAnswer{comm.AnswerMemoryWrite()};
    if (answer.status != Status::Ok)
        return OnTransferFailed(answer.status);

    const MemoryBlock block = m_blocks.front();
    m_blocks.pop_front();
    if (reading)
        m_grid->ShowBytes(block.offset, answer.bytes.left(block.count), m_access);
    // Close cuts a read short, but never a write.
    if (!m_blocks.empty() && !(reading && m_closeWanted))
        return RequestBlock(m_transfer->nextNotSentPlace);
    m_dump = Dump::AsInPbx;
    EndTransfer(*m_read);
}

void CDlgMemory::OnTransferFailed(Status status)
{
    m_console.Comm().CommWinHandleClear();
    if (status == m_transfer->timeOut || status == Status::Failed)
        return EndWithError({.status = ToNumber(status), .place = m_transfer->linkPlace});
    ShowError(m_console, text::MemoryAccessFailed, MessageCode::FromDecimalStatus(status, m_transfer->refusedPlace));
    EndDialog(DialogResult::Cancel);
}

void CDlgMemory::EndTransfer(QPushButton& focus)
{
    m_console.Comm().CommWinHandleClear();
    m_transfer = nullptr;
    UpdateControls();
    focus.setFocus();
    if (m_closeWanted)
        EndDialog(DialogResult::Cancel);
}

} // namespace qvhr
