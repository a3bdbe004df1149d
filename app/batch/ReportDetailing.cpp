#include "app/batch/Report.h"

void reportDetailing(QJsonObject&, const Run&) {}
