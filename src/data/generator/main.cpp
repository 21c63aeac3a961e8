// Run by the build: writes the default system data file of every model and PBX type into the given folder.
#include "base/Version.h"
#include "data/DefaultData.h"
#include "data/SystemDataFile.h"

#include <QDir>

#include <iostream>

int main(int argc, char* argv[])
{
    using namespace qvhr;

    if (argc != 2) {
        std::cerr << "usage: MakeDefaultData FOLDER\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    folder.mkpath(".");

    for (ModelCode model = 0; model < ModelCount; ++model) {
        SystemData data{.items = MakeDefaultImage(model)};
        for (const PbxType pbxType : {PbxType::Other, PbxType::Base, PbxType::Larger}) {
            const int type = static_cast<int>(pbxType);
            data.console = {
                .pbxType = type, .model = model, .programVersion = ProgramVersion, .dataVersion = FirstDataVersion};
            data.pbx = {.pbxType = type};

            QFile file(folder.filePath(QString("Model%1-Type%2.qvd").arg(model).arg(type)));
            const QByteArray content = EncodeSystemData(data);
            if (!file.open(QFile::WriteOnly) || file.write(content) != content.size() || !file.flush()) {
                std::cerr << "cannot write " << file.fileName().toStdString() << '\n';
                return 1;
            }
        }
    }
    return 0;
}
