#pragma once
#include <QString>
#include <QStringList>

#include <memory>

class QSettings;

// The program's user settings (only the recently used files). The batch tool
// never reads them: it starts from "Padrão.txt" of the current folder, as the
// window does.
std::unique_ptr<QSettings> programSettings();

// The files last opened or saved through the file dialog, newest first, at
// most five, as absolute paths; every change is written to the settings at
// once, so a second window sees it.
class RecentFiles {
  public:
    static constexpr int kMax = 5;
    RecentFiles();
    const QStringList& files() const { return files_; }
    void add(const QString& path);
    void remove(const QString& path);

  private:
    void store() const;
    QStringList files_;
};
