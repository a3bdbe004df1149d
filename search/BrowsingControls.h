#pragma once
#include "state/FormState.h"

// "+", "-", "&Outras soluções" and the row box of the frame "Opções".
inline void showBrowsing(FormState& f) {
    f.Command9Visible = f.Command10Visible = f.Command11Visible = true;
    f.Text8.visible = true;
}

inline void hideBrowsing(FormState& f) {
    f.Command9Visible = f.Command10Visible = f.Command11Visible = false;
    f.Text8.visible = false;
}
