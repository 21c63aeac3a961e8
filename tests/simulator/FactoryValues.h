// Makes a simulated PBX start from the console's default data.
#pragma once

namespace qvhr::test {

class SimulatedPbx;

// Those of the model that the PBX has now.
void ProgramFactoryValues(SimulatedPbx& pbx);

} // namespace qvhr::test
