// What the data manager needs from the console around it.
#pragma once

#include "base/ConsoleTypes.h"
#include "data/DataMessage.h"
#include "data/PbxIdentity.h"

namespace qvhr {

struct DataContext {
    WorkState workState = WorkState::Started;
    Level level = Level::None;
    ModelCode model = 0;
    int pbxType = 0;
    QString defaultDataPath;
    PbxIdentity connectedPbx;
};

class DataHost
{
public:
    virtual ~DataHost() = default;

    virtual DataContext Context() const = 0;

    // True when a question was answered with Yes.
    virtual bool ShowMessage(const DataMessage& message) = 0;

    // The list of recent files.
    virtual void RememberFile(const QString& path) = 0;
    virtual void ForgetFile(const QString& path) = 0;

    // The connected PBX has taken this system password, and will ask for it at the next connect.
    virtual void OnSystemPasswordWritten(const QByteArray& password) = 0;
};

} // namespace qvhr
