// Loads any bytes as a system data file, and makes the commands for what was loaded.
#include "CheckedWrite.h"

#include "data/ItemTable.h"
#include "data/SystemDataLoader.h"

#include <QTemporaryDir>

namespace {

using namespace qvhr;

struct AgreeableHost : DataHost {
    DataContext Context() const override { return {.pbxType = 2}; }
    bool ShowMessage(const DataMessage&) override { return true; }
    void RememberFile(const QString&) override {}
    void ForgetFile(const QString&) override {}
    void OnSystemPasswordWritten(const QByteArray&) override {}
};

void Load(const QByteArray& content)
{
    static const QTemporaryDir folder;
    QFile written(folder.filePath("fuzzed.qvd"));
    if (!written.open(QFile::WriteOnly) || written.write(content) != content.size())
        std::abort();
    written.close();

    AgreeableHost host;
    SystemDataLoader loader(host, SystemDataLoader::Purpose::OpenUserFile, FirstDataVersion);
    CFileAccess file;
    SystemData data;
    if (file.OpenTextFile(written.fileName()) == FileResult::Ok && loader.Load(file, data) == DataResult::Done)
        test::CheckWholeSystemWrite(data.items, 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(bytes), size);
    Load(input);
    if (size < 2)
        return 0;

    // Chance seldom finds fitting headers with a record of the right size, so the input also serves as one item, and
    // as what follows the headers.
    SystemData data{.console = {.pbxType = 1, .model = 0, .dataVersion = FirstDataVersion}};
    const ItemSpec& spec = ItemTable()[(bytes[0] << 8 | bytes[1]) % ItemTable().size()];
    ItemBytes item(bytes + 2, bytes + size);
    item.resize(spec.Size());
    data.items.SetItemData(spec.id, item);
    const QByteArray wellFormed = EncodeSystemData(data);
    Load(wellFormed);
    Load(wellFormed.left(64) + input);
    return 0;
}
