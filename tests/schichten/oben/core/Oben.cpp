// A file of the core that reaches up, in both spellings.
#include "ui/HauptF.h"
#include <commands/Befehlsteil.h>
