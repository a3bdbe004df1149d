#pragma once
// Runs the batch tool in a folder of its own, so no "Padrão.txt" of the
// developer's is picked up unless a test puts one there.
#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

struct BatchResult {
    int exitCode = -1;
    QByteArray out, err;
};

inline BatchResult runBatch(const QStringList& args, const QString& dir) {
    QProcess p;
    p.setWorkingDirectory(dir);
    p.start(QString(ZUREVA_BINARY_DIR) + "/zureva-batch", args);
    p.waitForFinished(120000);
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

inline QJsonObject jsonOf(const BatchResult& r) {
    return QJsonDocument::fromJson(r.out).object();
}
