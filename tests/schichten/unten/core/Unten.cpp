// A file of the core that includes only what it may.
#include <sys/stat.h>
#include <vector>

#include "core/Kernteil.h"
#include <platform/Plattform.h>
