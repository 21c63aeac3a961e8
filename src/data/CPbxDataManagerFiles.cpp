// The data manager's system data files and whole-system transfers.
#include "data/CPbxDataManager.h"

#include "base/Version.h"
#include "data/DataCodes.h"
#include "data/Items.h"
#include "data/ReadJob.h"
#include "data/SystemDataLoader.h"
#include "data/WriteJob.h"
#include "texts/Common.h"
#include "texts/Data.h"

namespace qvhr {
namespace {

using Purpose = SystemDataLoader::Purpose;

FileHeader HeaderOf(const PbxIdentity& pbx)
{
    return {.pbxType = pbx.GetKind(),
            .model = pbx.GetModelIndex(),
            .programVersion = HeaderVersionText(pbx.GetTextB()),
            .dataVersion = HeaderVersionText(pbx.GetTextA())};
}

// The default file of model 0 serves consoles of either type.
bool IsHeaderTypeUnset(const FileHeader& header, bool isUserFile)
{
    return !IsKnownPbxType(header.pbxType) || (header.model == 0 && !isUserFile);
}

} // namespace

FileHeader CPbxDataManager::ConsoleHeader() const
{
    const DataContext context = m_host.Context();
    return {.pbxType = context.pbxType,
            .model = context.model,
            .programVersion = ProgramVersion,
            .dataVersion = m_dataVersion,
            .level = static_cast<int>(context.level)};
}

bool CPbxDataManager::CreateDataFile(CFileAccess& file, const QString& path, std::uint16_t noSpacePlace,
                                     std::uint16_t createPlace, bool showErrors)
{
    if (!CheckDiskSize(path)) {
        Refuse(text::DiskFull, place::NoSpace(noSpacePlace), showErrors);
        return false;
    }
    const FileResult created = file.OpenTextFile(path, FileMode::Replace);
    if (created != FileResult::Ok)
        Refuse(CreateFailureText(created), MessageCode::FromFileResult(created, createPlace), showErrors);
    return created == FileResult::Ok;
}

bool CPbxDataManager::SaveSystemDataFile(const QString& path)
{
    CFileAccess file;
    if (!CreateDataFile(file, path, place::SaveNoSpace, place::SaveCreate, true))
        return false;
    file.TakeSpaceAsChecked();
    if (Image().GetCount() == 0) {
        file.Discard();
        Refuse(text::FileAccessFailed, place::Refusal(place::SaveNoItems));
        return false;
    }
    if (const auto fault = WriteSystemData(file, m_data)) {
        Refuse(WriteFailureText(fault->result), place::SaveParts.CodeOf(*fault));
        return false;
    }
    m_host.RememberFile(path);
    m_changed = false;
    return true;
}

bool CPbxDataManager::LoadSystemDataFile(const QString& path)
{
    ResetItems();
    const bool isUserFile = path != m_host.Context().defaultDataPath;

    CFileAccess file;
    if (const FileResult opened = file.OpenTextFile(path); opened != FileResult::Ok) {
        if (isUserFile)
            Refuse(text::FileOpenFailed, MessageCode::FromFileResult(opened, place::LoadUserFile));
        else
            Refuse(text::GeneralError, MessageCode::FromFileResult(opened, place::LoadDefaultFile));
        m_host.ForgetFile(path);
        return false;
    }
    if (isUserFile)
        m_host.RememberFile(path);

    SystemData data;
    SystemDataLoader loader(m_host, isUserFile ? Purpose::OpenUserFile : Purpose::OpenDefaultFile, m_dataVersion);
    if (loader.Load(file, data) != DataResult::Done)
        return false;

    // The header keeps the model and the type that the data was made for, and takes this console's versions and level.
    FileHeader header = ConsoleHeader();
    header.model = data.console.model;
    if (IsHeaderTypeUnset(data.console, isUserFile))
        data.pbx.pbxType = header.pbxType;
    else
        header.pbxType = data.console.pbxType;
    data.console = header;
    m_data = std::move(data);
    return true;
}

DataResult CPbxDataManager::GetAllSystemData(const QString& path, bool quiet)
{
    CFileAccess file;
    if (CurrentSource(place::GetAllNoData) != Source::Pbx || m_busy ||
        !CreateDataFile(file, path, place::GetAllNoSpace, place::GetAllCreate, !quiet))
        return DataResult::Refused;

    const DataContext context = m_host.Context();
    ReadJob job = ReadJob::ForWholeSystem(context.model);
    const TransferOutcome outcome = RunRead(job, true, !quiet);
    // Nothing is written after a failed or empty read, and the file must not stay open while the user is told.
    if (outcome.end != TransferOutcome::End::Done || job.Received().GetCount() == 0)
        file.Discard();
    const DataResult result = Judge(Exchange::GetAll, outcome, !quiet);
    if (result == DataResult::Cancelled && !quiet) {
        m_host.ShowMessage(
            {DataMessage::Kind::Warning, text::TransferFromPbxCancelled, text::TransferFromPbxCancelledAdvice});
    }
    if (result != DataResult::Done)
        return result;

    if (job.Received().GetCount() == 0)
        return Refuse(text::FileAccessFailed, place::Refusal(place::GetAllNoItems), !quiet);
    m_data.items.Merge(job.Received());
    if (const auto fault = WriteSystemData(file, {ConsoleHeader(), HeaderOf(context.connectedPbx), job.Received()}))
        return Refuse(WriteFailureText(fault->result), place::GetAllParts.CodeOf(*fault), !quiet);

    if (!quiet)
        m_host.ShowMessage({DataMessage::Kind::Information, text::TransferFromPbxDone});
    return DataResult::Done;
}

DataResult CPbxDataManager::SetAllSystemData(const QString& path, bool quiet)
{
    if (CurrentSource(place::SetAllNoData) != Source::Pbx || m_busy)
        return DataResult::Refused;

    CFileAccess file;
    if (const FileResult opened = file.OpenTextFile(path); opened != FileResult::Ok)
        return Refuse(text::FileOpenFailed, MessageCode::FromFileResult(opened, place::SetAllOpen), !quiet);
    SystemData data;
    SystemDataLoader loader(m_host, quiet ? Purpose::SendToPbxQuietly : Purpose::SendToPbx, m_dataVersion);
    if (const DataResult loaded = loader.Load(file, data); loaded != DataResult::Done)
        return loaded;
    file.Close();

    // A file with nothing to send is a failure here: no transfer may be reported that did not happen.
    auto job = WriteJob::ForWholeSystem(data.items, m_host.Context().model);
    if (job && job->Blocks().empty())
        job.reset();
    const DataResult result = Judge(Exchange::SetAll, RunWrite(job, data.items.Items(), true), !quiet);
    if (result != DataResult::Done)
        return result;

    for (const ItemId id : data.items.Items().Ids()) {
        if (WriteJob::IsReplacedByWholeSystem(id))
            m_data.items.SetItemData(id, *data.items.GetItemData(id));
        else
            MarkStale({id});
    }
    // Writing the time service mode may have changed it.
    MarkStale({item::CurrentTimeService});

    if (!quiet)
        m_host.ShowMessage({DataMessage::Kind::Information, text::TransferToPbxDone});
    return DataResult::Done;
}

bool CPbxDataManager::GetDefaultItems(ItemSet& items) const
{
    CFileAccess file;
    SystemDataReader reader(file);
    if (file.OpenTextFile(m_host.Context().defaultDataPath) != FileResult::Ok ||
        !reader.ReadHeader(FilePart::ConsoleHeader) || !reader.ReadHeader(FilePart::PbxHeader))
        return false;
    const auto count = reader.ReadCount();
    const auto defaults = count > 0U ? reader.ReadItems(*count) : std::nullopt;
    return defaults && defaults->CopyInto(items);
}

} // namespace qvhr
