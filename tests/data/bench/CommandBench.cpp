// How long the console itself takes over the commands of a whole system.
#include "data/DefaultData.h"
#include "data/ReadJob.h"
#include "data/WriteJob.h"
#include "tests/support/Bench.h"

int main()
{
    using namespace qvhr;
    constexpr int Runs = 21;
    constexpr double GoalMilliseconds = 20;

    const CDataItemMap image = MakeDefaultImage(0);
    std::optional<WriteJob> job;
    const double building = test::MedianMilliseconds(Runs, [&] { job = WriteJob::ForWholeSystem(image, 0); });

    // Set commands have the form of replies. The PBX also answers for the empty attendant entries, which are not sent.
    std::vector<std::string> lines;
    for (const CommandList& list : job.value().Lists())
        lines.insert(lines.end(), list.begin(), list.end());
    for (int entry = 0; entry < 1000; ++entry)
        lines.push_back(QString::asprintf("54%dS%02d/0/", entry / 100, entry % 100).toStdString());

    const double parsing = test::MedianMilliseconds(Runs, [&] {
        ReadJob read = ReadJob::ForWholeSystem(0);
        for (const std::string& line : lines)
            read.ParseReplyLine(line);
    });

    test::ReportFigure("building the commands of a whole system", building, GoalMilliseconds, "ms");
    test::ReportFigure("parsing the replies of a whole system", parsing, GoalMilliseconds, "ms");
}
