/*
 * Builds the frame every worksheet window shares: a banner, teacher and date edits, a 1–40 copy
 * combo, generate, preview and print buttons, and a bottom panel. Two frame presets place these
 * for fraction and number windows. Subclasses make a sheet in ButtonHazirlaClick, and
 * finishGeneration writes the teacher and date into the page footers. finishGeneration also turns
 * preview and print on or off together. SinglePageWindow keeps its own copy of the page it was
 * given.
 */
#include "WorksheetWindow.h"

#include "Errors.h"
#include "Handlers.h"
#include "Page.h"
#include "PageFrame.h"
#include "PageOutput.h"
#include "Today.h"

QStringList copiesItems()
{
    QStringList items;
    // Entry text equals the copy count, and index 0 is one copy.
    for (int i = 1; i <= 40; ++i)
        items.append(QString::number(i));
    return items;
}

WorksheetFrame fractionWindowFrame(const QString& panel2Caption, int clientWidth, int clientHeight)
{
    WorksheetFrame f;
    f.panel2Caption = panel2Caption;
    f.copiesLabel = QStringLiteral("Yazdırma sayısı (Kopya)");
    f.generateButton = QStringLiteral("ButtonKesirHazirla");
    f.previewButton = QStringLiteral("ButtonKesirBak");
    f.printButton = QStringLiteral("ButtonKesirYazdir");
    f.printTooltip = QStringLiteral("Yazdırırken yarım kağıt kullanınız.");
    f.generateEnabledAtStart = false;
    f.teacherLabelAt = {8, 112};
    f.teacherEditAt = {56, 108};
    f.dateLabelAt = {8, 136};
    f.dateEditAt = {56, 132};
    // Sized from the client width: a width of 200 gives 136-pixel edits and puts the copy combo at
    // x 142.
    f.editWidth = clientWidth - 64;
    f.copiesLabelAt = {8, 160};
    f.copiesComboAt = {clientWidth - 58, 156};
    f.copiesWidth = 50;
    f.generate = {8, 190, 75, 25};
    f.preview = {88, 190, 50, 25};
    f.print = {142, 190, 50, 25};
    f.panel2 = {8, clientHeight - 23, clientWidth - 16, 17};
    return f;
}

WorksheetFrame numberWindowFrame(const QString& panel2Caption)
{
    WorksheetFrame f;
    f.panel2Caption = panel2Caption;
    f.teacherLabel = QStringLiteral("Öğretmen");
    f.generateEnabledAtStart = false;
    f.teacherLabelAt = {8, 124};
    f.teacherEditAt = {56, 120};
    f.dateLabelAt = {8, 148};
    f.dateEditAt = {56, 144};
    f.editWidth = 140;
    f.copiesLabelAt = {8, 172};
    f.copiesComboAt = {128, 168};
    f.copiesWidth = 60;
    f.generate = {8, 192, 75, 25};
    f.preview = {85, 192, 55, 25};
    f.print = {144, 192, 55, 25};
    f.panel2 = {8, 224, 189, 17};
    return f;
}

WorksheetWindow::WorksheetWindow(const QString& instanceName, const QString& caption, int clientWidth,
                                 int clientHeight, const WorksheetFrame& frame)
    : VelnorForm(instanceName, caption, clientWidth, clientHeight)
{
    // A null panel1 falls back to a 25-pixel banner across the width inside 8-pixel margins.
    addBanner(QStringLiteral("Panel1"), frame.panel1.isNull() ? QRect(8, 8, clientWidth - 16, 25) : frame.panel1);
    addLabel(QStringLiteral("Label3"), frame.teacherLabel, frame.teacherLabelAt);
    teacherEdit_ = addEdit(QStringLiteral("Edit1"), frame.teacherEditAt, frame.editWidth);
    addLabel(QStringLiteral("Label4"), QStringLiteral("Tarih"), frame.dateLabelAt);
    dateEdit_ = addEdit(QStringLiteral("Edit2"), frame.dateEditAt, frame.editWidth);
    addLabel(frame.copiesLabelName, frame.copiesLabel, frame.copiesLabelAt);
    copiesCombo_ = addCombo(frame.copiesCombo, frame.copiesComboAt, frame.copiesWidth, copiesItems(), 0);
    generateButton_ = addButton(frame.generateButton, frame.generateCaption, frame.generate);
    previewButton_ = addButton(frame.previewButton, QStringLiteral("Bak"), frame.preview);
    printButton_ = addButton(frame.printButton, QStringLiteral("Yazdır"), frame.print);
    if (!frame.printTooltip.isEmpty())
        printButton_->setToolTip(frame.printTooltip);
    addPanel(QStringLiteral("Panel2"), frame.panel2Caption,
             frame.panel2.isNull() ? QRect(8, clientHeight - 22, clientWidth - 16, 17) : frame.panel2);

    onClick(generateButton_, [this] { ButtonHazirlaClick(); });
    onClick(previewButton_, [this] { ButtonBakClick(); });
    onClick(printButton_, [this] { ButtonYazdirClick(); });

    // Creation steps shared by every worksheet window.
    setSheetReady(false);
    generateButton_->setEnabled(frame.generateEnabledAtStart);
    dateEdit_->setText(Today::format(Today::date()));
}

void WorksheetWindow::FormActivate()
{
    // Each activation resets the copy count to 1.
    copiesCombo_->setCurrentIndex(0);
}

void WorksheetWindow::ButtonBakClick()
{
    PageOutput::current().preview(currentPage());
}

void WorksheetWindow::ButtonYazdirClick()
{
    printWithChosenCopies(currentPage());
}

void WorksheetWindow::printWithChosenCopies(Page& page)
{
    // The combo text is the number itself, so "3" prints three copies.
    printCopies(page, toInt(copiesCombo_->currentText()));
}

void WorksheetWindow::fillFooters(std::initializer_list<Page*> pages)
{
    for (Page* page : pages)
        fillFooter(*page, teacherEdit_->text(), dateEdit_->text());
}

void WorksheetWindow::finishGeneration(bool accepted, std::initializer_list<Page*> pages)
{
    // Footers are filled even for a refused press, on whatever pages are passed in.
    fillFooters(pages);
    setSheetReady(accepted);
}

void WorksheetWindow::setSheetReady(bool ready)
{
    previewButton_->setEnabled(ready);
    printButton_->setEnabled(ready);
}

SinglePageWindow::SinglePageWindow(const QString& instanceName, const QString& caption, int clientWidth,
                                   int clientHeight, const WorksheetFrame& frame, const Page& page)
    : WorksheetWindow(instanceName, caption, clientWidth, clientHeight, frame), page_(std::make_unique<Page>(page))
{
}

SinglePageWindow::~SinglePageWindow() = default;
