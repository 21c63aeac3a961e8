#include "tests/simulator/FactoryValues.h"

#include "data/DefaultData.h"
#include "data/Items.h"
#include "data/WriteJob.h"
#include "tests/simulator/SimulatedPbx.h"

namespace qvhr::test {

void ProgramFactoryValues(SimulatedPbx& pbx)
{
    const int model = pbx.Settings().model;
    const CDataItemMap image = MakeDefaultImage(model);
    const WriteJob job = WriteJob::ForWholeSystem(image, model).value();
    // A transfer of the whole system leaves the current time service alone, but a PBX always has one.
    const int service = image.Items().Number(PlaceOf(item::CurrentTimeService));
    std::vector<std::string> commands{"SN78S/" + std::to_string(service) + '/'};
    for (const CommandList& list : job.Lists()) {
        for (const std::string& command : list)
            commands.push_back(command.substr(0, command.size() - 1));
    }
    pbx.ProgramFactoryValues(commands);
}

} // namespace qvhr::test
