#pragma once
// The program's pictures (tool buttons, eye buttons, task descriptions, warnings, splash),
// drawn at run time so that they stay sharp at any size and need no image plug-in.

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace truvex {

// The picture of a resource name ("EYE", "SAVEMENUENABLE", "TABLE", "2FORMULE",
// "2MOREFORMULE", "SYSTEMA1", "ADD", "Delete", "WARNING", "NEW", "OPEN", "SAVE", "CUT",
// "COPY", "PASTE", "DELETE", "TRUTHTABLE", "RAVN", "SLED", "SYSTEMA", "MINIM", "POST",
// "CALC", "HELP", "TRUVEX"), `size` pixels square. Unknown names give an empty picture.
QPixmap Picture(const QString& name, int size = 16);

// The same picture as an icon with sharp 16, 24 and 32 pixel renderings.
QIcon PictureIcon(const QString& name);

// The splash and About picture (246 × 343).
QPixmap SplashPicture();

}  // namespace truvex
