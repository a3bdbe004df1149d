// Placeholder until the search lands.
#include "search/Search.h"
void Command8_Click(Run&) {}
void Command9_Click(Run&) {}
void Command10_Click(Run&) {}
void Command11_Click(Run&) {}
