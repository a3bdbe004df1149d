#pragma once
// The batch tool's report: each part of the program adds its own fields to
// the one JSON object.
#include "app/batch/ScriptedDialogs.h"
#include "run/RunContext.h"

#include <QJsonObject>

void reportRun(QJsonObject& o, const RunContext& r, const ScriptedDialogs& d);
void reportDetailing(QJsonObject& o, const RunContext& r);
void reportSketch(QJsonObject& o, const RunContext& r);
void reportSearch(QJsonObject& o, const RunContext& r);
void reportSecondOrder(QJsonObject& o, const RunContext& r);
void reportCheck(QJsonObject& o, const RunContext& r);
void reportSchedule(QJsonObject& o, const RunContext& r);
