#pragma once
// A report that works a verdict out again: the layering check must refuse it.
#include "detailing/Rule.h"
