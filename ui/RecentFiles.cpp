/*
 * Keeps a short list of paths and rewrites it whole to QSettings after each change. Paths are made
 * absolute first, so a relative and a full spelling of one file match.
 */
#include "ui/RecentFiles.h"

#include <QFileInfo>
#include <QSettings>

namespace {
const QString kKey = QStringLiteral("recentFiles");

QString absolute(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}
} // namespace

std::unique_ptr<QSettings> programSettings() {
    return std::make_unique<QSettings>(QStringLiteral("Ortelan Zureva"),
                                       QStringLiteral("Ortelan Zureva"));
}

RecentFiles::RecentFiles() {
    const QStringList stored = programSettings()->value(kKey).toStringList();
    for (const QString& f : stored)
        if (!f.isEmpty() && !files_.contains(f) && files_.size() < kMax) files_ << f;
}

void RecentFiles::add(const QString& path) {
    const QString p = absolute(path);
    // Removing the path first moves a known file to the front: A, B, C becomes C, A, B after
    // adding C.
    files_.removeAll(p);
    files_.prepend(p);
    while (files_.size() > kMax) files_.removeLast();
    store();
}

void RecentFiles::remove(const QString& path) {
    files_.removeAll(absolute(path));
    store();
}

void RecentFiles::store() const {
    auto s = programSettings();
    s->setValue(kKey, files_);
    s->sync();
}
