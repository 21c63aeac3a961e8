// QVHRRefusedSave PATH create|write|sync|link|rename ERROR: replaces the file PATH through the console's file holder,
// while every system call of the kind named fails with the error number given (link: the link that names the new
// content; rename: the rename over the old file). QVHRRefusedSave PATH limit BYTES: the same under a limit on the size
// of files, which the console meets as it does when it runs. Prints the result of the save as a number.
#include "base/CFileAccess.h"
#include "platform/Files.h"
#include "tests/support/saver/CallFilter.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

std::vector<int> CallsOf(const QString& step)
{
    if (step == "create") {
#ifdef SYS_open
        return {SYS_openat, SYS_open};
#else
        return {SYS_openat};
#endif
    }
    if (step == "write")
        return {SYS_write, SYS_pwrite64, SYS_writev};
    if (step == "sync")
        return {SYS_fsync, SYS_fdatasync};
    if (step == "link")
        return {SYS_linkat};
    return step == "rename" ? qvhr::test::RenameCalls() : std::vector<int>();
}

bool LimitFileSizes(rlim_t bytes)
{
    qvhr::FailWritesPastTheFileSizeLimit();
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return false;
    limit.rlim_cur = bytes;
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 4)
        return 2;
    const QString step = argv[2];
    const int number = std::atoi(argv[3]);
    const std::vector<int> calls = CallsOf(step);
    const bool refusing = step == "limit"
                              ? LimitFileSizes(static_cast<rlim_t>(number))
                              : !calls.empty() && qvhr::test::FilterCalls(calls, SECCOMP_RET_ERRNO | number, false);
    if (!refusing)
        return 2;

    qvhr::CFileAccess file;
    qvhr::FileResult result = file.OpenTextFile(QFile::decodeName(argv[1]), qvhr::FileMode::Replace);
    if (result == qvhr::FileResult::Ok) {
        // The free space is not the matter here, and this program has no settings that would set its limit.
        file.TakeSpaceAsChecked();
        file.WriteBytes("new content\n");
        result = file.Close();
    }
    std::printf("%d\n", static_cast<int>(result));
    std::fflush(stdout);
    // Without the opening of files, the leak check at the exit could not read what it needs.
    std::_Exit(0);
}
