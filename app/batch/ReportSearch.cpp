#include "app/batch/Report.h"

void reportSearch(QJsonObject&, const Run&) {}
