#pragma once
// A lower layer that reaches up: the layering check must refuse it.
#include "search/High.h"
