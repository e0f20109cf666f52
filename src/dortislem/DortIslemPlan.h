#pragma once

#include "DortIslemCatalogue.h"
#include "DortIslemPages.h"

#include <QDate>
#include <optional>

// What the four-operations window does with its options, decided apart
// from the widgets so that the rules read as one table.
namespace DortIslemPlan {

// The options as the combos show them.
struct Options {
    Operation operation = Operation::Toplama;
    bool missingOperand = false;
    Layout layout = Layout::Column;
    Spacing spacing = Spacing::Normal;
    PagePart part = PagePart::WholePage;
};

enum class TargetPage { Column, Division, SideBySide };

// The page a sheet of these options goes to, which "Bak" and "Yazdır"
// show and whose copy with the answers is the sheet's key.
TargetPage targetPage(const Options& options);

// Corners need the column layout, normal spacing and answers below the lines.
bool wholePageOnly(const Options& options);

// The spacing list a layout allows, and whether the teacher may change it.
struct SpacingList {
    bool normalOnly = false;
    bool enabled = true;
};
SpacingList spacingListFor(Layout layout);

// The buttons' states after a choice; an empty field keeps its state.
struct Buttons {
    std::optional<bool> generate;
    std::optional<bool> sheet;   // "Bak" and "Yazdır"
    std::optional<bool> answers; // "Cevaplar" and "Cevap Yazdır"
};
enum class Change { Created, Operation, Kind, FirstSetting, Layout, Spacing, PagePart };
Buttons buttonsAfter(Change change);

// Everything "Yeni Hazırla" decides before it touches a page.
struct SheetPlan {
    TargetPage page = TargetPage::Column;
    RegionSet regions;
    // Rows of the column or division page spread out; the side-by-side page has none.
    bool rowSpacing = false;
    bool bigSpacing = false;
    // "Cevaplar" and "Cevap Yazdır" serve whole-page column and division sheets.
    bool answerButtons = false;
    // Every whole-page sheet has a key, for class sets and velnor-batch.
    bool answerKey = false;
    // A missing-operand sheet prints its results and keeps the whole page.
    bool answersOnSheet = false;
    bool lockWholePage = false;
    bool greeting = false;
};
SheetPlan planSheet(const Options& options, const QDate& today);

}
