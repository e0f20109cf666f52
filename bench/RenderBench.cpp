// In-process page rendering: every worksheet page that the windows offer,
// drawn to a 96-dpi image and to a vector PDF, each time next to a baseline
// that draws the same texts, lines, frames and pictures with plain QPainter
// calls, so the ratio is the renderer's own overhead. Prints one
// tab-separated row per figure for bench/run to lay out:
//   ROW <figure> <velnor> <baseline> <unit> <target ratio>
//   NOTE <text>

#include "BatchDriver.h"
#include "Page.h"
#include "PageInk.h"
#include "PageRenderer.h"
#include "Pictures.h"
#include "Startup.h"
#include "VelnorApplication.h"
#include "VelnorForm.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

const QString FourOperations = QStringLiteral("FormVelnorAltAltaTamSayfa");

void emitLine(const QStringList& fields)
{
    std::fputs((fields.join(QLatin1Char('\t')) + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

void note(const QString& text) { emitLine({QStringLiteral("NOTE"), text}); }

void row(const QString& figure, double velnor, double baseline, const QString& target)
{
    emitLine({QStringLiteral("ROW"), figure, QString::number(velnor, 'f', 2), QString::number(baseline, 'f', 2),
              QStringLiteral("ms"), target});
}

// The baseline: the page as a hand-written QPainter program would draw it,
// knowing every element's place, face and ink up front. It draws the same
// fills, texts (one run per line, in the cell's face), lines, frame edges,
// hands and pictures, in the same order, and loads each picture once: as an
// image for the 96-dpi page and as a recorded vector picture for the PDF.
struct PlainMark {
    enum Kind { Fill, Text, Line, Picture } kind = Fill;
    QRectF rect;      // fill, text box, or the picture's place
    QLineF line;
    QString text;
    int font = -1;    // index into PlainPage::fonts
    int flags = 0;
    QPen pen;
    QColor fill;
    int picture = -1; // index into PlainPage::images and PlainPage::vectors
    QRectF box;       // a picture's cell, which cuts it where it reaches out
    bool clip = false;
};

struct PlainPage {
    QVector<PlainMark> marks;
    QVector<QFont> fonts;
    QVector<QImage> images;
    QVector<QPicture> vectors;
    int texts = 0, lines = 0, pictures = 0;
};

QColor plainInk(const Cell& cell)
{
    if (cell.answer)
        return QColor(0x8B, 0, 0);
    return cell.quiet ? QColor(0x70, 0x70, 0x70) : QColor(Qt::black);
}

PlainPage plainPageOf(const Page& page)
{
    PlainPage plain;
    QHash<QString, int> fontIndex;
    QHash<int, int> pictureIndex;
    const auto fontOf = [&](const CellFont& f) {
        const QString key = QStringLiteral("%1|%2|%3|%4").arg(f.family).arg(f.pixelSize).arg(f.bold).arg(f.underline);
        if (!fontIndex.contains(key)) {
            fontIndex.insert(key, int(plain.fonts.size()));
            plain.fonts.append(qfontFor(f));
        }
        return fontIndex.value(key);
    };
    const auto pictureOf = [&](PictureId id) {
        if (!pictureIndex.contains(int(id))) {
            pictureIndex.insert(int(id), int(plain.images.size()));
            QImage image(pictureSize(id), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter ip(&image);
            drawPicture(id, ip);
            ip.end();
            plain.images.append(image);
            QPicture vector;
            QPainter vp(&vector);
            drawPicture(id, vp);
            vp.end();
            plain.vectors.append(vector);
        }
        return pictureIndex.value(int(id));
    };
    const auto line = [&](const QLineF& l, const QPen& pen) {
        PlainMark m;
        m.kind = PlainMark::Line;
        m.line = l;
        m.pen = pen;
        plain.marks.append(m);
        ++plain.lines;
    };

    const QPointF origin = page.contentOrigin();
    for (const Cell& cell : page.cells()) {
        if (!cell.printed())
            continue;
        const QRectF r = QRectF(layoutRect(cell)).translated(origin);
        switch (cell.kind) {
        case CellKind::Label:
        case CellKind::RichText: {
            if (cell.kind == CellKind::Label) {
                PlainMark fill;
                fill.rect = r;
                fill.fill = cell.shaded ? QColor(0xB4, 0xB4, 0xB4) : QColor(Qt::white);
                plain.marks.append(fill);
            }
            const Qt::Alignment h = cell.align == CellAlign::Left    ? Qt::AlignLeft
                                    : cell.align == CellAlign::Right ? Qt::AlignRight
                                                                     : Qt::AlignHCenter;
            for (const TextRun& run : textRuns(cell, r)) {
                PlainMark m;
                m.kind = PlainMark::Text;
                m.rect = run.rect;
                m.text = run.text;
                m.font = fontOf(cell.font);
                m.flags = int(h | Qt::AlignTop | Qt::TextSingleLine);
                m.pen = QPen(plainInk(cell));
                plain.marks.append(m);
                ++plain.texts;
            }
            const QPen edge(Qt::black, 1.0, Qt::SolidLine, Qt::SquareCap);
            const QRectF e = r.adjusted(0.5, 0.5, -0.5, -0.5);
            if (cell.frame & FrameLeft)
                line({e.topLeft(), e.bottomLeft()}, edge);
            if (cell.frame & FrameTop)
                line({e.topLeft(), e.topRight()}, edge);
            if (cell.frame & FrameRight)
                line({e.topRight(), e.bottomRight()}, edge);
            if (cell.frame & FrameBottom)
                line({e.bottomLeft(), e.bottomRight()}, edge);
            break;
        }
        case CellKind::Line:
            line(cell.vertical ? QLineF(r.center().x(), r.top(), r.center().x(), r.bottom())
                               : QLineF(r.left(), r.center().y(), r.right(), r.center().y()),
                 QPen(plainInk(cell), cell.penWidth, Qt::SolidLine, Qt::FlatCap));
            break;
        case CellKind::Hand:
            line(QLineF(r.center(), handTip(cell, r)), QPen(plainInk(cell), cell.penWidth, Qt::SolidLine, Qt::RoundCap));
            break;
        case CellKind::Picture: {
            PlainMark m;
            m.kind = PlainMark::Picture;
            m.picture = pictureOf(cell.picture);
            const QPointF at = pictureOrigin(cell, r);
            m.rect = QRectF(at, QSizeF(pictureSize(cell.picture)));
            // A picture that reaches out of its box is cut at the box, as on the page.
            m.clip = !r.contains(pictureInk(cell.picture).translated(at));
            m.box = r;
            plain.marks.append(m);
            ++plain.pictures;
            break;
        }
        }
    }
    return plain;
}

void drawPlain(QPainter& p, const PlainPage& plain, bool vector)
{
    p.fillRect(QRectF(0, 0, Page::PaperWidth, Page::PaperHeight), Qt::white);
    int font = -1;
    for (const PlainMark& m : plain.marks) {
        switch (m.kind) {
        case PlainMark::Fill: p.fillRect(m.rect, m.fill); break;
        case PlainMark::Text:
            if (m.font != font) {
                p.setFont(plain.fonts[m.font]);
                font = m.font;
            }
            p.setPen(m.pen);
            p.drawText(m.rect, m.flags, m.text);
            break;
        case PlainMark::Line:
            p.setPen(m.pen);
            p.drawLine(m.line);
            break;
        case PlainMark::Picture:
            if (m.clip) {
                p.save();
                p.setClipRect(m.box);
            }
            if (vector)
                p.drawPicture(m.rect.topLeft(), plain.vectors[m.picture]);
            else
                p.drawImage(m.rect.topLeft(), plain.images[m.picture]);
            if (m.clip)
                p.restore();
            break;
        }
    }
}

QByteArray encodePng(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QImage plainImage(const PlainPage& plain)
{
    QImage image(Page::PaperWidth, Page::PaperHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    drawPlain(painter, plain, false);
    return image;
}

void drawPlainPdf(const PlainPage& plain, QIODevice& device)
{
    QPdfWriter writer(&device);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer.setResolution(600);
    QPainter painter(&writer);
    painter.scale(writer.logicalDpiX() / 96.0, writer.logicalDpiY() / 96.0);
    drawPlain(painter, plain, true);
}

// The vector PDF made in memory, as pagePdf makes Velnor's.
QByteArray plainPdf(const PlainPage& plain)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    drawPlainPdf(plain, buffer);
    return buffer.data();
}

// Written as a careful Qt program saves a document: whole or not at all,
// through QSaveFile, which flushes it to disk as Velnor's files are.
void plainPdfFile(const PlainPage& plain, const QString& file)
{
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return;
    drawPlainPdf(plain, out);
    out.commit();
}

// The process's processor time, not the wall clock: other builds on a shared
// machine then cost these figures little, and both sides are timed alike.
double msOf(const std::function<void()>& work)
{
    timespec start{}, end{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &start);
    work();
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &end);
    return (end.tv_sec - start.tv_sec) * 1e3 + (end.tv_nsec - start.tv_nsec) / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Runs the works round-robin, so drift on a shared machine touches them
// alike; returns the median per call of each. Quick work is timed in batches
// of about 20 ms, or a timer tick would be most of the figure.
std::vector<double> interleaved(int reps, const std::vector<std::function<void()>>& works)
{
    std::vector<int> batch;
    for (const auto& work : works)
        batch.push_back(std::clamp(int(20.0 / std::max(msOf(work), 0.01)), 1, 200));
    std::vector<std::vector<double>> samples(works.size());
    for (int i = 0; i < reps; ++i)
        for (std::size_t w = 0; w < works.size(); ++w)
            samples[w].push_back(msOf([&] { for (int k = 0; k < batch[w]; ++k) works[w](); }) / batch[w]);
    std::vector<double> medians;
    for (const auto& s : samples)
        medians.push_back(median(s));
    return medians;
}

QPair<double, double> sideBySide(int reps, const std::function<void()>& velnor, const std::function<void()>& baseline)
{
    const auto m = interleaved(reps, {velnor, baseline});
    return {m[0], m[1]};
}

QString signature(const Page& page)
{
    QStringList texts;
    for (const Cell& c : page.cells())
        texts << c.text + QLatin1Char(c.printed() ? '1' : '0');
    return texts.join(QLatin1Char('\x1f'));
}

class Bench {
public:
    Bench()
        : driver_([](const QString&) {})
    {
    }

    bool start()
    {
        if (driver_.run({QStringLiteral("--seed"), QStringLiteral("1")}) != 0) {
            note(QStringLiteral("velnor-batch driver did not start: ") + driver_.reason);
            return false;
        }
        return true;
    }

    bool act(const QStringList& action)
    {
        return driver_.run(action) == 0;
    }

    // Makes a sheet in a window the way a user who takes the offered
    // options would: choose each combo's selected (or first) item in order
    // until a generate button is enabled, then press every enabled one.
    void makeSheet(VelnorForm* form)
    {
        const QString prefix = form->objectName() + QLatin1Char('.');
        for (int round = 0; round < 4; ++round) {
            QList<QAbstractButton*> ready;
            for (auto* b : form->findChildren<QAbstractButton*>())
                if (b->objectName().contains(QLatin1String("Hazirla")) && b->isVisibleTo(form) && b->isEnabledTo(form))
                    ready << b;
            if (!ready.isEmpty()) {
                for (auto* b : ready)
                    act({QStringLiteral("click"), prefix + b->objectName()});
                return;
            }
            for (auto* combo : form->findChildren<QComboBox*>()) {
                if (combo->objectName().isEmpty() || !combo->isVisibleTo(form) || !combo->isEnabledTo(form)
                    || combo->count() == 0)
                    continue;
                if (round > 0 && combo->currentIndex() >= 0)
                    continue;
                const int index = std::max(0, combo->currentIndex());
                act({QStringLiteral("choose"), prefix + combo->objectName(), combo->itemText(index)});
            }
        }
    }

    // A sheet made by a teacher's choices, then generated again and written out on each run.
    struct GeneratedSheet {
        QString label, window, page;
        QStringList setup, generate;
    };

    static bool madeSheet(const QString& window, const QList<GeneratedSheet>& sheets)
    {
        return std::any_of(sheets.begin(), sheets.end(), [&](const GeneratedSheet& g) { return g.window == window; });
    }

    // Generate + PNG and generate + PDF rows for one sheet; the page, or null when it could not be made.
    const Page* generatedSheetRows(int reps, const GeneratedSheet& sheet, const QString& velnorPdf, const QString& plainPdfPath)
    {
        if (!act(sheet.setup + sheet.generate)) {
            note(sheet.label + QStringLiteral(" not made: ") + driver_.reason);
            return nullptr;
        }
        Page* page = driver_.windows()->find(sheet.window)->page(sheet.page);
        const PlainPage plain = plainPageOf(*page);
        auto png = sideBySide(reps, [&] { act(sheet.generate); encodePng(renderPageImage(*page)); },
                              [&] { encodePng(plainImage(plain)); });
        // Generating has no counterpart in a drawing baseline, so these rows carry no target.
        row(sheet.label + QStringLiteral(": generate + PNG file"), png.first, png.second, QStringLiteral("-"));
        auto pdf = sideBySide(reps, [&] { act(sheet.generate); writePagePdf(*page, velnorPdf); },
                              [&] { plainPdfFile(plain, plainPdfPath); });
        row(sheet.label + QStringLiteral(": generate + PDF file"), pdf.first, pdf.second, QStringLiteral("-"));
        return page;
    }

    void run(int reps)
    {
        WindowSet& windows = *driver_.windows();
        QHash<const Page*, QString> before;
        for (const auto& w : windows.all())
            for (Page* p : w->pages())
                before.insert(p, signature(*p));

        const QString w = FourOperations + QLatin1Char('.');
        QTemporaryDir dir;
        const QString velnorPdf = dir.filePath(QStringLiteral("velnor.pdf"));
        const QString plainFile = dir.filePath(QStringLiteral("plain.pdf"));
        const QString o = QStringLiteral("FormVelnorOndalik.");
        const QString s = QStringLiteral("FormVelnorSayilar.");
        const QList<GeneratedSheet> sheets{
            {QStringLiteral("column sheet"), FourOperations, QStringLiteral("QuickRep1"),
             {QStringLiteral("choose"), w + QStringLiteral("ComboBox1"), QStringLiteral("Toplama"), QStringLiteral("choose"),
              w + QStringLiteral("ComboBox2"), QStringLiteral("Eldeli Toplama")},
             {QStringLiteral("click"), w + QStringLiteral("ButtonHazirla")}},
            {QStringLiteral("decimal fractions sheet"), QStringLiteral("FormVelnorOndalik"), QStringLiteral("QuickRep1"),
             {QStringLiteral("choose"), o + QStringLiteral("ComboBox1"), QStringLiteral("Ondalık Sayıya Çevirme (Zor)"),
              QStringLiteral("choose"), o + QStringLiteral("ComboBox2"), QStringLiteral("3 Basamaklı Ondalık Sayı")},
             {QStringLiteral("click"), o + QStringLiteral("ButtonKesirHazirla")}},
            // Nine-digit words are measured to fit the margin on every sheet.
            {QStringLiteral("number words sheet"), QStringLiteral("FormVelnorSayilar"), QStringLiteral("QuickRepSayilar"),
             {QStringLiteral("choose"), s + QStringLiteral("ComboBox1"), QStringLiteral("Sayı Yazma"), QStringLiteral("choose"),
              s + QStringLiteral("ComboBox3"), QStringLiteral("9")},
             {QStringLiteral("click"), s + QStringLiteral("ButtonHazirla")}},
        };
        for (const GeneratedSheet& sheet : sheets) {
            const Page* page = generatedSheetRows(reps, sheet, velnorPdf, plainFile);
            if (page && sheet.window == FourOperations)
                explain(reps, *page);
        }

        for (const auto& form : windows.all())
            if (!form->pages().isEmpty() && !madeSheet(form->objectName(), sheets))
                makeSheet(form);

        classicFile(reps);

        int kinds = 0;
        for (const auto& form : windows.all()) {
            for (Page* page : form->pages()) {
                ++kinds;
                const bool filled = signature(*page) != before.value(page);
                const PlainPage plain = plainPageOf(*page);
                const QString name = QStringLiteral("%1.%2%3").arg(form->objectName(), page->name(),
                                                                   filled ? QString() : QStringLiteral(" (as created)"));
                auto image = sideBySide(reps, [&] { renderPageImage(*page); }, [&] { plainImage(plain); });
                row(name + QStringLiteral(" 96-dpi image"), image.first, image.second, QStringLiteral("1.5"));
                auto pdf = sideBySide(reps, [&] { pagePdf(*page); }, [&] { plainPdf(plain); });
                row(name + QStringLiteral(" PDF"), pdf.first, pdf.second, QStringLiteral("1.5"));
                note(QStringLiteral("%1: %2 text runs, %3 lines and frame edges, %4 pictures")
                         .arg(name)
                         .arg(plain.texts)
                         .arg(plain.lines)
                         .arg(plain.pictures));
            }
        }
        note(QStringLiteral("%1 page kinds, median of %2 alternating runs each; the per-page image rows are the "
                            "drawing alone and the PDF rows the document made in memory; PNG encoding and writing the file "
                            "are counted only in the generated sheets' rows")
                 .arg(kinds)
                 .arg(reps));
    }

private:
    // The classic window's press: 10,000 division exercises drawn, encoded
    // and written, next to writing the same bytes with a plain QFile.
    void classicFile(int reps)
    {
        QTemporaryDir dir;
        const QString old = QDir::currentPath();
        QDir::setCurrent(dir.path());
        const QString e = QStringLiteral("FormVelnorEski.");
        const QStringList prepare{QStringLiteral("click"), e + QStringLiteral("leriblme345snf1"), QStringLiteral("type"),
                                  e + QStringLiteral("Edit1"), QStringLiteral("10000"), QStringLiteral("choose"),
                                  e + QStringLiteral("ComboBox1"), QStringLiteral("6"), QStringLiteral("choose"),
                                  e + QStringLiteral("ComboBox2"), QStringLiteral("4"), QStringLiteral("check"),
                                  e + QStringLiteral("CheckBox1"), QStringLiteral("on")};
        const QStringList press{QStringLiteral("click"), e + QStringLiteral("Button1")};
        if (act(prepare) && act(press)) {
            QFile made(dir.filePath(QStringLiteral("Velnor.txt")));
            const QByteArray bytes = made.open(QIODevice::ReadOnly) ? made.readAll() : QByteArray();
            const QString plainFile = dir.filePath(QStringLiteral("plain.txt"));
            auto file = sideBySide(reps, [&] { act(press); }, [&] {
                QFile f(plainFile);
                if (f.open(QIODevice::WriteOnly))
                    f.write(bytes);
            });
            row(QStringLiteral("classic file: 10,000 lines, generate + write (vs writing them)"), file.first,
                file.second, QStringLiteral("-"));
            note(QStringLiteral("classic file: %1 bytes").arg(bytes.size()));
        } else {
            note(QStringLiteral("classic file not made: ") + driver_.reason);
        }
        QDir::setCurrent(old);
    }

    // Where the time goes beyond the baseline's: the same page drawn again
    // with one thing taken away at a time.
    static void explain(int reps, const Page& page)
    {
        auto without = [&](const std::function<void(Cell&)>& change) {
            QVector<Cell> cells = page.cells();
            Page copy(page.name(), page.margins());
            for (Cell& c : cells) {
                change(c);
                copy.add(c);
            }
            return copy;
        };
        const Page variants[] = {
            page,
            without([](Cell& c) { c.font = CellFont{}; }),
            without([](Cell& c) { c.frame = FrameNone; }),
            without([](Cell& c) { c.visible = c.visible && c.kind != CellKind::Picture; }),
            without([](Cell& c) { c.visible = false; }),
        };
        for (const bool pdf : {false, true}) {
            std::vector<std::function<void()>> works;
            for (const Page& v : variants)
                works.push_back([&v, pdf] { pdf ? void(pagePdf(v)) : void(renderPageImage(v)); });
            const std::vector<double> ms = interleaved(reps, works);
            note(QStringLiteral("column sheet %1 %2 ms: one font in every cell saves %3 ms, no frame lines %4 ms, "
                                "no ribbons %5 ms; with no cell at all it takes %6 ms")
                     .arg(pdf ? QStringLiteral("PDF") : QStringLiteral("image"))
                     .arg(ms[0], 0, 'f', 2)
                     .arg(ms[0] - ms[1], 0, 'f', 2)
                     .arg(ms[0] - ms[2], 0, 'f', 2)
                     .arg(ms[0] - ms[3], 0, 'f', 2)
                     .arg(ms[4], 0, 'f', 2));
        }
    }

    BatchDriver driver_;
};

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    VelnorApplication app(argc, argv);
    const int asked = qEnvironmentVariableIntValue("VELNOR_BENCH_REPS");
    const int reps = asked >= 3 ? asked : 11;
    Bench bench;
    if (!bench.start())
        return 0;
    bench.run(reps);
    return 0;
}
