// Lists any bytes as a profile file. What is listed must be found again by its name, and survive being saved.
#include "base/FirstStart.h"
#include "base/Settings.h"
#include "data/CProfileStore.h"

#include <QTemporaryDir>

#include <cstdlib>

namespace {

QString SetUpProfileFolder()
{
    static const QTemporaryDir home;
    qputenv("QVHR_HOME", home.path().toLocal8Bit());
    qvhr::SetUpFirstStart();
    return qvhr::ReadSetting(qvhr::setting::ProfilePath).value();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    using namespace qvhr;

    static const QString folder = SetUpProfileFolder();
    QFile file(folder + "/Profile1");
    // Most short inputs are made long enough to be read.
    const QByteArray input(reinterpret_cast<const char*>(bytes), size);
    if (!file.open(QFile::WriteOnly) || file.write(size % 8 == 0 ? input : input.repeated(508 / size + 1)) < 0)
        std::abort();
    file.close();

    CProfileStore store(folder);
    for (const QByteArray& name : store.GetProfileNames()) {
        const ConnectionProfileRecord record = store.GetProfile(name).value();
        if (store.SaveProfile(record) != FileResult::Ok || CProfileStore(folder).IsProfileNameUnused(name))
            std::abort();
    }
    return 0;
}
