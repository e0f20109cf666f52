/*
 * Builds the main menu window and wires its buttons. A table of buttons is laid out in two
 * columns. Each entry that carries a window instance name asks the WindowSet for that window on
 * click, which makes it on first use and brings it to front. Two entries without a window show
 * fixed messages instead, and an extra full-width button reads a sheet code and passes it to
 * openSheetCode. Closing this window quits the application even while other windows are open.
 */
#include "TFormVelnorAna.h"

#include "CodeOpening.h"
#include "Dialogs.h"
#include "Handlers.h"
#include "Startup.h"
#include "Today.h"

#include <QApplication>
#include <QCloseEvent>

namespace {
// One menu button: its object name, its caption, and its top-left position in pixels. Every menu
// button is 110 x 25.
struct MenuButton {
    const char* name;
    const char* caption;
    int left;
    int top;
    const char* window; // instance shown, or nullptr for a message
};

// The left column sits at x 8 (the first button at 9) and the right column at x 124, with rows
// about 31 px apart. The two entries with no window are found again below with findChild by name,
// so their names must stay as written. A window name not in WindowSet::names() makes find return
// nullptr, so its button does nothing.
const MenuButton menuButtons[] = {
    {"ButtonDort", "Dört İşlem", 9, 39, "FormVelnorAltAltaTamSayfa"},
    {"ButtonSayilar", "Sayı Alıştırmaları", 8, 70, "FormVelnorSayilar"},
    {"ButtonKesir", "Kesirlerle İşlemler", 8, 101, "FormVelnorKesir"},
    {"ButtonKAlistirma", "Kesir Alıştırmaları", 8, 132, "FormVelnorKesirAlistirma"},
    {"ButtonOndalik", "Ondalık Sayılar", 8, 163, "FormVelnorOndalik"},
    {"ButtonOlculer", "Ölçüler", 8, 194, "FormVelnorOlculer"},
    {"ButtonRitmik", "Ritmik Saymalar", 8, 226, "FormVelnorRitmik"},
    {"ButtonRomen", "Romen Rakamları", 8, 257, "FormVelnorRomen"},
    {"ButtonSaat", "Saatler", 8, 288, "FormVelnorSaat"},
    {"ButtonSudoku", "Sudoku", 8, 319, "Sudoku"},
    {"ButtonYenilik", "Yenilikler", 124, 132, "FormYenilik"},
    {"ButtonZundra", "Zundra", 124, 163, "Zundra"},
    {"ButtonHesapMakinesi", "Hesap Makinesi", 124, 194, "FormHesapMakinesi"},
    {"ButtonEski", "Nostalji", 124, 226, "FormVelnorEski"},
    {"ButtonTikkal", "Tikkal", 124, 257, "FormTikkal"},
    {"ButtonHakkinda", "Hakkında", 124, 288, nullptr},
    {"Tikla", "Tıkla!", 124, 319, nullptr},
};
}

void showWindow(WindowSet& windows, const QString& instanceName)
{
    // find makes the window now if it was not made yet.
    if (VelnorForm* form = windows.find(instanceName))
        form->bringToFront();
}

TFormVelnorAna::TFormVelnorAna(WindowSet& windows)
    : VelnorForm(QStringLiteral("FormVelnorAna"), QStringLiteral("Velnor 3.3.2"), 244, 404)
    , windows_(windows)
{
    // The close button stays on because closing this window is how the program ends.
    setWindowFlag(Qt::WindowCloseButtonHint, true);
    addBanner(QStringLiteral("Panel1"), {8, 8, 230, 25});
    addBevel(QStringLiteral("Bevel1"), {125, 39, 110, 87});

    for (const MenuButton& b : menuButtons) {
        const QString name = QString::fromLatin1(b.name);
        QPushButton* button = addButton(name, QString::fromUtf8(b.caption), {b.left, b.top, 110, 25});
        // Only the two message buttons keep regular weight; the third argument makes every other
        // button bold.
        const bool regular = name == QLatin1String("ButtonHakkinda") || name == QLatin1String("Tikla");
        button->setFont(windowFont(QStringLiteral("MS Sans Serif"), 11, !regular));
        if (b.window) {
            const QString window = QString::fromLatin1(b.window);
            // The name is copied into the lambda, because the local QString ends with this loop
            // iteration.
            onClick(button, [this, window] { showWindow(windows_, window); });
        }
    }
    findChild<QPushButton*>(QStringLiteral("ButtonDort"))->setToolTip(QStringLiteral("Dört işlemle ilgili ödevler."));
    // These two buttons have no window, so they are wired here to their message handlers.
    onClick(findChild<QPushButton*>(QStringLiteral("ButtonHakkinda")), [this] { ButtonHakkindaClick(); });
    onClick(findChild<QPushButton*>(QStringLiteral("Tikla")), [this] { TiklaClick(); });
    // Below the menu, across both columns: the window grew by its row.
    QPushButton* byCode = addButton(QStringLiteral("ButtonKod"), QStringLiteral("Kodla Hazırla"), {8, 350, 227, 25});
    byCode->setFont(windowFont(QStringLiteral("MS Sans Serif"), 11, true));
    byCode->setToolTip(QStringLiteral("Bir sayfanın altındaki kodla o sayfayı ve cevap anahtarını yeniden hazırlar."));
    onClick(byCode, [this] { ButtonKodClick(); });

    // The placeholder text is replaced a few lines below.
    QLabel* lastUpdate = addPanel(QStringLiteral("Panel2"), QStringLiteral("Son güncelleme tarihi: ../../...."),
                                  {8, 381, 230, 17});
    lastUpdate->setFont(windowFont(QStringLiteral("MS Sans Serif"), 11, true));
    // The date of the program's last update, not of today.
    lastUpdate->setText(QStringLiteral("Son güncelleme tarihi: ") + Today::format(QDate(2018, 1, 20)));
}

// A static fixed text, shown by the "Hakkında" button, so it needs no window.
QString TFormVelnorAna::dedicationText()
{
    return QStringLiteral("Bu programı, her zaman yanımda olan\n"
                          "sevgili eşime ve çocuklarıma,\n"
                          "sabırları ve sevgileri için adıyorum.\n"
                          "Velnor'un yazarı");
}

QString TFormVelnorAna::promotionText()
{
    return QStringLiteral("Velnor, öğretmenlerimiz tarafından yüz binlerce kez indirildi.\n"
                          "Eğitim sitelerinde ve dergilerde defalarca tanıtıldı.\n"
                          "İlginiz ve önerileriniz için teşekkür ederiz!");
}

// Asks for the code through the installed Dialogs. Empty or whitespace-only input returns without
// any message.
void TFormVelnorAna::ButtonKodClick()
{
    const QString typed =
        Dialogs::current().input(QStringLiteral("Sayfanın altındaki kodu yazınız (ör. 7KQ2-M4XD-9PT):"), QString());
    if (typed.trimmed().isEmpty())
        return;
    // CodeOpening tests false on failure and then carries a Turkish message in `turkish`, which is
    // shown. On success nothing more is shown here.
    if (const CodeOpening opened = openSheetCode(windows_, typed); !opened)
        ShowMessage(opened.turkish);
}

void TFormVelnorAna::ButtonHakkindaClick() { ShowMessage(dedicationText()); }
void TFormVelnorAna::TiklaClick() { ShowMessage(promotionText()); }

void TFormVelnorAna::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the program, whatever else is open.
    event->accept();
    // main turns off quitting when the last window closes, so without this call the event loop
    // would keep running after the main window closes.
    QApplication::quit();
}
