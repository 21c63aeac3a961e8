#include "comm/link/CClsSendThread.h"

#include "comm/link/CClsDevice.h"
#include "comm/link/CClsRecvThread.h"
#include "comm/log/CClsLogoutThread.h"
#include "comm/log/LogMasking.h"

namespace qvhr {

void CClsSendThread::Send(CClsDevice& device, const QByteArray& bytes)
{
    m_thread.Post([this, &device, bytes] {
        if (m_log.IsOn())
            m_log.Record(LogKind::Sent, MaskSent(bytes));
        const Status status = device.Write(bytes);
        m_lastWriteSucceeded = status == Status::Ok;
        if (!m_lastWriteSucceeded)
            m_receiver.Post({.kind = LinkEvent::Kind::WriteFailed, .status = status});
    });
}

std::shared_future<bool> CClsSendThread::Written()
{
    const auto flushed = std::make_shared<std::promise<bool>>();
    std::shared_future<bool> result = flushed->get_future();
    m_thread.Post([this, flushed] { flushed->set_value(m_lastWriteSucceeded); });
    return result;
}

} // namespace qvhr
