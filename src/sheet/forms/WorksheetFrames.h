#pragma once

#include "Page.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

// A frame label and the control it names.
struct LabelledAt {
    QPoint label;
    QPoint control;
};

struct FrameButtons {
    QString generate = QStringLiteral("ButtonHazirla");
    QString preview = QStringLiteral("ButtonBak");
    QString print = QStringLiteral("ButtonYazdir");
};

// The window-side frame of one worksheet window: the window itself and the
// names, texts and places of the frame's controls (banner, teacher and date
// edits, copies combo, the three buttons, bottom panel).
struct WorksheetFrame {
    QString instanceName;
    QString caption;
    QSize client;
    QString panel2Caption;
    QString teacherLabel = QStringLiteral("Öğrtm.");
    QString copiesLabel = QStringLiteral("Yazdırma sayısı (Kopya)");
    QString copiesCombo = QStringLiteral("ComboBox4");
    QString copiesLabelName = QStringLiteral("Label6");
    FrameButtons buttons;
    QString generateCaption = QStringLiteral("Yeni Hazırla");
    QString printTooltip;
    bool generateEnabledAtStart = false;
    // The teacher and date labels' font where it is not the window's.
    std::optional<CellFont> editLabelFont;

    LabelledAt teacherAt;
    LabelledAt dateAt;
    int editWidth = 121;
    LabelledAt copiesAt;
    int copiesWidth = 50;
    QRect generate, preview, print;
    // "Cevaplar" and "Cevap Yazdır" (null where the window places its own),
    // "Sınıf Seti…" and "Tahtaya Yansıt", in rows the window grows by above
    // its bottom panel.
    QRect answers, printAnswers, classSet, board;
    // Null: across the top and the bottom, 8 px from each side.
    QRect panel1, panel2;
};

// The ten worksheet windows.
enum class FrameRow { Saat, Romen, Ritmik, Sayilar, Olculer, Kesir, KesirAlistirma, Ondalik, DortIslem, Sudoku };
constexpr int FrameRowCount = 10;

// The frame of a worksheet window, as its design gives it.
const WorksheetFrame& frameRow(FrameRow row);
