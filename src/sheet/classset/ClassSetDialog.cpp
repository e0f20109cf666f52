/*
 * Dialog for a class set: the list file, the class name and the keys option. make() refuses an
 * empty path or an unusable list, remembers the inputs, then runs makeClassSet under a modal
 * progress box. The print and save buttons each call make() and pass the PDF on; the dialog closes
 * only when that succeeded. Button handlers go through onClick, so an error thrown while making or
 * saving is shown in the standard error box and the dialog stays open. askForClassSet shows the
 * dialog only under the Qt boxes; otherwise an installed script drives it.
 */
#include "ClassSetDialog.h"

#include "AppTexts.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Handlers.h"
#include "PageOutput.h"
#include "Remembered.h"
#include "SafeFile.h"
#include "WorksheetWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include <memory>

namespace {

// Settings keys for the remembered list path and class name. The constructor reads them, and make
// writes them only once a list has proved usable.
const QString ListKey = QStringLiteral("SinifSeti/Liste");
const QString ClassKey = QStringLiteral("SinifSeti/Sinif");
// A short set never flashes the progress box.
constexpr int ProgressDelayMs = 400;
// Events are let in this often while a page is made: a click on "İptal"
// counts at once, and the set does not pay for looking.
constexpr int EventsEveryMs = 25;

// Progress for makeClassSet shown in a cancellable box. Its range is 0 to 0 until the first
// carryOn sets the real maximum.
class ProgressBox : public ClassSetProgress {
public:
    explicit ProgressBox(QWidget* parent)
        : box_(QStringLiteral("Sınıf seti hazırlanıyor..."), QStringLiteral("İptal"), 0, 0, parent)
    {
        box_.setWindowTitle(AppTexts::title());
        box_.setWindowModality(Qt::ApplicationModal);
        box_.setMinimumDuration(ProgressDelayMs);
        // With both turned off, reaching the last step neither closes nor resets the box while the
        // PDF is still being finished.
        box_.setAutoClose(false);
        box_.setAutoReset(false);
        sinceEvents_.start();
    }
    // Called once per step. It always lets events in, so the bar repaints and a click on "İptal"
    // is seen before the next page is started.
    bool carryOn(int done, int total) override
    {
        box_.setMaximum(total);
        box_.setValue(done);
        letEventsIn();
        return !box_.wasCanceled();
    }
    bool stillWanted() override
    {
        // Between those checks only the cancel flag is read, which keeps this cheap when it is
        // called many times per page.
        if (sinceEvents_.hasExpired(EventsEveryMs))
            letEventsIn();
        return !box_.wasCanceled();
    }

private:
    // Until the modal box is up, a click could reach the set's own dialog
    // and start a second set inside this one; such clicks wait.
    void letEventsIn()
    {
        // All events are let in only once the box is visible and modal.
        QApplication::processEvents(box_.isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
        sinceEvents_.start();
    }

    QProgressDialog box_;
    QElapsedTimer sinceEvents_;
};

}

// A single function-local slot for the whole process. While it holds a function, askForClassSet
// hands the dialog to it instead of running it.
std::function<void(ClassSetDialog&)>& classSetScript()
{
    static std::function<void(ClassSetDialog&)> script;
    return script;
}

void askForClassSet(WorksheetWindow& window)
{
    ClassSetDialog dialog(window);
    // With no script and dialogs that are not the Qt boxes, nothing is shown, and the dialog is
    // destroyed unused.
    if (classSetScript())
        classSetScript()(dialog);
    else if (dynamic_cast<QtDialogs*>(&Dialogs::current()))
        dialog.exec();
}

ClassSetDialog::ClassSetDialog(WorksheetWindow& window)
    : QDialog(&window), window_(window)
{
    setObjectName(QStringLiteral("ClassSetDialog"));
    setWindowTitle(QStringLiteral("Sınıf Seti"));
    auto* form = new QFormLayout;
    listEdit = new QLineEdit(this);
    listEdit->setObjectName(QStringLiteral("EditListe"));
    listEdit->setMinimumWidth(280);
    chooseButton = new QPushButton(QStringLiteral("Seç…"), this);
    chooseButton->setObjectName(QStringLiteral("ButtonListeSec"));
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(listEdit);
    listRow->addWidget(chooseButton);
    form->addRow(QStringLiteral("Sınıf listesi:"), listRow);
    // The example kept on one line: broken, it would read as two names.
    auto* hint = new QLabel(QStringLiteral("Her satıra bir öğrenci; isterseniz önce numarası: \"12\u00a0Ayşe\u00a0Yılmaz\"."), this);
    hint->setWordWrap(true);
    form->addRow(QString(), hint);
    classEdit = new QLineEdit(this);
    classEdit->setObjectName(QStringLiteral("EditSinif"));
    classEdit->setPlaceholderText(QStringLiteral("ör. 4-B"));
    form->addRow(QStringLiteral("Sınıfı:"), classEdit);
    keysBox = new QCheckBox(QStringLiteral("Cevap anahtarlarını da ekle"), this);
    keysBox->setObjectName(QStringLiteral("CheckCevaplar"));
    // The keys option is offered and ticked only when the window offers answer keys; make also
    // checks that it is enabled.
    keysBox->setEnabled(window.offersAnswerKeys());
    keysBox->setChecked(window.offersAnswerKeys());
    form->addRow(QString(), keysBox);

    printButton = new QPushButton(QStringLiteral("Yazdır"), this);
    printButton->setObjectName(QStringLiteral("ButtonYazdir"));
    saveButton = new QPushButton(QStringLiteral("PDF olarak kaydet"), this);
    saveButton->setObjectName(QStringLiteral("ButtonPdf"));
    auto* cancel = new QPushButton(QStringLiteral("Vazgeç"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(printButton);
    buttons->addWidget(saveButton);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    // Nothing remembered reads as empty text.
    const std::unique_ptr<QSettings> remembered = velnorSettings();
    listEdit->setText(remembered->value(ListKey).toString());
    classEdit->setText(remembered->value(ClassKey).toString());

    // The chooser starts at the path already typed. It gives an empty string when cancelled, and
    // the edit then keeps its text.
    chooseListFile = [this](const QString& current) {
        // A teacher's lists are in the documents folder unless one was chosen before.
        const QString start = current.isEmpty() ? documentsFolder() : current;
        return QFileDialog::getOpenFileName(this, QStringLiteral("Sınıf listesini seçin"), start,
                                            QStringLiteral("Metin ve CSV dosyaları (*.txt *.csv);;Tüm dosyalar (*)"));
    };
    choosePdfFile = [this] {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Sınıf setini kaydet"), documentsFolder(),
                                            QStringLiteral("PDF dosyası (*.pdf)"));
    };
    onClick(chooseButton, [this] {
        if (const QString file = chooseListFile(listEdit->text()); !file.isEmpty())
            listEdit->setText(file);
    });
    // accept() is reached only when the set was made and printed. A refusal or a stop leaves the
    // dialog open with its inputs.
    onClick(printButton, [this] {
        if (printSet())
            accept();
    });
    // A cancelled save chooser makes no set at all.
    onClick(saveButton, [this] {
        const QString file = choosePdfFile();
        if (!file.isEmpty() && saveSet(file))
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<ClassSetPdf> ClassSetDialog::make()
{
    // A path of only spaces counts as empty here, but the untrimmed text is what gets read.
    if (listEdit->text().trimmed().isEmpty()) {
        Dialogs::current().error(QStringLiteral("Önce sınıf listesinin dosyasını seçin."));
        return std::nullopt;
    }
    const ClassList list = readClassList(listEdit->text());
    if (!list.usable()) {
        Dialogs::current().error(list.turkish);
        return std::nullopt;
    }
    // The inputs are remembered before the set is made, so they are kept even if the teacher stops
    // the set.
    const std::unique_ptr<QSettings> remembered = velnorSettings();
    remembered->setValue(ListKey, listEdit->text());
    remembered->setValue(ClassKey, classEdit->text());
    // Keys are asked for only when the box is both enabled and ticked.
    const ClassSetOrder order{list.pupils, classEdit->text(), keysBox->isEnabled() && keysBox->isChecked()};
    // The progress box lives only for this call and disappears when make returns.
    ProgressBox progress(this);
    return makeClassSet(window_, order, &progress);
}

bool ClassSetDialog::printSet()
{
    const std::optional<ClassSetPdf> set = make();
    if (!set)
        return false;
    const SendingHold hold(this, {printButton});
    PageOutput::current().printPdf(set->title, set->pdf, set->pages);
    return true;
}

bool ClassSetDialog::saveSet(const QString& path)
{
    const std::optional<ClassSetPdf> set = make();
    if (!set)
        return false;
    // A failed write is raised as an error with its Turkish text; runGuarded in the save handler
    // shows it, and accept is skipped.
    if (const SaveResult written = saveFile(path, set->pdf); !written)
        throw WriteError(written.turkish());
    return true;
}
