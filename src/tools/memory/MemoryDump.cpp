#include "tools/memory/MemoryDump.h"

#include "framework/CScreenRegistry.h"
#include "framework/Console.h"
#include "texts/Maintenance.h"

#include <QScrollBar>

namespace qvhr {

namespace {

constexpr int BytesPerRow = 16;
constexpr int ByteDigits = 2;
constexpr int VisibleRows = 16;
constexpr int AddressWidth = 100;
constexpr int ByteWidth = 33;
constexpr QRgb ReadOnlyBackground = 0xC0C0C0;

} // namespace

MemoryDump::MemoryDump(Console& console) : CGridControl(console.Texts())
{
    Options().columnResize = false;
    SetColumnCount(BytesPerRow + 1);
    SetRowCount(1);
    SetFixedColumnCount(1);
    SetFixedRowCount(1);
    SetItemText(0, 0, console.GetText(text::MemoryCorner));
    for (int column = 1; column <= BytesPerRow; ++column)
        SetItemText(0, column, console.Format(text::MemoryOffset, column - 1));
    AutoSize();
    for (int column = 0; column <= BytesPerRow; ++column) {
        const int least = console.Registry().ScaleLength(column == 0 ? AddressWidth : ByteWidth);
        WidenColumn(column, least);
    }

    connect(this, &CGridControl::EndEdit, this, [this](int row, int column) {
        if (const QString typed = GetItemText(row, column); !typed.isEmpty())
            SetItemText(row, column, typed.toUpper().rightJustified(ByteDigits, '0'));
    });
}

void MemoryDump::SetRange(std::uint32_t first, int size)
{
    SetRowCount(1);
    SetRowCount(1 + (size + BytesPerRow - 1) / BytesPerRow);
    for (int row = 1; row < GetRowCount(); ++row) {
        SetItemText(row, 0, QString::asprintf("%06X", first + BytesPerRow * (row - 1)));
        for (int column = 0; column <= BytesPerRow; ++column) {
            GetCell(row, column)->SetFormat(Qt::AlignCenter);
            GetCell(row, column)->SetReadOnly(true);
        }
    }
}

void MemoryDump::ShowBytes(int offset, const QByteArray& bytes, const std::vector<MemoryAccess>& access)
{
    for (const char byte : bytes) {
        CGridCell& cell = CellOf(offset);
        cell.SetText(QString::asprintf("%02X", static_cast<std::uint8_t>(byte)));
        if (access.at(offset++) == MemoryAccess::ReadWrite) {
            cell.SetCharMask(CharMask::Digits | CharMask::Hex);
            cell.SetMaxLength(ByteDigits);
            cell.SetReadOnly(false);
        } else {
            cell.SetBackClr(ReadOnlyBackground);
        }
    }
}

bool MemoryDump::HasByteToWrite(int offset) const
{
    return !CellOf(offset).IsReadOnly() && !CellOf(offset).GetText().isEmpty();
}

QByteArray MemoryDump::Bytes(MemoryBlock block) const
{
    QByteArray bytes;
    for (int offset = block.offset; offset < block.offset + block.count; ++offset)
        bytes += static_cast<char>(CellOf(offset).GetText().toUInt(nullptr, 16));
    return bytes;
}

QByteArray MemoryDump::ToFileContent() const
{
    QByteArray content;
    for (int row = 1; row < GetRowCount(); ++row) {
        for (int column = 0; column <= BytesPerRow; ++column) {
            const QByteArray text = GetItemText(row, column).toLatin1();
            content += (text.isEmpty() ? QByteArray("--") : text) + ' ';
        }
        content += '\n';
    }
    return content;
}

// The same whatever the range, so that the dialog keeps its size.
QSize MemoryDump::sizeHint() const
{
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < GetColumnCount(); ++column)
        width += GetColumnWidth(column);
    return {width, 2 * frameWidth() + (VisibleRows + 1) * GetRowHeight(0)};
}

CGridCell& MemoryDump::CellOf(int offset) const
{
    return *GetCell(offset / BytesPerRow + 1, offset % BytesPerRow + 1);
}

} // namespace qvhr
