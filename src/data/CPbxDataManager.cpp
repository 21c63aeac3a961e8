// Reading and writing items. The files and the whole-system transfers are in CPbxDataManagerFiles.cpp.
#include "data/CPbxDataManager.h"

#include "base/Settings.h"
#include "data/DataCodes.h"
#include "data/DataHost.h"
#include "data/ItemAdjustments.h"
#include "data/ItemTable.h"
#include "data/ReadJob.h"
#include "data/WriteJob.h"
#include "texts/Common.h"
#include "texts/Data.h"

#include <QDir>
#include <QScopedValueRollback>

#include <utility>

namespace qvhr {
namespace {

using place::Refusal;

// The communication library's statuses after which the link is of no more use.
bool IsLinkLost(bool writing, int status)
{
    constexpr int EditTimeOut = 73;
    constexpr int ShowTimeOut = 87;
    constexpr int ShowDataTimeOut = 92;
    constexpr int GeneralFailure = 175;
    const bool timedOut = writing ? status == EditTimeOut : status == ShowTimeOut || status == ShowDataTimeOut;
    return timedOut || status == GeneralFailure;
}

QByteArray LoadDataVersion()
{
    return HeaderVersionText(ReadSetting(setting::DataVersion).value_or(FirstDataVersion));
}

QString StartEmptyLog(const QString& folder, const QString& name)
{
    const QString path = QDir(folder).filePath(name);
    CFileAccess file;
    const bool created = file.OpenTextFile(path, FileMode::Replace) == FileResult::Ok && file.Close() == FileResult::Ok;
    return created ? path : QString();
}

} // namespace

CPbxDataManager::CPbxDataManager(DataHost& host) : m_host(host), m_dataVersion(LoadDataVersion())
{
    InitInteractiveLog();
}

void CPbxDataManager::InitInteractiveLog()
{
    const auto folder = ReadSetting(setting::InteractiveLogPathName);
    if (ReadSetting(setting::InteractiveLog) != 1U || !folder)
        return;
    m_showLogPath = StartEmptyLog(*folder, "TestShwCommand.txt");
    m_editLogPath = StartEmptyLog(*folder, "TestEdtCommand.txt");
}

DataResult CPbxDataManager::GetData(ItemSet& items, bool showErrors)
{
    if (!CheckRequest(items, place::GetNoItems, place::GetUnknownItem))
        return DataResult::Refused;

    const Source source = CurrentSource(place::GetNoData);
    if (source == Source::None)
        return DataResult::Refused;
    if (source == Source::Pbx) {
        std::vector<ItemId> wanted;
        std::copy_if(items.Ids().begin(), items.Ids().end(), std::back_inserter(wanted),
                     [this](ItemId id) { return !Image().HasItemData(id) || SpecOf(id).IsSpecial(); });
        if (const DataResult result = Fetch(wanted, showErrors); result != DataResult::Done)
            return result;
    }

    if (!Image().CopyInto(items))
        return Refuse(text::DataReadFailed, Refusal(place::GetNotHeld), showErrors);
    return DataResult::Done;
}

DataResult CPbxDataManager::SetData(const ItemSet& items, bool showErrors)
{
    if (!items.IsEmpty() && CurrentSource(place::SetNoData) == Source::None)
        return DataResult::Refused;
    if (!CheckRequest(items, place::SetNoItems, place::SetUnknownItem))
        return DataResult::Refused;

    if (IsConnected(m_host.Context().workState)) {
        if (const DataResult result = Send(items, showErrors); result != DataResult::Done)
            return result;
        m_changed = true;
    }
    return Store(items);
}

std::optional<ExchangeError> CPbxDataManager::GetLastError()
{
    return std::exchange(m_lastError, std::nullopt);
}

DataResult CPbxDataManager::WriteItem0257()
{
    return WriteTrigger(item::ClearDisaMessages);
}

DataResult CPbxDataManager::WriteItem0328()
{
    return WriteTrigger(item::InitialiseVoiceCard);
}

DataResult CPbxDataManager::WriteTrigger(ItemId id)
{
    ItemSet items{id};
    items.SetNumber(PlaceOf(id), 1);
    return SetData(items);
}

void CPbxDataManager::ResetItems()
{
    m_data = {};
    m_stale.clear();
    m_changed = false;
}

CPbxDataManager::Source CPbxDataManager::CurrentSource(std::uint16_t noDataPlace)
{
    switch (m_host.Context().workState) {
    case WorkState::NewData:
    case WorkState::FileOpen:
        return Source::Image;
    case WorkState::Connected:
    case WorkState::ConnectedForSetup:
        return Source::Pbx;
    case WorkState::ConnectedForInstall:
        break;
    case WorkState::Started:
    case WorkState::NoData:
        Refuse(text::GeneralError, Refusal(noDataPlace));
    }
    return Source::None;
}

bool CPbxDataManager::CheckRequest(const ItemSet& items, std::uint16_t noItemsPlace, std::uint16_t unknownItemPlace)
{
    const auto isCatalogued = [&](ItemId id) { return CDataItemMap::Accepts(id, items.Bytes(id)); };
    if (!items.IsEmpty() && std::all_of(items.Ids().begin(), items.Ids().end(), isCatalogued))
        return true;
    Refuse(text::GeneralError, Refusal(items.IsEmpty() ? noItemsPlace : unknownItemPlace));
    return false;
}

DataResult CPbxDataManager::Fetch(const std::vector<ItemId>& ids, bool showErrors)
{
    if (ids.empty())
        return DataResult::Done;
    if (m_busy)
        return DataResult::Refused;

    // The replies gather in the job, so that a read which breaks off leaves no half-read item behind.
    for (const ItemId id : ids)
        m_data.items.RemoveItem(id);
    ReadJob job = ReadJob::ForItems(ids, m_host.Context().model);
    const DataResult result = Judge(Exchange::Get, RunRead(job, showErrors, true), showErrors);
    if (result == DataResult::Done)
        m_data.items.Merge(job.Received());
    return result;
}

DataResult CPbxDataManager::Send(const ItemSet& items, bool showErrors)
{
    if (m_busy)
        return DataResult::Refused;

    std::vector<ItemId> unknown;
    std::copy_if(items.Ids().begin(), items.Ids().end(), std::back_inserter(unknown),
                 [this](ItemId id) { return m_stale.contains(id) && !Image().HasItemData(id); });
    if (const DataResult result = Fetch(unknown, showErrors); result != DataResult::Done)
        return result;

    const auto job = WriteJob::ForItems(items, Image(), m_host.Context().model);
    return Judge(Exchange::Set, RunWrite(job, items, showErrors), showErrors);
}

DataResult CPbxDataManager::Store(const ItemSet& items)
{
    for (const ItemId id : items.Ids()) {
        const ItemSpec& spec = SpecOf(id);
        if (id == item::ClearDisaMessages)
            ClearMenuStates(m_data.items);
        if (spec.access == Access::WriteOnly)
            continue;

        if (!m_changed && !spec.IsSpecial()) {
            const ItemBytes* held = Image().GetItemData(id);
            if (!held)
                return Refuse(text::GeneralError, Refusal(place::SetNotHeld));
            m_changed = *held != items.Bytes(id);
        }
        m_data.items.SetItemData(id, items.Bytes(id));
    }
    return DataResult::Done;
}

TransferOutcome CPbxDataManager::RunRead(ReadJob& job, bool showProgress, bool canCancel)
{
    const QScopedValueRollback busy(m_busy, true);
    return m_transfer ? m_transfer->Read(job, {showProgress, canCancel, m_showLogPath}) : TransferOutcome{};
}

TransferOutcome CPbxDataManager::RunWrite(const std::optional<WriteJob>& job, const ItemSet& items, bool showProgress)
{
    if (job && job->Blocks().empty())
        return {TransferOutcome::End::Done};
    if (!job || !m_transfer)
        return {};

    const QScopedValueRollback busy(m_busy, true);
    const TransferOutcome outcome = m_transfer->Write(*job, {showProgress, false, m_editLogPath});
    // A later block may be refused after earlier ones were taken, so the image can no longer be trusted.
    if (outcome.end != TransferOutcome::End::Done) {
        MarkStale(items.Ids());
        if (items.Contains(item::SystemDataClear))
            MarkStale(std::vector(Image().Items().Ids()));
    } else if (items.Contains(item::SystemPassword)) {
        m_host.OnSystemPasswordWritten(QByteArray::fromStdString(items.Text(PlaceOf(item::SystemPassword))));
    }
    return outcome;
}

void CPbxDataManager::MarkStale(const std::vector<ItemId>& ids)
{
    for (const ItemId id : ids) {
        m_data.items.RemoveItem(id);
        if (!SpecOf(id).IsSpecial())
            m_stale.insert(id);
    }
}

DataResult CPbxDataManager::Judge(Exchange exchange, const TransferOutcome& outcome, bool showErrors)
{
    struct Failure {
        bool writing;
        std::uint16_t notStartedPlace;
        std::uint16_t place;
        TextId text;
        TextId secondLine;
    };
    static constexpr Failure Failures[] = {
        {false, place::GetNotStarted, place::GetExchange, text::DataReadFailed},
        {true, place::SetNotStarted, place::SetExchange, text::DataWriteFailed, text::DataWriteFailedAdvice},
        {false, place::GetAllNotStarted, place::GetAllExchange, text::GeneralError},
        {true, place::SetAllNotStarted, place::SetAllExchange, text::TransferToPbxFailed,
         text::TransferToPbxFailedAdvice},
    };
    const Failure& failure = Failures[static_cast<int>(exchange)];

    if (outcome.end == TransferOutcome::End::Done)
        return DataResult::Done;
    if (outcome.end == TransferOutcome::End::Cancelled && !failure.writing)
        return DataResult::Cancelled;
    if (outcome.end == TransferOutcome::End::Cancelled || outcome.status == TransferOutcome::NotStarted)
        return Refuse(text::GeneralError, Refusal(failure.notStartedPlace), showErrors);

    m_lastError = {outcome.status, failure.place};
    if (IsLinkLost(failure.writing, outcome.status))
        return DataResult::LinkFailure;
    if (showErrors) {
        m_host.ShowMessage({.text = failure.text,
                            .secondLine = failure.secondLine,
                            .code = MessageCode::FromStatus(outcome.status, failure.place)});
    }
    return DataResult::Refused;
}

DataResult CPbxDataManager::Refuse(TextId text, MessageCode code, bool show)
{
    if (show)
        m_host.ShowMessage({.text = text, .code = code});
    return DataResult::Refused;
}

} // namespace qvhr
