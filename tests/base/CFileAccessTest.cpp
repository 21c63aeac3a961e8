#include "base/CFileAccess.h"

#include "base/MessageCode.h"
#include "base/Settings.h"
#include "tests/platform/support/FileSizeLimit.h"
#include "tests/support/TemporaryHome.h"
#include "texts/Common.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

#include <cerrno>
#include <limits>

namespace qvhr::test {

namespace {

// The result of a replacement of the file in a process of its own, where the system refuses every call of one kind
// with the error given, or where a limit on the size of files holds.
std::optional<FileResult> RefusedSave(const QString& path, const QString& step, int number)
{
    QProcess save;
    save.start(QCoreApplication::applicationDirPath() + "/QVHRRefusedSave", {path, step, QString::number(number)});
    if (!save.waitForFinished(30'000) || save.exitStatus() != QProcess::NormalExit || save.exitCode() != 0)
        return std::nullopt;
    return static_cast<FileResult>(save.readAllStandardOutput().trimmed().toInt());
}

} // namespace

class FileAccess : public testing::Test
{
protected:
    FileAccess()
    {
        WriteSetting(setting::CheckDiskSize, 1);
        WriteWholeFile(m_path, "old");
    }

    void ExpectUntouched() const
    {
        EXPECT_EQ(ReadWholeFile(m_path), "old");
        EXPECT_EQ(QDir(HomePath("files")).entryList(QDir::Files | QDir::Hidden), QStringList("site.qvd"));
        EXPECT_EQ(OpenFilesIn(HomePath("files")), QStringList());
    }

    // Reaches the disk at once, where smaller writes are gathered.
    const QByteArray m_moreThanIsGathered = QByteArray(CFileAccess::BufferSize + 1, 'x');

    const QString m_path = HomePath("files/site.qvd");
    CFileAccess m_file;
};

TEST_F(FileAccess, ReadsLinesWithEitherEndAndReportsAShortRead)
{
    WriteWholeFile(m_path, "one\r\n\ntwo\nrest");
    ASSERT_EQ(m_file.OpenTextFile(m_path), FileResult::Ok);

    QByteArray bytes;
    for (const char* line : {"one", "", "two"}) {
        EXPECT_EQ(m_file.ReadLine(bytes), FileResult::Ok);
        EXPECT_EQ(bytes, line);
    }
    EXPECT_EQ(m_file.ReadBytes(bytes, 1), FileResult::Ok);
    EXPECT_EQ(m_file.ReadBytes(bytes, std::numeric_limits<qsizetype>::max()), FileResult::EndOfFile);
    EXPECT_EQ(bytes, "est");
    EXPECT_EQ(m_file.ReadLine(bytes), FileResult::EndOfFile);
    EXPECT_EQ(m_file.WriteBytes("x"), FileResult::NotOpen);
}

TEST_F(FileAccess, ReportsWhatCannotBeOpenedOrFound)
{
    QByteArray line;
    EXPECT_EQ(m_file.OpenTextFile(""), FileResult::EmptyPath);
    EXPECT_EQ(m_file.OpenTextFile(HomePath("missing")), FileResult::NotOpen);
    EXPECT_EQ(m_file.ReadLine(line), FileResult::NotOpen);
    EXPECT_EQ(SaveFileContent(HomePath("missing/file"), "x"), FileResult::NotOpen);
    EXPECT_EQ(SaveFileContent(HomePath("files"), "x"), FileResult::NotOpen);
    EXPECT_EQ(RemoveFileNoThrow(HomePath("missing")), FileResult::NotRemoved);
    EXPECT_FALSE(GetFileSizeByPath(HomePath("missing")));
    EXPECT_FALSE(ListFilesInFolder(HomePath("missing")));
    EXPECT_FALSE(ListFilesInFolder(""));
    EXPECT_TRUE(CheckDiskSize(HomePath("missing/deeper/file")));
}

TEST_F(FileAccess, TheOldFileStaysUntilTheNewOneIsClosed)
{
    {
        CFileAccess abandoned;
        ASSERT_EQ(abandoned.OpenTextFile(m_path, FileMode::Replace), FileResult::Ok);
        EXPECT_EQ(abandoned.WriteBytes("lost"), FileResult::Ok);
    }
    ExpectUntouched();

    EXPECT_EQ(SaveFileContent(m_path, "new\n"), FileResult::Ok);
    EXPECT_EQ(AppendFileContent(m_path, "more\n"), FileResult::Ok);
    EXPECT_EQ(ReadWholeFile(m_path), "new\nmore\n");
}

TEST_F(FileAccess, WithoutADiskLimitEveryWriteIsRefused)
{
    RemoveSetting(setting::CheckDiskSize);

    EXPECT_EQ(SaveFileContent(m_path, "new"), FileResult::DiskFull);
    EXPECT_EQ(AppendFileContent(m_path, "new"), FileResult::DiskFull);
    EXPECT_EQ(AppendFileContent(HomePath("files/new.log"), "new"), FileResult::DiskFull);
    ExpectUntouched();
}

// What was written must take no room while the caller tells the user, who may have to make room.
TEST_F(FileAccess, AWriteThatTheDiskRefusesDropsTheWholeFileAtOnce)
{
    for (const FileMode mode : {FileMode::Replace, FileMode::Append}) {
        SCOPED_TRACE(static_cast<int>(mode));
        for (const QString& path : {m_path, HomePath("files/new.log")}) {
            ASSERT_EQ(m_file.OpenTextFile(path, mode), FileResult::Ok);
            const FileResult refused = [&] {
                const FileSizeLimit limit(5);
                return m_file.WriteBytes(m_moreThanIsGathered);
            }();
            EXPECT_EQ(refused, FileResult::TooLarge);
            ExpectUntouched();
            EXPECT_EQ(m_file.WriteBytes("there is room again"), FileResult::TooLarge);
            EXPECT_EQ(m_file.Close(), FileResult::TooLarge);

            ASSERT_EQ(m_file.OpenTextFile(path, mode), FileResult::Ok);
            EXPECT_EQ(m_file.WriteBytes("gathered until Close"), FileResult::Ok);
            const FileResult closed = [&] {
                const FileSizeLimit limit(5);
                return m_file.Close();
            }();
            EXPECT_EQ(closed, FileResult::TooLarge);
            ExpectUntouched();
        }
    }
}

// Only where the disk or a quota had no room is the disk full. A file that would grow past the size that the system
// allows is refused with words of its own, and any other refusal is told as a file that could not be written, at
// whichever step of a save the system refuses: the old file stays, and nothing of the new content.
TEST_F(FileAccess, ARefusedWriteIsToldByItsCauseAtEveryStepOfASave)
{
    const std::pair<int, FileResult> causes[] = {
        {ENOSPC, FileResult::DiskFull},  {EDQUOT, FileResult::DiskFull},  {EFBIG, FileResult::TooLarge},
        {EIO, FileResult::NotWritten},   {EPERM, FileResult::NotWritten}, {EROFS, FileResult::NotWritten},
        {EBUSY, FileResult::NotWritten},
    };
    // A new file takes its content by a link, an old one by a rename.
    const std::pair<QString, QString> steps[] = {
        {"write", m_path}, {"sync", m_path}, {"link", HomePath("files/new.qvd")}, {"rename", m_path}};
    for (const auto& [step, path] : steps) {
        for (const auto& [error, result] : causes) {
            SCOPED_TRACE(qPrintable(step + ": " + qt_error_string(error)));
            EXPECT_EQ(RefusedSave(path, step, error), result);
            ExpectUntouched();
        }
    }
    // A file that cannot be made for want of room is no folder that is missing.
    for (const auto& [error, result] : causes) {
        SCOPED_TRACE(qPrintable("create: " + qt_error_string(error)));
        EXPECT_EQ(RefusedSave(m_path, "create", error),
                  result == FileResult::NotWritten ? FileResult::NotOpen : result);
        ExpectUntouched();
    }
    EXPECT_EQ(CreateFailureText(FileResult::DiskFull), text::DiskFull);
    EXPECT_EQ(CreateFailureText(FileResult::NotOpen), text::FileOpenFailed);
    // The console goes on past the limit, where the system would otherwise end it.
    EXPECT_EQ(RefusedSave(m_path, "limit", 5), FileResult::TooLarge);
    ExpectUntouched();

    WriteSetting(setting::CheckDiskSize, 0);
    // The one takes no more, the other only a number.
    EXPECT_EQ(AppendFileContent("/dev/full", "x"), FileResult::DiskFull);
    EXPECT_EQ(AppendFileContent("/proc/self/clear_refs", "x"), FileResult::NotWritten);
    EXPECT_EQ(WriteFailureText(FileResult::DiskFull), text::DiskFull);
    EXPECT_EQ(WriteFailureText(FileResult::TooLarge), text::FileTooLarge);
    EXPECT_EQ(WriteFailureText(FileResult::NotWritten), text::FileNotWritten);
    EXPECT_EQ(MessageCode::FromFileResult(FileResult::TooLarge, 0x1A18).ToString(), "01081A18");
}

TEST_F(FileAccess, AFileGoesToTheDiskInAFewLargeWritesAfterOneLookAtTheFreeSpace)
{
    const auto writeCalls = [] {
        const QByteArray counts = ReadWholeFile("/proc/self/io");
        return counts.mid(counts.indexOf("syscw:") + 6).split('\n').first().trimmed().toLongLong();
    };
    const QByteArray record = "one record\n";
    constexpr int Records = 10000;

    ASSERT_EQ(m_file.OpenTextFile(m_path, FileMode::Replace), FileResult::Ok);
    EXPECT_EQ(m_file.WriteBytes(record), FileResult::Ok);
    RemoveSetting(setting::CheckDiskSize);
    const qint64 before = writeCalls();
    for (int written = 1; written < Records; ++written)
        ASSERT_EQ(m_file.WriteBytes(record), FileResult::Ok);
    EXPECT_EQ(m_file.Close(), FileResult::Ok);

    EXPECT_LE(writeCalls() - before, (Records * record.size() + CFileAccess::BufferSize - 1) / CFileAccess::BufferSize);
    EXPECT_EQ(ReadWholeFile(m_path), record.repeated(Records));
}

TEST_F(FileAccess, AFailedAppendLeavesTheLinesOfAnotherWriter)
{
    const QByteArray other = "a line of another console\n";
    for (const QString& path : {m_path, HomePath("files/new.log")}) {
        SCOPED_TRACE(path.toStdString());
        const QByteArray before = QFile::exists(path) ? ReadWholeFile(path) : QByteArray();
        ASSERT_EQ(m_file.OpenTextFile(path, FileMode::Append), FileResult::Ok);
        ASSERT_EQ(AppendFileContent(path, other), FileResult::Ok);
        const FileResult shortWrite = [&] {
            const FileSizeLimit limit(before.size() + other.size() + 5);
            return m_file.WriteBytes(m_moreThanIsGathered);
        }();

        EXPECT_EQ(shortWrite, FileResult::TooLarge);
        EXPECT_EQ(m_file.Close(), FileResult::TooLarge);
        EXPECT_TRUE(ReadWholeFile(path).startsWith(before + other));
    }
}

TEST_F(FileAccess, NewFilesAreForTheOwnerAndOldOnesKeepTheirPermissions)
{
    constexpr QFile::Permissions Others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);

    ASSERT_EQ(SaveFileContent(m_path, "x"), FileResult::Ok);
    ASSERT_EQ(SaveFileContent(HomePath("saved"), "x"), FileResult::Ok);
    ASSERT_EQ(AppendFileContent(HomePath("log"), "x"), FileResult::Ok);

    EXPECT_EQ(QFile::permissions(m_path) & Others, QFile::ReadGroup);
    for (const char* name : {"saved", "log", "machine.ini"})
        EXPECT_FALSE(QFile::permissions(HomePath(name)) & Others) << name;
}

} // namespace qvhr::test
