#pragma once
#include <QIcon>

// The program's icon: the cross-section of a column with its bars and
// stirrup, drawn at the usual icon sizes.
QIcon drawWindowIcon();
