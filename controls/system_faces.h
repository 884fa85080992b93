// The faces this system is asked for in place of a designed font name, where the two differ.
#pragma once

#include <QString>

#include <utility>
#include <vector>

// Pairs of a designed family and the family asked of this system's font database in its place. One source
// file per system, chosen by CMake.
std::vector<std::pair<QString, QString>> systemFaces();
