#include "data/NumberingPlans.h"

#include "base/Bytes.h"
#include "base/Settings.h"
#include "data/Items.h"
#include "data/Place.h"
#include "platform/Files.h"

#include <algorithm>

namespace qvhr {

namespace {

// The file is a count of blocks, then the blocks: one for each model, with a record for each plan.
enum RecordWord { Model, Plan, FirstDefault, LastDefault, FirstAvailable, LastAvailable, WordsPerRecord };
constexpr qsizetype WordSize = 4;
constexpr qsizetype RecordSize = WordsPerRecord * WordSize;
constexpr qsizetype BlockSize = std::tuple_size_v<NumberingPlans> * RecordSize;

constexpr NumberRange PossibleNumbers{1, 999};

int WordAt(QByteArrayView bytes, int word)
{
    return LittleEndianAt<std::int32_t>(bytes, word * WordSize);
}

bool Encloses(NumberRange outer, NumberRange inner)
{
    return outer.Contains(inner.first) && outer.Contains(inner.last);
}

bool MakesSense(const NumberingPlan& plan)
{
    return Encloses(PossibleNumbers, plan.available) && Encloses(plan.available, plan.defaults) &&
           plan.defaults.Contains(plan.defaults.first + RecordCount(item::ExtensionNumbers) - 1);
}

// The block that names the model; in a file whose blocks name none, the one at the model's position.
std::optional<QByteArrayView> FindBlock(QByteArrayView blocks, qsizetype count, ModelCode model)
{
    const auto block = [blocks](qsizetype index) { return blocks.sliced(index * BlockSize, BlockSize); };
    bool namesModels = false;
    for (qsizetype index = 0; index < count; ++index) {
        if (WordAt(block(index), Model) == model)
            return block(index);
        namesModels = namesModels || WordAt(block(index), Model) != 0;
    }
    if (namesModels || model < 0 || model >= count)
        return std::nullopt;
    return block(model);
}

} // namespace

PlanFileResult DecodeNumberingPlans(QByteArrayView file, ModelCode model)
{
    if (file.size() < WordSize)
        return PlanFileError::NoCount;
    const QByteArrayView blocks = file.sliced(WordSize);
    const auto block = FindBlock(blocks, std::min<qsizetype>(WordAt(file, 0), blocks.size() / BlockSize), model);
    if (!block)
        return PlanFileError::BadRecord;

    NumberingPlans plans;
    for (qsizetype index = 0; index < std::ssize(plans); ++index) {
        const QByteArrayView record = block->sliced(index * RecordSize);
        plans[index] = {.defaults = {WordAt(record, FirstDefault), WordAt(record, LastDefault)},
                        .available = {WordAt(record, FirstAvailable), WordAt(record, LastAvailable)}};
    }
    if (!std::ranges::all_of(plans, MakesSense))
        return PlanFileError::BadRecord;
    return plans;
}

PlanFileResult LoadNumberingPlans(ModelCode model)
{
    const auto file = ReadFileContent(InstalledFilePath("DefPlanExt"));
    return file ? DecodeNumberingPlans(*file, model) : PlanFileError::NotOpened;
}

} // namespace qvhr
