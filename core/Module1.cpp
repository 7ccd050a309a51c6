#include "core/Module1.h"

SharedState Module1;
