#pragma once
// The program folder: history lists, the default task file, protocols, the dictionary.

#include <QString>

namespace truvex {

// TRUVEX_HOME when set; else the executable's folder when it is writable and not an
// installed bin folder; else the per-user data folder (created when missing). Never ends
// with a separator.
QString ProgramFolder();

// A file name inside the program folder.
QString ProgramFile(const QString& name);

}  // namespace truvex
