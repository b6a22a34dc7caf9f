// Routines whose screens are not built yet: they do nothing until then.
#include "flow/records_screens.h"

