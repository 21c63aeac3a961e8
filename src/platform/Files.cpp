#include "platform/Files.h"

#include "platform/FileLock.h"

#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>

namespace qvhr {

namespace {

constexpr QFile::Permissions OwnerPermissions = QFile::ReadOwner | QFile::WriteOwner;
constexpr mode_t OwnerOnly = S_IRUSR | S_IWUSR;
constexpr mode_t ModeBits = 07777;
// How often a save tries another name that it finds taken.
constexpr int NameAttempts = 16;

// Hidden, so that a file dialog does not offer it, and marked, so that a start tells it from the user's own copies.
constexpr QLatin1StringView Mark(".qvhr-unsaved-");
constexpr int TagLetters = 6;
// A content that had no name while it was written takes the first of these that is free for the rename, so that the
// next save finds what a killed save of the same file left by asking for each of them, without reading the whole
// folder. Only a user's files under these very names, or as many saves of the file at once, keep them all taken.
constexpr int NumberedNames = NameAttempts;
// A name alone is no proof: a user may keep a file of his own under it. So a replacement also carries this mark while
// it has a marked name, where the file system can hold one.
constexpr char OwnMark[] = "user.qvhr.unsaved";

// The hidden name of the file's replacements without their tag.
QString MarkedStem(const QString& target)
{
    QString name = QFileInfo(target).fileName();
    // The longest names leave no room for the mark.
    while (QFile::encodeName(name).size() + 1 + Mark.size() + TagLetters > NAME_MAX)
        name.chop(1);
    return '.' + name + Mark;
}

// The path of the file's replacements without their tag, made once for the many names that a save may ask for.
QByteArray MarkedPath(const QByteArray& target)
{
    const QString path = QFile::decodeName(target);
    return QFile::encodeName(QFileInfo(path).dir().filePath(MarkedStem(path)));
}

QByteArray NumberedName(const QByteArray& markedPath, int number)
{
    return markedPath + QByteArray::number(number).rightJustified(TagLetters, '0');
}

QByteArray RandomName(const QByteArray& target)
{
    static constexpr QLatin1StringView Letters("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    QByteArray tag;
    for (int letter = 0; letter < TagLetters; ++letter)
        tag += Letters[QRandomGenerator::global()->bounded(static_cast<int>(Letters.size()))].toLatin1();
    return MarkedPath(target) + tag;
}

bool IsMarked(const QString& name)
{
    static const QRegularExpression marked(
        QString(R"(^\..+%1[A-Za-z0-9]{%2}$)").arg(QRegularExpression::escape(Mark)).arg(TagLetters));
    return marked.match(name).hasMatch();
}

// Marks the content before it takes a marked name; false where the file system holds no marks.
bool MarkAsOwn(int handle)
{
    return ::fsetxattr(handle, OwnMark, "", 0, 0) == 0;
}

// What a save made and a kill left: the locked file still has that name and no other, and the mark unless the file
// system holds none. A second name of a file, a link or a file of the user's stays.
bool IsOwnLeftOver(const QByteArray& locked, const QByteArray& path)
{
    struct stat held = {};
    struct stat named = {};
    if (::stat(locked.constData(), &held) != 0 || ::lstat(path.constData(), &named) != 0 ||
        held.st_dev != named.st_dev || held.st_ino != named.st_ino || named.st_nlink != 1)
        return false;
    return ::getxattr(locked.constData(), OwnMark, nullptr, 0) >= 0 || errno == ENOTSUP;
}

// A replacement that a save is still writing holds a lock, and stays. A leftover that another clean-up removed
// meanwhile may have left its name to a save that is running, whose replacement must stay too.
void RemoveIfLeftOver(const QString& path)
{
    FileLock held(path);
    if (held.TryLock() && IsOwnLeftOver(QFile::encodeName(held.ShortPath()), QFile::encodeName(path)))
        QFile::remove(path);
}

void RemoveLeftOversIf(const QDir& files, const std::function<bool(const QString&)>& isLeftOver)
{
    for (const QString& name : files.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (isLeftOver(name))
            RemoveIfLeftOver(files.filePath(name));
    }
}

// What killed saves of this one file left beside it, under any name that they may have given it.
void RemoveLeftOversOf(const QString& target)
{
    const QString stem = MarkedStem(target);
    RemoveLeftOversIf(QFileInfo(target).dir(), [&](const QString& name) {
        return name.size() == stem.size() + TagLetters && name.startsWith(stem) && IsMarked(name);
    });
}

// What killed saves of this one file left under the numbered names, which are all the names that saves give a content
// that had no name while it was written.
void RemoveNumberedLeftOversOf(const QByteArray& target)
{
    const QByteArray markedPath = MarkedPath(target);
    for (int number = 0; number < NumberedNames; ++number) {
        const QByteArray name = NumberedName(markedPath, number);
        struct stat found = {};
        if (::lstat(name.constData(), &found) == 0 && S_ISREG(found.st_mode))
            RemoveIfLeftOver(QFile::decodeName(name));
    }
}

// Unnamed files need a kernel and a file system that know them.
bool HasNoUnnamedFiles(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

bool SyncToDisk(int handle)
{
    // Some file systems cannot be asked to, which is no sign of lost data.
    return ::fsync(handle) == 0 || errno == EINVAL || errno == ENOTSUP;
}

// A folder that cannot be opened for reading cannot be asked either.
bool SyncFolderOf(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int handle = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return true;
    const bool synced = SyncToDisk(handle);
    ::close(handle);
    return synced;
}

// The file that takes the content. A link, even one to another link, must lead to the new content afterwards, not be
// replaced by it: renamed over, it would leave the file that it names as it was.
QString TargetOf(const QString& path)
{
    const QFileInfo given(path);
    const QString existing = given.canonicalFilePath();
    if (!existing.isEmpty())
        return existing;
    return given.isSymLink() ? given.symLinkTarget() : given.absoluteFilePath();
}

void LetTheWriteFail(int) {}

} // namespace

WriteRefusal RefusalOf(int error)
{
    if (error == ENOSPC || error == EDQUOT)
        return WriteRefusal::NoRoom;
    return error == EFBIG ? WriteRefusal::TooLarge : WriteRefusal::Other;
}

void FailWritesPastTheFileSizeLimit()
{
    // A handler rather than ignoring the signal, because an ignored signal would stay ignored in child processes.
    struct sigaction action = {};
    action.sa_handler = &LetTheWriteFail;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGXFSZ, &action, nullptr);
}

ReplacementFile::ReplacementFile(const QString& path) : m_path(path) {}

ReplacementFile::~ReplacementFile()
{
    Drop();
}

bool ReplacementFile::Open()
{
    m_error = NoError;
    m_refusal = WriteRefusal::None;
    m_keptMode.reset();
    m_marked = false;
    if (isOpen())
        return false;
    if (m_path.isEmpty())
        return Fail(OpenError);
    m_target = QFile::encodeName(TargetOf(m_path));
    struct stat existing = {};
    if (::stat(m_target.constData(), &existing) == 0) {
        // Renaming over it would pass by the protection of a file that is not for writing.
        if (!S_ISREG(existing.st_mode) || ::access(m_target.constData(), W_OK) != 0)
            return Fail(OpenError);
        m_keptMode = existing.st_mode & ModeBits;
    }

    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(m_target)).absolutePath());
    int handle = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, OwnerOnly);
    m_namedWhileWritten = handle < 0 && HasNoUnnamedFiles(errno);
    if (m_namedWhileWritten) {
        // Random: a numbered name could be taken by a save that has made the file but not yet locked it, and be
        // removed as left over.
        for (int attempt = 0; handle < 0 && attempt < NameAttempts; ++attempt) {
            m_named = RandomName(m_target);
            handle = ::open(m_named.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, OwnerOnly);
            if (handle < 0 && errno != EEXIST)
                break;
        }
        m_marked = handle >= 0 && MarkAsOwn(handle);
    }
    if (handle < 0) {
        m_refusal = RefusalOf(errno);
        m_named.clear();
        return Fail(OpenError);
    }
    // A start's clean-up leaves a locked file alone, and the lock ends only with the save.
    ::flock(handle, LOCK_EX | LOCK_NB);
    // Unbuffered, so that a write that the disk refuses fails at once, while the reason is still known.
    if (!QFile::open(handle, WriteOnly | Unbuffered, AutoCloseHandle)) {
        ::close(handle);
        return Fail(OpenError);
    }
    return true;
}

bool ReplacementFile::Commit()
{
    if (!isOpen() || m_error != NoError)
        return Fail(WriteError);
    // Renamed without it, the file could come back empty after a power cut.
    errno = 0;
    if (!SyncToDisk(handle())) {
        m_refusal = RefusalOf(errno);
        return Fail(WriteError);
    }
    // A memory stick may know no permissions, and must take the file all the same.
    if (m_keptMode)
        ::fchmod(handle(), *m_keptMode);
    // The rename or the link is refused for the same reasons as a write: a full disk, a quota, a disk error, a file
    // system that has become read-only.
    errno = 0;
    if (!PutInPlace()) {
        m_refusal = RefusalOf(errno);
        return Fail(RenameError);
    }
    m_named.clear();
    // The file's own content now, which the mark would only follow into copies.
    if (std::exchange(m_marked, false))
        ::fremovexattr(handle(), OwnMark);
    // Only now: until the content has the file's name, the lock tells that it is being saved.
    QFile::close();
    // A data file's folder is the user's, which no start clears: what a killed save of this file left there goes now.
    if (m_namedWhileWritten)
        RemoveLeftOversOf(QFile::decodeName(m_target));
    else
        RemoveNumberedLeftOversOf(m_target);
    errno = 0;
    if (!SyncFolderOf(QFile::decodeName(m_target))) {
        m_refusal = RefusalOf(errno);
        return false;
    }
    return true;
}

void ReplacementFile::cancelWriting()
{
    if (isOpen())
        Fail(WriteError);
}

qint64 ReplacementFile::writeData(const char* data, qint64 length)
{
    qint64 written = 0;
    while (written < length) {
        errno = 0;
        const ssize_t step = ::write(handle(), data + written, static_cast<std::size_t>(length - written));
        if (step > 0) {
            written += step;
        } else if (errno != EINTR) {
            // A limit on the size of files lets the first part of a write through, and names the reason only when
            // the rest is tried.
            m_refusal = RefusalOf(errno);
            m_error = m_refusal == WriteRefusal::NoRoom ? ResourceError : WriteError;
            return written > 0 ? written : -1;
        }
    }
    return written;
}

bool ReplacementFile::PutInPlace()
{
    if (!m_named.isEmpty())
        return ::rename(m_named.constData(), m_target.constData()) == 0;
    const QByteArray content = "/proc/self/fd/" + QByteArray::number(handle());
    // Where there is no file yet, the content takes its name in one step, and no kill can leave it behind. Where the
    // open found one, the link would only fail.
    if (!m_keptMode) {
        if (::linkat(AT_FDCWD, content.constData(), AT_FDCWD, m_target.constData(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST)
            return false;
    }
    // A file can be replaced in one step only by a rename, which needs a name to start from. Where killed saves have
    // left something under every name, what they left goes first, or no save of the file could ever remove it.
    m_marked = MarkAsOwn(handle());
    const QByteArray markedPath = MarkedPath(m_target);
    for (const bool clearedFirst : {false, true}) {
        if (clearedFirst)
            RemoveNumberedLeftOversOf(m_target);
        for (int number = 0; number < NumberedNames; ++number) {
            m_named = NumberedName(markedPath, number);
            if (::linkat(AT_FDCWD, content.constData(), AT_FDCWD, m_named.constData(), AT_SYMLINK_FOLLOW) == 0)
                return ::rename(m_named.constData(), m_target.constData()) == 0;
            if (errno != EEXIST) {
                m_named.clear();
                return false;
            }
        }
    }
    m_named.clear();
    return false;
}

bool ReplacementFile::Fail(FileError error)
{
    if (m_error == NoError)
        m_error = error;
    Drop();
    return false;
}

void ReplacementFile::Drop()
{
    if (!m_named.isEmpty())
        ::unlink(m_named.constData());
    m_named.clear();
    QFile::close();
}

void RemoveLeftOverReplacements(const QString& folder)
{
    RemoveLeftOversIf(QDir(folder), &IsMarked);
}

bool AppendingFile::Open()
{
    m_sizeBefore = exists() ? std::optional(size()) : std::nullopt;
    m_written = 0;
    m_refusal = WriteRefusal::None;
    // Unbuffered, so that every byte counted as written is on the disk, and none waits in a buffer.
    m_opened = open(WriteOnly | Append | Unbuffered, OwnerPermissions);
    return m_opened;
}

void AppendingFile::TakeBack()
{
    close();
    if (!std::exchange(m_opened, false) || size() != m_sizeBefore.value_or(0) + m_written)
        return;
    if (!m_sizeBefore)
        remove();
    else if (m_written > 0)
        resize(*m_sizeBefore);
}

qint64 AppendingFile::writeData(const char* data, qint64 length)
{
    errno = 0;
    const qint64 written = QFile::writeData(data, length);
    // The reason is known only now: the file names no more than a failure to write.
    if (written < length)
        m_refusal = RefusalOf(errno);
    m_written += std::max<qint64>(written, 0);
    return written;
}

WriteResult ReplaceFileContent(const QString& path, QByteArrayView content)
{
    ReplacementFile file(path);
    if (file.Open() && file.write(content.data(), content.size()) == content.size() && file.Commit())
        return WriteResult::Written();
    return WriteResult::Failed(file.Refusal());
}

std::optional<QByteArray> ReadFileContent(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QFile::ReadOnly))
        return std::nullopt;
    QByteArray content = file.readAll();
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return content;
}

QByteArrayList SplitLines(const QByteArray& content)
{
    QByteArrayList lines = content.split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

} // namespace qvhr
