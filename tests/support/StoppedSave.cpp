#include "tests/support/StoppedSave.h"

#include "tests/support/Wait.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

#include <map>

namespace qvhr::test {

namespace {

constexpr int Patience = 30'000; // milliseconds; only ends a test that has failed

bool IsStoppedProcess(qint64 process)
{
    QFile stat(QString("/proc/%1/stat").arg(process));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray fields = stat.readAll();
    // The state follows the name, which may hold anything but ends with the last parenthesis.
    return fields.mid(fields.lastIndexOf(')') + 2, 1) == "T";
}

} // namespace

StoppedSave::StoppedSave(const QString& path, At at, bool unnamedFiles, Writer writer)
{
    static const std::map<At, QString> Calls = {
        {At::Sync, "sync"}, {At::Rename, "rename"}, {At::Listing, "list"}, {At::End, "end"}};
    QStringList arguments = {writer == Writer::Console ? "console" : "toolkit", path, Calls.at(at)};
    if (!unnamedFiles)
        arguments << "named";
    m_process.start(QCoreApplication::applicationDirPath() + "/QVHRStoppedSave", arguments);
    while (m_process.waitForReadyRead(Patience) && !m_process.peek(64).contains("stopped"))
        continue;
    m_stopped =
        m_process.peek(64).contains("stopped") && WaitUntil([&] { return IsStoppedProcess(m_process.processId()); });
}

void StoppedSave::Kill()
{
    m_process.kill();
    m_process.waitForFinished(Patience);
}

void KillSaveAtRename(const QString& path, StoppedSave::Writer writer)
{
    StoppedSave save(path, StoppedSave::At::Rename, true, writer);
    ASSERT_TRUE(save.IsStopped()) << qPrintable(path);
}

} // namespace qvhr::test
