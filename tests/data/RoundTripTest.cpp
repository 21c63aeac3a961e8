// The set builders and the reply parser against the simulated PBX's programming, which knows neither.
#include "data/DefaultData.h"
#include "data/ItemTable.h"
#include "data/ReadJob.h"
#include "data/WriteJob.h"
#include "tests/data/support/RandomImage.h"
#include "tests/simulator/ProgramStore.h"

#include <gmock/gmock.h>

namespace qvhr::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One model of each character table.
constexpr int Models[] = {0, 2, 8, 21};

std::vector<std::string> Split(const CommandList& block)
{
    std::vector<std::string> commands;
    for (const std::string& entry : block) {
        for (const QByteArray& command : QByteArray::fromStdString(entry).chopped(1).split('\r'))
            commands.push_back(command.toStdString());
    }
    return commands;
}

void Write(const std::optional<WriteJob>& job, ProgramStore& pbx)
{
    ASSERT_TRUE(job);
    for (const WriteBlock& block : job->Blocks()) {
        for (const std::string& command : Split(block.commands))
            EXPECT_TRUE(pbx.Set(command)) << command;
    }
}

// Gives the lines that were refused.
std::vector<std::string> Parse(std::vector<std::string> lines, ReadJob& job)
{
    std::erase_if(lines, [&job](const std::string& line) { return job.ParseReplyLine(line); });
    return lines;
}

CDataItemMap ReadWholeSystem(const ProgramStore& pbx, int model)
{
    ReadJob job = ReadJob::ForWholeSystem(model);
    // The PBX has four voice mail ports, of which the console programs two.
    EXPECT_THAT(Parse(pbx.Dump(), job), ElementsAre("102E01/0/", "102E02/0/"));
    return job.Received();
}

TEST(RoundTrip, AWholeSystemComesBackAsItWent)
{
    for (const int model : Models) {
        for (const CDataItemMap& image : {MakeRandomImage(model, model), MakeRandomImage(model, 100 + model)}) {
            ProgramStore pbx;
            Write(WriteJob::ForWholeSystem(image, model), pbx);
            EXPECT_THAT(Differences(image, ReadWholeSystem(pbx, model)), IsEmpty()) << "model " << model;
        }
    }
}

TEST(RoundTrip, WritingOnlyTheChangesLeavesNothingOfTheOldValues)
{
    ProgramStore pbx;
    CDataItemMap current;
    for (unsigned seed = 1; seed <= 4; ++seed) {
        const CDataItemMap next = MakeRandomImage(0, seed);
        Write(WriteJob::ForItems(next.Items(), current, 0), pbx);
        EXPECT_THAT(Differences(next, ReadWholeSystem(pbx, 0)), IsEmpty()) << "seed " << seed;
        EXPECT_THAT(WriteJob::ForItems(next.Items(), next, 0).value().Blocks(), IsEmpty());
        current = next;
    }
}

TEST(RoundTrip, EveryItemReadOnItsOwnBringsItsExpectedLines)
{
    const CDataItemMap image = MakeRandomImage(0, 7);
    ProgramStore pbx;
    Write(WriteJob::ForWholeSystem(image, 0), pbx);

    CDataItemMap received;
    for (const ItemSpec& spec : ItemTable()) {
        if (!spec.IsReadable())
            continue;
        ReadJob job = ReadJob::ForItems({spec.id}, 0);
        std::size_t lines = 0;
        for (const std::string& command : Split(job.Blocks().front())) {
            const auto reply = pbx.Get(command);
            ASSERT_TRUE(reply) << command;
            lines += reply->size();
            Parse(*reply, job);
        }
        EXPECT_EQ(lines, static_cast<std::size_t>(job.ExpectedLines())) << spec.command.code;
        received.Merge(job.Received());
    }
    EXPECT_EQ(received.GetCount(), 316U);
    EXPECT_THAT(Differences(image, received), IsEmpty());
}

TEST(RoundTrip, APbxTakesTheDefaultDataAndGivesItBack)
{
    CDataItemMap defaults = MakeDefaultImage(0);
    ProgramStore pbx;
    Write(WriteJob::ForWholeSystem(defaults, 0), pbx);
    for (const ItemId neverSent : {item::DateTime, item::FirmwareDetail, item::CurrentTimeService})
        defaults.RemoveItem(neverSent);
    EXPECT_THAT(Differences(defaults, ReadWholeSystem(pbx, 0)), IsEmpty());
}

} // namespace
} // namespace qvhr::test
