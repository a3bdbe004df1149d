#pragma once
// Quantities of the column that the bar schedule shows and the run checks
// for finiteness: the one formula of each.

// Concrete of the column, m³, from its section and length in cm.
inline double concreteVolume_m3(double base_cm, double height_cm, double length_cm) {
    return base_cm * height_cm * length_cm / 1e6;
}

// Steel per cubic metre of concrete, kg/m³; 0 without concrete.
inline double steelRate_kgm3(double steel_kg, double volume_m3) {
    return volume_m3 > 0 ? steel_kg / volume_m3 : 0;
}
