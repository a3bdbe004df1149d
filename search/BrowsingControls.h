#pragma once
#include "state/FormState.h"

// "+", "-", "&Outras soluções" and the row box of the frame "Opções".
inline void setBrowsingVisible(FormState& f, bool visible) {
    f.Command9Visible = f.Command10Visible = f.Command11Visible = visible;
    f.Text8.visible = visible;
}
