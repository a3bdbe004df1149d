// Placeholder until the search lands.
#include "search/Search.h"
void Command8_Click(Run&) {}
