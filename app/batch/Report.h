#pragma once
// The batch tool's report: each part of the program adds its own fields to
// the one JSON object.
#include "app/batch/ScriptedDialogs.h"
#include "state/Run.h"

#include <QJsonObject>

void reportRun(QJsonObject& o, const Run& r, const ScriptedDialogs& d);
void reportDetailing(QJsonObject& o, const Run& r);
void reportSketch(QJsonObject& o, const Run& r);
void reportSearch(QJsonObject& o, const Run& r);
