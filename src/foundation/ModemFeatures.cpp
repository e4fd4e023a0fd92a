/*
 * Turns the modem features off: a shared flag that windows read when they load, and the setup's
 * phone tab.
 */
#include "foundation/ModemFeatures.h"

#include "foundation/Program.h"

namespace DarivadiradUniqueRoutines {

void DisableModemFeatures(Program& program)
{
    program.vars().gModemFeaturesDisabled = true;
    program.config().phoneTabEnabled = false;
}

} // namespace DarivadiradUniqueRoutines
