/*
 * Builds the quiz window and drives a game held in game_. The user chooses an operation and a
 * feature from the combos, and Yeni Oyun Başlat generates questions for the chosen level. Each
 * answer from the edit is handed to game_.answer. The display is never written field by field:
 * after every change, showGame applies the whole cell map from game_.cells(), whose keys are the
 * label and shape names created here. A one-second timer calls game_.tick and redraws. When a game
 * ends, answering is disabled and game_.endMessage() is shown.
 */
#include "TZundra.h"

#include "Dialogs.h"
#include "Handlers.h"
#include "RandomSource.h"
#include "ToolWindow.h"

#include <QLabel>
#include <QTimer>

namespace {
// Right edge of the three question rows, which span x 10 to 88.
constexpr int QuestionRight = 88;
// Right edge shared by the score values, each of which is 40 px wide.
constexpr int ValueRight = 228;
const QColor Green(0, 128, 0);
}

TZundra::TZundra()
    : VelnorForm(QStringLiteral("Zundra"), QStringLiteral("Zundra"), 258, 369)
{
    addBanner(QStringLiteral("Panel1"), {8, 8, 233, 25});
    addLabel(QStringLiteral("Label1"), QStringLiteral("İşlem :"), {8, 48});
    // The combos start 6 px right of the design's 48 so "Sorular :" and "Özellik :" stay clear of them.
    ComboBox1 = addCombo(QStringLiteral("ComboBox1"), {54, 40}, 187, operationChoices(), -1);
    addLabel(QStringLiteral("Label2"), QStringLiteral("Özellik :"), {8, 72});
    ComboBox2 = addCombo(QStringLiteral("ComboBox2"), {54, 64}, 187, Choices<ZundraFeature>(), -1);
    addLabel(QStringLiteral("Label4"), QStringLiteral("Sorular :"), {8, 96});
    ComboBox3 = addCombo(QStringLiteral("ComboBox3"), {54, 88}, 83, zundraQuestionCounts(), 0);
    ComboBox4 = addCombo(QStringLiteral("ComboBox4"), {152, 88}, 89, zundraLevels(), 0);

    const QFont comic = windowFont(QStringLiteral("Comic Sans MS"), 13, true);
    ButtonHazirla = addButton(QStringLiteral("ButtonHazirla"), QStringLiteral("Yeni Oyun Başlat"), {56, 116, 153, 25});
    ButtonHazirla->setFont(comic);

    addBevel(QStringLiteral("Bevel1"), {8, 150, 129, 83});
    const QFont number = windowFont(QStringLiteral("Verdana"), 16, true);
    for (const auto& [name, top] : {std::pair{"LabelUst", 158}, std::pair{"LabelOrta", 178}, std::pair{"LabelAlt", 200}})
        addCellLabel(this, QString::fromLatin1(name), {10, top, QuestionRight - 10, 20}, Qt::AlignRight, number, Qt::blue);
    // Labelis sits over the left end of LabelOrta, at y 176.
    addCellLabel(this, QStringLiteral("Labelis"), {12, 176, 20, 20}, Qt::AlignRight, number, Qt::blue);
    // Shape1 is the rule under the question. Shape2 and Shape3 form the division bracket beside
    // it, with LabelBolen and LabelBolum to its right.
    addShape(QStringLiteral("Shape1"), {24, 196, 73, 3}, Qt::blue);
    addShape(QStringLiteral("Shape2"), {92, 158, 3, 42}, Qt::blue);
    addShape(QStringLiteral("Shape3"), {92, 176, 35, 3}, Qt::blue);
    addCellLabel(this, QStringLiteral("LabelBolen"), {98, 158, 38, 20}, Qt::AlignLeft, number, Qt::blue);
    addCellLabel(this, QStringLiteral("LabelBolum"), {98, 180, 38, 20}, Qt::AlignLeft, number, Qt::blue);

    // The score panel: captions on the left, values right-aligned.
    addBevel(QStringLiteral("Bevel2"), {152, 152, 89, 25});
    addBevel(QStringLiteral("Bevel3"), {152, 182, 89, 25});
    addBevel(QStringLiteral("Bevel4"), {152, 213, 89, 76});
    addBevel(QStringLiteral("Bevel5"), {152, 294, 89, 25});
    auto caption = [&](const char* name, const QString& text, QPoint at, const QColor& colour) {
        addCellLabel(this, QString::fromLatin1(name), {at.x(), at.y(), 60, 20}, Qt::AlignLeft, comic, colour)
            ->setText(text);
    };
    auto value = [&](const char* name, int right, int top, const QColor& colour) {
        addCellLabel(this, QString::fromLatin1(name), {right - 40, top, 40, 20}, Qt::AlignRight, comic, colour);
    };
    // The question number is right-aligned to end at x 178, where the ". Soru" caption begins.
    value("LabelSoruNo", 178, 155, Qt::black);
    caption("Label3", QStringLiteral(". Soru"), {178, 155}, Qt::black);
    caption("Label5", QStringLiteral("Zaman:"), {160, 184}, Qt::black);
    value("LabelZaman", ValueRight, 184, Green);
    caption("Label6", QStringLiteral("Doğru:"), {160, 216}, Qt::black);
    value("LabelDogru", ValueRight, 216, Qt::black);
    caption("Label7", QStringLiteral("Yanlış:"), {160, 240}, Qt::black);
    value("LabelYanlis", ValueRight, 240, Qt::black);
    caption("Label8", QStringLiteral("Boş:"), {160, 264}, Qt::black);
    value("LabelBos", ValueRight, 264, Qt::black);
    caption("Label9", QStringLiteral("Puan:"), {160, 296}, Qt::red);
    value("LabelPuan", ValueRight, 296, Qt::red);

    addBevel(QStringLiteral("Bevel6"), {8, 246, 129, 75});
    // Kept as a member so it can be greyed out together with the answer edit.
    Label10 = addLabel(QStringLiteral("Label10"), QStringLiteral("Cevap:"), {16, 256});
    Label10->setFont(comic);
    EditSonuc = addEdit(QStringLiteral("EditSonuc"), {60, 256}, 66);
    EditSonuc->setFont(windowFont(QStringLiteral("Verdana"), 11, true));
    ButtonTamam = addButton(QStringLiteral("ButtonTamam"), QStringLiteral("Tamam"), {16, 288, 110, 21});
    ButtonTamam->setFont(comic);
    addPanel(QStringLiteral("Panel2"), QStringLiteral("Yapım tarihi: 28/04/2009"), {8, 328, 233, 17});

    Timer1 = addTimer(QStringLiteral("Timer1"), 1000);

    onChoose(ComboBox1, [this] { ComboBox1Change(); });
    onChoose(ComboBox2, [this] { ComboBox2Change(); });
    onClick(ButtonHazirla, [this] { ButtonHazirlaClick(); });
    onClick(ButtonTamam, [this] { ButtonTamamClick(); });
    // Enter in the answer edit presses "Tamam", as the window's default button would.
    connect(EditSonuc, &QLineEdit::returnPressed, this, [this] { EditSonucEnter(); });
    onTimeout(Timer1, [this] { Timer1Timer(); });
    FormCreate();
}

void TZundra::FormCreate()
{
    // Nothing can be started or answered until an operation and a feature have been chosen.
    ButtonHazirla->setEnabled(false);
    ButtonTamam->setEnabled(false);
    EditSonuc->setEnabled(false);
    Label10->setEnabled(false);
    showGame();
    // The clock runs from the window's making, also while it is hidden; its
    // ticks change nothing until a game starts.
    Timer1->start();
}

void TZundra::ComboBox1Change()
{
    const std::optional<Operation> operation = chosen<Operation>(ComboBox1);
    // A new operation replaces the feature list and selects nothing, so starting stays disabled
    // until a feature is chosen again.
    fillChoices(ComboBox2, operation ? zundraFeatures(*operation) : Choices<ZundraFeature>(), -1);
    ButtonHazirla->setEnabled(false);
}

void TZundra::ComboBox2Change() { ButtonHazirla->setEnabled(true); }

void TZundra::ButtonHazirlaClick()
{
    const std::optional<ZundraFeature> feature = chosen<ZundraFeature>(ComboBox2);
    // Returns quietly when no feature is selected.
    if (!feature)
        return;
    // ComboBox4 starts at index 0; Easy is used only if nothing is chosen.
    const ZundraLevel level = chosen<ZundraLevel>(ComboBox4).value_or(ZundraLevel::Easy);
    // Questions are drawn from the process-wide random source, the game restarts with them, and
    // its cells are shown at once.
    game_.start(operationOf(*feature), generateZundra(*feature, level, RandomSource::process()));
    showGame();
    ButtonTamam->setEnabled(true);
    EditSonuc->setEnabled(true);
    EditSonuc->setFocus();
    Label10->setEnabled(true);
}

void TZundra::EditSonucEnter()
{
    // The guard keeps Enter from answering once a game has ended and Tamam is disabled.
    if (ButtonTamam->isEnabled())
        ButtonTamam->click();
}

void TZundra::ButtonTamamClick()
{
    // The question count is read from ComboBox3 at each answer, not fixed when the game started.
    // With no choice it is 0.
    const bool ended = game_.answer(EditSonuc->text(), chosen<int>(ComboBox3).value_or(0));
    // The edit is emptied before redrawing, so the next answer starts blank.
    EditSonuc->clear();
    showGame();
    if (ended) {
        // The answer edit itself stays enabled; with Tamam disabled, neither the button nor Enter
        // can submit an answer.
        ButtonTamam->setEnabled(false);
        Label10->setEnabled(false);
        ShowMessage(game_.endMessage());
    }
    EditSonuc->setFocus();
}

void TZundra::Timer1Timer()
{
    // Redraws every second, even when the tick changed nothing.
    game_.tick();
    showGame();
}

void TZundra::showGame() { applyCells(this, game_.cells()); }
