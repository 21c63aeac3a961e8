#include "tests/tools/support/RomFiles.h"

#include "base/CFileAccess.h"
#include "tests/framework/support/Controls.h"
#include "tests/support/Wait.h"
#include "tools/install/CDlgInstallSelect.h"

#include <QDataStream>

namespace qvhr::test {

QByteArray RomSpec::Image() const
{
    QByteArray image;
    for (int index = 0; index < imageSize; ++index)
        image += static_cast<char>(index % 251);
    return image;
}

QByteArray RomSpec::Bytes() const
{
    QByteArray numbers;
    QDataStream stream(&numbers, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream << area << kind << length << checkValue;
    const QByteArray header = QByteArray(2, '\0') + magic + numbers + version.leftJustified(66, '\0');
    return header.leftJustified(256, '\xEE') + Image();
}

QString RomSpec::Write() const
{
    const QString path = qEnvironmentVariable("QVHR_HOME") + "/software.s";
    EXPECT_EQ(SaveFileContent(path, Bytes()), FileResult::Ok);
    return path;
}

void ExpectSelection(DialogScript& script, std::function<void(QDialog&)> drive)
{
    script.ExpectDialog<CDlgInstallSelect>([drive](CDlgInstallSelect& dialog) {
        ASSERT_TRUE(WaitUntil([&] { return !dialog.IsBusy(); }));
        drive(dialog);
    });
}

void ExpectInstallOf(DialogScript& script, const QString& path)
{
    ExpectSelection(script, [](QDialog& dialog) {
        Click(dialog, SelectButton);
        Click(dialog, StartButton);
    });
    script.AnswerFileDialog(path);
    script.AnswerMessage(DialogResult::Yes);
}

} // namespace qvhr::test
