#include "app/batch/Hooks.h"
#include "search/Search.h"

// "--search": "Calcula &melhor solução" in place of the plain run.
void batchSearch(RunContext& r) {
    searchBestArrangement(r);
}
