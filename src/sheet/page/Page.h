#pragma once

#include <QFontMetricsF>

#include <QFont>
#include <QHash>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>

// A hand is a clock hand: a line from the centre of its cell, `angle`
// degrees clockwise from twelve, as long as half the cell's width.
enum class CellKind { Label, RichText, Line, Picture, Hand };

enum class PictureId { None, RibbonTop, RibbonBottom, ClockFace };

enum FrameSide : unsigned {
    FrameNone = 0,
    FrameLeft = 1,
    FrameTop = 2,
    FrameRight = 4,
    FrameBottom = 8,
    FrameAll = FrameLeft | FrameTop | FrameRight | FrameBottom,
};

enum class CellAlign { Left, Centre, Right };

struct CellFont {
    QString family = QStringLiteral("Arial");
    int pixelSize = 13;
    bool bold = false;
    bool underline = false;

    friend bool operator==(const CellFont&, const CellFont&) = default;
};

size_t qHash(const CellFont& font, size_t seed = 0);

// One named cell of a worksheet page. Plain data: the window's steps set
// texts, positions and visibility; the renderer reads them.
struct Cell {
    QString name;
    CellKind kind = CellKind::Label;
    int left = 0;   // 96-dpi pixels from the page's content origin
    int top = 0;
    int width = 0;
    int height = 0;
    QString text;
    CellFont font;
    CellAlign align = CellAlign::Left;
    unsigned frame = FrameNone;
    int penWidth = 1;        // line cells
    bool vertical = true;    // line cells
    bool visible = true;
    bool enabled = true;     // a disabled cell is neither previewed nor printed
    bool autoWidth = false;  // label cells: width follows the text
    bool autoStretch = false; // rich-text cells: height follows the lines
    bool middle = false;     // rich-text cells: the lines centred between top and bottom
    PictureId picture = PictureId::None;
    bool centred = false;    // picture cells
    qreal angle = 0;         // hand cells
    bool answer = false;     // drawn in the answer colour (text, lines and hands)
    bool shaded = false;     // label cells: filled grey instead of white
    bool quiet = false;      // text drawn grey, out of the way of the sheet

    bool printed() const { return visible && enabled; }
};

enum class Margins { Standard, NarrowLeft, Sudoku };

// An A4 worksheet page: paper, margins and an ordered list of named cells.
class Page {
public:
    static constexpr int PaperWidth = 794;
    static constexpr int PaperHeight = 1123;

    explicit Page(QString name = {}, Margins margins = Margins::Standard);

    const QString& name() const { return name_; }
    Margins margins() const { return margins_; }
    // Where content coordinates start on the paper; sudoku pages place their
    // cells from the paper's corner.
    QPoint contentOrigin() const;
    QRect marginRect() const;

    Cell& add(const Cell& cell);
    // The cell of that name; asking for a name the page lacks is a fault in the code and ends the program.
    Cell& cell(const QString& name);
    const Cell& cell(const QString& name) const;
    bool has(const QString& name) const { return index_.contains(name); }
    const QVector<Cell>& cells() const { return cells_; }

    // The names of the frame's footer cells, filled after every generation.
    QString teacherCellName;
    QString dateCellName;
    QString siteCellName;
    // The header cells a pupil's name, class and number are written after.
    QString nameCellName;
    QString classCellName;
    QString numberCellName;
    // Where the footer's room for the sheet code ends; 0 on a page without one.
    int codeRoomRight = 0;

private:
    QString name_;
    Margins margins_;
    QVector<Cell> cells_;
    QHash<QString, int> index_;
};

QFont qfontFor(const CellFont& font);
QFontMetricsF fontMetrics(const CellFont& font);
// How far a text advances in a cell's face, in 96-dpi pixels.
qreal textAdvance(const CellFont& font, const QString& text);
// The distance from one line's top to the next in a cell's face.
qreal lineSpacing(const CellFont& font);

// The rectangle a cell covers when drawn, in content pixels: auto-width
// labels take the width of their text, auto-stretch rich texts the height of
// their lines.
QRect layoutRect(const Cell& cell);

// Convenience builders for the four kinds.
Cell labelCell(const QString& name, int left, int top, int width, int height, const QString& text = {});
Cell richTextCell(const QString& name, int left, int top, int width, int height, const QString& text = {});
Cell lineCell(const QString& name, int left, int top, int width, int height, bool vertical, int penWidth = 1);
Cell pictureCell(const QString& name, int left, int top, int width, int height, PictureId picture, bool centred);
// A hand of `length` px from (centreX, centreY).
Cell handCell(const QString& name, int centreX, int centreY, int length, qreal angle, int penWidth);
