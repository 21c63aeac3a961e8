#include "tests/simulator/FactoryValues.h"

#include "data/DefaultData.h"
#include "data/WriteJob.h"
#include "tests/simulator/SimulatedPbx.h"

namespace qvhr::test {

void ProgramFactoryValues(SimulatedPbx& pbx)
{
    const int model = pbx.Settings().model;
    const WriteJob job = WriteJob::ForWholeSystem(MakeDefaultImage(model), model).value();
    std::vector<std::string> commands;
    for (const CommandList& list : job.Lists()) {
        for (const std::string& command : list)
            commands.push_back(command.substr(0, command.size() - 1));
    }
    pbx.ProgramFactoryValues(commands);
}

} // namespace qvhr::test
