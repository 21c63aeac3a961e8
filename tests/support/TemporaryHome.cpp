#include "tests/support/TemporaryHome.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <filesystem>

namespace qvhr::test {

namespace {
constexpr const char* HomeVariable = "QVHR_HOME";
}

TemporaryHome::TemporaryHome() : m_previous(qgetenv(HomeVariable))
{
    qputenv(HomeVariable, QFile::encodeName(m_folder.path()));
}

TemporaryHome::~TemporaryHome()
{
    qputenv(HomeVariable, m_previous);
}

QString HomePath(const QString& name)
{
    return QDir(qEnvironmentVariable(HomeVariable)).filePath(name);
}

QByteArray ReadWholeFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteWholeFile(const QString& path, const QByteArray& content)
{
    QFileInfo(path).dir().mkpath(".");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    ASSERT_EQ(file.write(content), content.size());
}

QStringList OpenFilesIn(const QString& folder)
{
    const QString inside = QFileInfo(folder).canonicalFilePath() + '/';
    QStringList open;
    std::error_code error;
    for (const auto& handle : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        const QString path = QString::fromStdString(std::filesystem::read_symlink(handle.path(), error).string());
        if (path.startsWith(inside))
            open.append(path);
    }
    return open;
}

} // namespace qvhr::test
