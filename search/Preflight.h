#pragma once
// What depends on the inputs alone is settled once, before the enumeration,
// so that no dialog opens for a candidate.
#include "state/Run.h"

// A wall column is a property of the section: true after its message was
// shown once. The state is left as it was.
bool IsWallColumn(Run& r);

// The aggregate rule of the nominal cover asks its question the same way for
// every candidate; this asks it at most once and gives the answer every
// candidate is to get (Ignore when the rule does not ask, and then it never
// asks a candidate either). The state is left as it was.
CoverAnswer AskAggregateOnce(Run& r);
