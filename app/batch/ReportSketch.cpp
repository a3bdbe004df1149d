#include "app/batch/Report.h"

void reportSketch(QJsonObject&, const Run&) {}
