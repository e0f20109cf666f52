#pragma once

#include "ClassSet.h"

#include <QDialog>
#include <functional>
#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class WorksheetWindow;

// "Sınıf Seti": the class list, the class name and the keys option, then
// the whole set printed as one job or saved as one PDF. The list file and
// the class name are remembered for the next time.
class ClassSetDialog : public QDialog {
    Q_OBJECT
public:
    explicit ClassSetDialog(WorksheetWindow& window);

    QLineEdit* listEdit = nullptr;
    QLineEdit* classEdit = nullptr;
    QCheckBox* keysBox = nullptr;
    QPushButton* chooseButton = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* saveButton = nullptr;

    // Make the set and send it on; false when it was not made or not sent.
    bool printSet();
    bool saveSet(const QString& path);

    // The file choosers, replaced in tests.
    std::function<QString(const QString& current)> chooseListFile;
    std::function<QString()> choosePdfFile;

private:
    std::optional<ClassSetPdf> make();

    WorksheetWindow& window_;
};

// Runs the dialog for the window. Where the message boxes are scripted
// (tests, velnor-batch) no dialog can be answered, so only an installed
// script drives it.
void askForClassSet(WorksheetWindow& window);
std::function<void(ClassSetDialog&)>& classSetScript();
