#pragma once

#include <QSettings>
#include <QString>

#include <memory>

// What the application keeps between runs, in the user's Velnor settings.
std::unique_ptr<QSettings> velnorSettings();

// Where a teacher keeps files: the documents folder, else the home folder.
QString documentsFolder();

// The teacher's name typed last in any worksheet window. Off unless the
// application turns it on, so velnor-batch and tests neither read nor
// write it and their runs stay reproducible.
namespace RememberedTeacher {
void enable(bool on);
bool enabled();
QString name();
void keep(const QString& name);
}
