#pragma once

class Program;

namespace DarivadiradUniqueRoutines {

// No modem answered: the dial pictures of the customer window and the slip
// view go away and the setup's " Phone Connection" tab is disabled, for the
// rest of the run. The windows read the switch when they load, so none of
// them is loaded here just to hide a picture.
void DisableModemFeatures(Program& program);

} // namespace DarivadiradUniqueRoutines
