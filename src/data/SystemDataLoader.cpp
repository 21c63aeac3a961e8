#include "data/SystemDataLoader.h"

#include "data/DataCodes.h"
#include "data/ItemAdjustments.h"
#include "texts/Common.h"
#include "texts/Data.h"

#include <algorithm>

namespace qvhr {
namespace {

// The two types take each other's files; a console or PBX without a type takes only files without one.
bool TypesFit(int type, int typeOfFile)
{
    return CheckLevelAccess(type, typeOfFile, /*strict=*/false);
}

ModelMatch MatchModels(ModelCode model, const SystemData& data)
{
    std::vector matches{CheckModelCompatibility(model, data.console.model)};
    if (data.pbx.model != FileHeader::NoModel) {
        matches.push_back(CheckModelCompatibility(data.console.model, data.pbx.model));
        matches.push_back(CheckModelCompatibility(model, data.pbx.model));
    }
    for (const ModelMatch worst : {ModelMatch::Incompatible, ModelMatch::SameGroup}) {
        if (std::find(matches.begin(), matches.end(), worst) != matches.end())
            return worst;
    }
    return ModelMatch::Same;
}

} // namespace

struct SystemDataLoader::Places {
    place::FileParts parts;
    std::uint16_t wrongType;
    std::uint16_t wrongVersion;
    std::uint16_t wrongModel;
    std::uint16_t noItems;
};

SystemDataLoader::SystemDataLoader(DataHost& host, Purpose purpose, QByteArray dataVersion)
    : m_host(host), m_context(host.Context()), m_purpose(purpose), m_dataVersion(std::move(dataVersion))
{}

const SystemDataLoader::Places& SystemDataLoader::CodePlaces() const
{
    using namespace place;
    static constexpr Places Opening{LoadParts, LoadWrongType, LoadWrongVersion, LoadWrongModel, LoadNoItems};
    static constexpr Places Sending{SetAllParts, SetAllWrongConsoleType, SetAllWrongVersion, SetAllWrongModel,
                                    SetAllNoItems};
    return IsForPbx() ? Sending : Opening;
}

DataResult SystemDataLoader::Load(CFileAccess& file, SystemData& data)
{
    SystemDataReader reader(file);
    const auto console = reader.ReadHeader(FilePart::ConsoleHeader);
    if (!console)
        return RefuseAsDamaged(reader.Fault());
    if (!TypesFit(m_context.pbxType, console->pbxType))
        return RefuseAsForeign(CodePlaces().wrongType);

    const auto pbx = reader.ReadHeader(FilePart::PbxHeader);
    if (!pbx)
        return RefuseAsDamaged(reader.Fault());
    if (IsForPbx() && !TypesFit(m_context.connectedPbx.GetKind(), pbx->pbxType))
        return RefuseAsForeign(place::SetAllWrongPbxType);

    if (!CheckDataVersion(console->dataVersion))
        return RefuseAsDamaged(place::Refusal(CodePlaces().wrongVersion));

    data = {*console, *pbx};
    const DataResult model = CheckModel(data);
    return model == DataResult::Done ? ReadItems(reader, data) : model;
}

bool SystemDataLoader::CheckDataVersion(const QByteArray& version) const
{
    return version == m_dataVersion || version == FirstDataVersion;
}

DataResult SystemDataLoader::CheckModel(const SystemData& data)
{
    if (m_purpose == Purpose::OpenDefaultFile) {
        const bool isOwn = CheckModelCompatibility(m_context.model, data.console.model) == ModelMatch::Same;
        return isOwn ? DataResult::Done : RefuseAsForeign(place::LoadDefaultFile);
    }

    const ModelMatch match = MatchModels(IsForPbx() ? m_context.connectedPbx.GetModelIndex() : m_context.model, data);
    if (match == ModelMatch::Incompatible)
        return RefuseAsForeign(CodePlaces().wrongModel);
    if (match == ModelMatch::SameGroup &&
        !m_host.ShowMessage({DataMessage::Kind::Question, text::FileOfRelatedModel, text::UseFileAnyway}))
        return DataResult::Cancelled;
    return DataResult::Done;
}

DataResult SystemDataLoader::ReadItems(SystemDataReader& reader, SystemData& data)
{
    const auto count = reader.ReadCount();
    if (count == 0U)
        return RefuseAsDamaged(place::Refusal(CodePlaces().noItems));
    auto items = count ? reader.ReadItems(*count) : std::nullopt;
    if (!items)
        return RefuseAsDamaged(reader.Fault());

    data.items = std::move(*items);
    AdjustItemsForPbxType(data.items, m_context.pbxType);
    return DataResult::Done;
}

DataResult SystemDataLoader::RefuseAsForeign(std::uint16_t place)
{
    const TextId text = m_purpose == Purpose::OpenDefaultFile ? text::GeneralError : text::FileOfOtherModel;
    m_host.ShowMessage({.text = text, .code = place::Refusal(place)});
    return DataResult::Refused;
}

DataResult SystemDataLoader::RefuseAsDamaged(MessageCode code)
{
    if (m_purpose != Purpose::SendToPbxQuietly)
        m_host.ShowMessage({.text = text::FileAccessFailed, .code = code});
    return DataResult::Refused;
}

DataResult SystemDataLoader::RefuseAsDamaged(const FileFault& fault)
{
    return RefuseAsDamaged(CodePlaces().parts.CodeOf(fault));
}

} // namespace qvhr
