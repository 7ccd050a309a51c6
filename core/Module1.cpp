#include "Module1.h"

SharedState Module1;
