#include "app/batch/Hooks.h"
#include "search/AlternativeSelection.h"
#include "search/AlternativesTable.h"
#include "search/ArrangementSearch.h"
#include "search/Browsing.h"
#include "search/SolutionSort.h"

// "--search": "Calcula &melhor solução" in place of the plain run.
void batchSearch(RunContext& r) {
    searchBestArrangement(r);
}
