// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// The program's numbered string table: help texts 1..6, the about text 7, the readings 11..49 and the
// compatibility texts 101..109. An entry's lines are separated by CR LF, with no break after the last.
// An id with no entry gives std::nullopt.
std::optional<QString> loadText(int id);
