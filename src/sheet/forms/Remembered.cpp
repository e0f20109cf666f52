/*
 * Keeps settings in an INI file in user scope, with the application title as both organization and
 * application name. It also picks a documents folder, and gates the remembered teacher name behind
 * a process-wide flag.
 */
#include "Remembered.h"

#include "AppTexts.h"

#include <QDir>
#include <QStandardPaths>

namespace {
const QString TeacherKey = QStringLiteral("ogretmen");
// Starts off, so the name is neither read nor written until enable(true) is called.
bool teacherOn = false;
}

std::unique_ptr<QSettings> velnorSettings()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, AppTexts::title(), AppTexts::title());
}

QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to home when the platform reports no documents location or the folder does not
    // exist.
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

void RememberedTeacher::enable(bool on) { teacherOn = on; }

bool RememberedTeacher::enabled() { return teacherOn; }

// While the flag is off this is always empty, whatever is stored.
QString RememberedTeacher::name() { return teacherOn ? velnorSettings()->value(TeacherKey).toString() : QString(); }

void RememberedTeacher::keep(const QString& name)
{
    if (teacherOn)
        velnorSettings()->setValue(TeacherKey, name);
}
