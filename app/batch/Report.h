#pragma once
// The batch tool's report: each part of the program adds its own fields to
// the one JSON object (app/batch/Json.h, no Qt: the browser builds it too).
#include "app/batch/Json.h"
#include "app/batch/ScriptedDialogs.h"
#include "run/RunContext.h"

void reportRun(JsonObject& o, const RunContext& r, const ScriptedDialogs& d);
void reportDetailing(JsonObject& o, const RunContext& r);
void reportSketch(JsonObject& o, const RunContext& r);
void reportSearch(JsonObject& o, const RunContext& r);
void reportSecondOrder(JsonObject& o, const RunContext& r);
void reportCheck(JsonObject& o, const RunContext& r);
void reportSchedule(JsonObject& o, const RunContext& r);
