#pragma once

#include "VelnorForm.h"

#include <initializer_list>
#include <memory>

// The window-side frame every worksheet window carries, and where it sits.
struct WorksheetFrame {
    QString panel2Caption;
    QString teacherLabel = QStringLiteral("Öğrtm.");
    QString copiesLabel = QStringLiteral("Yazdırma sayısı (Kopya) :");
    QString copiesCombo = QStringLiteral("ComboBox4");
    QString copiesLabelName = QStringLiteral("Label6");
    QString generateButton = QStringLiteral("ButtonHazirla");
    QString generateCaption = QStringLiteral("Yeni Hazırla");
    QString previewButton = QStringLiteral("ButtonBak");
    QString printButton = QStringLiteral("ButtonYazdir");
    QString printTooltip;
    bool generateEnabledAtStart = true;

    QPoint teacherLabelAt, teacherEditAt;
    QPoint dateLabelAt, dateEditAt;
    int editWidth = 121;
    QPoint copiesLabelAt, copiesComboAt;
    int copiesWidth = 50;
    QRect generate, preview, print;
    QRect panel1, panel2;
};

// The frame steps every worksheet window shares: creation, activation,
// the footer after generating, "Bak" and "Yazdır".
class WorksheetWindow : public VelnorForm {
    Q_OBJECT
public:
    WorksheetWindow(const QString& instanceName, const QString& caption, int clientWidth, int clientHeight,
                    const WorksheetFrame& frame);

    void FormActivate() override;
    virtual void ButtonHazirlaClick() = 0;
    virtual void ButtonBakClick();
    virtual void ButtonYazdirClick();

    // The page "Bak" and "Yazdır" use.
    virtual Page& currentPage() = 0;

    QLineEdit* teacherEdit() const { return teacherEdit_; }
    QLineEdit* dateEdit() const { return dateEdit_; }
    QComboBox* copiesCombo() const { return copiesCombo_; }
    QPushButton* generateButton() const { return generateButton_; }
    QPushButton* previewButton() const { return previewButton_; }
    QPushButton* printButton() const { return printButton_; }

protected:
    // The last steps of a generation: the footer of each page from the two
    // edits, then preview and print enabled when the sheet was accepted.
    void finishGeneration(bool accepted, std::initializer_list<Page*> pages);
    void fillFooters(std::initializer_list<Page*> pages);
    void setSheetReady(bool ready);
    // Prints the page with the number chosen in the copies combo.
    void printWithChosenCopies(Page& page);

private:
    QLineEdit* teacherEdit_ = nullptr;
    QLineEdit* dateEdit_ = nullptr;
    QComboBox* copiesCombo_ = nullptr;
    QPushButton* generateButton_ = nullptr;
    QPushButton* previewButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
};

// The frame of the fraction and decimal windows, which name and place
// their controls alike.
WorksheetFrame fractionWindowFrame(const QString& panel2Caption, int clientWidth, int clientHeight);
// The frame of the number-exercise and measurement windows.
WorksheetFrame numberWindowFrame(const QString& panel2Caption);

// The 40 items of every copies combo.
QStringList copiesItems();

// A worksheet window with one framed page, as most of them are.
class SinglePageWindow : public WorksheetWindow {
    Q_OBJECT
public:
    SinglePageWindow(const QString& instanceName, const QString& caption, int clientWidth, int clientHeight,
                     const WorksheetFrame& frame, const Page& page);
    ~SinglePageWindow() override;

    Page& sheet() { return *page_; }
    Page& currentPage() override { return *page_; }
    QVector<Page*> pages() override { return {page_.get()}; }

protected:
    void finishGeneration(bool accepted) { WorksheetWindow::finishGeneration(accepted, {page_.get()}); }

private:
    std::unique_ptr<Page> page_;
};
