/*
 * Shows the version history in a read-only text box between two banners. historyText turns the
 * static version table into plain text. Each version gets a heading between two 46-star lines and
 * a blank line, then its notes numbered from 1, then another blank line. The table order is kept,
 * so the newest version comes first.
 */
#include "TFormYenilik.h"

#include <QPlainTextEdit>

namespace {
// The heading already carries its leading spaces for indentation. The notes are listed in display
// order.
struct Version {
    const char* heading;
    std::initializer_list<const char*> notes;
};

const Version versions[] = {
    {"          Sürüm: 3.3.0 (12.03.2012)",
     {"Dört işlem sayfasına köşe köşe hazırlama eklendi: bir sayfada dört ayrı alıştırma olabilir.",
      "Dört işlemde cevap anahtarı yazdırılabiliyor.",
      "Sudoku bölümü eklendi (4x4, 5x5 ve 6x6)."}},
    {"          Sürüm: 3.2.0 (08.03.2011)",
     {"Kesir alıştırmaları bölümü eklendi.",
      "Yan yana işlem düzeni ile bir sayfaya 100 işlem sığıyor.",
      "Hesap makinesi işlemlerin alt alta yazılışını gösteriyor."}},
    {"          Sürüm: 3.1.3 (01.09.2010)",
     {"Zundra oyununa süre ve puan eklendi.",
      "Sayfa altına hazırlayan öğretmenin adı ve tarih yazılıyor."}},
    {"          Sürüm: 3.1.2 (18.02.2010)",
     {"Saat, Romen rakamları ve ritmik sayma sayfaları eklendi.",
      "Yazdırma sayısı seçilebiliyor."}},
    {"          Sürüm: 3.1.1 (22.11.2009)",
     {"Sayı alıştırmaları bölümü eklendi: okuma, yazma, karşılaştırma, sıralama.",
      "Eldeli ve eldesiz toplama sayfaları düzeltildi."}},
};
}

QString TFormYenilik::historyText()
{
    const QString stars(46, QLatin1Char('*'));
    QStringList lines;
    for (const Version& v : versions) {
        lines << stars << QString::fromUtf8(v.heading) << stars << QString();
        // Numbering restarts for each version, so the second note of any version reads "2- ...".
        int number = 1;
        for (const char* note : v.notes)
            lines << QStringLiteral("%1- %2").arg(number++).arg(QString::fromUtf8(note));
        lines << QString();
    }
    // The closing empty entry leaves the text ending in a single newline.
    return lines.join(QLatin1Char('\n'));
}

TFormYenilik::TFormYenilik()
    : VelnorForm(QStringLiteral("FormYenilik"), QStringLiteral("Son Yenilikler"), 387, 328)
{
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    addBanner(QStringLiteral("Panel1"), {8, 8, 371, 25});
    auto* memo = new QPlainTextEdit(this);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setGeometry(8, 39, 371, 250);
    memo->setReadOnly(true);
    // The scroll bar is always shown, and long notes wrap at the box width rather than scrolling
    // sideways.
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setFont(windowFont(QStringLiteral("Comic Sans MS"), 13));
    memo->setPlainText(historyText());
    QLabel* second = addBanner(QStringLiteral("Panel2"), {8, 295, 371, 25});
    second->setText(QStringLiteral("İyi çalışmalar dileriz!"));
}
