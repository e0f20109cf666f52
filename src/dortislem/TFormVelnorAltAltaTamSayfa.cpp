#include "TFormVelnorAltAltaTamSayfa.h"

#include "PageFrame.h"

namespace {
WorksheetFrame windowFrame()
{
    WorksheetFrame f;
    f.panel2Caption = QStringLiteral("Yayın tarihi: 11/03/2012  ");
    f.teacherLabel = QStringLiteral("Öğretmen");
    f.copiesLabel = QStringLiteral("Yazdırma sayısı (Kopya)");
    f.copiesCombo = QStringLiteral("ComboBox5");
    f.copiesLabelName = QStringLiteral("Label7");
    f.generateEnabledAtStart = false;
    f.teacherLabelAt = {8, 187};
    f.teacherEditAt = {64, 183};
    f.dateLabelAt = {8, 163};
    f.dateEditAt = {64, 159};
    f.editWidth = 160;
    f.copiesLabelAt = {252, 136};
    f.copiesComboAt = {416, 132};
    f.copiesWidth = 42;
    f.generate = {243, 155, 80, 25};
    f.preview = {329, 155, 60, 25};
    f.print = {395, 155, 65, 25};
    f.panel2 = {8, 216, 455, 17};
    return f;
}

FrameCellNames footerNames(const QString& teacher, const QString& date)
{
    FrameCellNames names;
    names.teacher = teacher;
    names.date = date;
    return names;
}
}

TFormVelnorAltAltaTamSayfa::TFormVelnorAltAltaTamSayfa()
    : WorksheetWindow(QStringLiteral("FormVelnorAltAltaTamSayfa"), QStringLiteral("Dört İşlemler"), 471, 241,
                      windowFrame())
    , QuickRep1(framedPage(QStringLiteral("QuickRep1"), FrameKind::FourOpsColumn,
                           footerNames(QStringLiteral("QRLabel53"), QStringLiteral("QRLabel54"))))
    , QuickRep2(framedPage(QStringLiteral("QuickRep2"), FrameKind::FourOpsSecond,
                           footerNames(QStringLiteral("QRLabel51"), QStringLiteral("QRLabel61"))))
    , QuickRepYanyana(framedPage(QStringLiteral("QuickRepYanyana"), FrameKind::FourOpsSideBySide,
                                 footerNames(QStringLiteral("QRLabel64"), QStringLiteral("QRLabel65"))))
{
}

void TFormVelnorAltAltaTamSayfa::ButtonHazirlaClick()
{
}
