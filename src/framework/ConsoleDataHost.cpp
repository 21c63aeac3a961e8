#include "framework/ConsoleDataHost.h"

#include "comm/SConnectInfo.h"
#include "framework/Console.h"
#include "framework/FileHistory.h"
#include "framework/Messages.h"

namespace qvhr {

namespace {

MessageIcon IconOf(DataMessage::Kind kind)
{
    if (kind == DataMessage::Kind::Error)
        return MessageIcon::Stop;
    return kind == DataMessage::Kind::Information ? MessageIcon::Information : MessageIcon::Exclamation;
}

} // namespace

bool ShowDataMessage(Console& console, const DataMessage& message)
{
    QString text = console.GetText(message.text);
    if (message.secondLine != TextId::None)
        text += '\n' + console.GetText(message.secondLine);

    const bool asks = message.kind == DataMessage::Kind::Question;
    return ShowMessage(console, {.text = text,
                                 .icon = IconOf(message.kind),
                                 .buttons = asks ? MessageButtons::YesNo : MessageButtons::Ok,
                                 .defaultButton = asks ? 1 : 0,
                                 .code = message.code}) == DialogResult::Yes;
}

DataContext ConsoleDataHost::Context() const
{
    return {.workState = m_console.GetWorkState(),
            .level = m_console.GetLevel(),
            .model = m_console.GetModel(),
            .pbxType = static_cast<int>(m_console.GetPBXType()),
            .defaultDataPath = m_console.Paths().defaultSystemDataPathName,
            .connectedPbx = m_console.Identity()};
}

void ConsoleDataHost::RememberFile(const QString& path)
{
    m_console.History().AddFileHistory(path);
}

void ConsoleDataHost::ForgetFile(const QString& path)
{
    m_console.History().RemoveFileHistory(path);
}

void ConsoleDataHost::OnSystemPasswordWritten(const QByteArray& password)
{
    SConnectInfo info = m_console.GetConnectInfo();
    info.password = password;
    m_console.SetConnectInfo(info);
}

} // namespace qvhr
