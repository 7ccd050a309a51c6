// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Module1.h"

SharedState Module1;
