/*
 * Packs a page's printed cells into a compressed byte array and unpacks them into a new page. The
 * stream holds the page name and margins, then for each printed cell a true flag and its fields,
 * and a closing false. Nothing in the stream names the fields, so both functions must list them in
 * the same order and types.
 */
#include "PagePack.h"

#include <QDataStream>
#include <QIODevice>

QByteArray packPrinted(const Page& page)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << page.name() << int(page.margins());
    for (const Cell& c : page.cells()) {
        if (!c.printed())
            continue;
        out << true << c.name << int(c.kind) << c.left << c.top << c.width << c.height << c.text << c.font.family
            << c.font.pixelSize << c.font.bold << c.font.underline << int(c.align) << c.frame << c.penWidth << c.vertical
            << c.autoWidth << c.autoStretch << c.middle << int(c.picture) << c.centred << c.angle << c.answer << c.shaded << c.quiet;
    }
    // This false flag ends the cell list the reader loops over.
    out << false;
    return qCompress(bytes);
}

Page unpackPrinted(const QByteArray& packed)
{
    QDataStream in(qUncompress(packed));
    QString name;
    int margins = 0;
    in >> name >> margins;
    Page page(name, Margins(margins));
    bool more = false;
    while ((in >> more), more) {
        Cell c;
        int kind = 0, align = 0, picture = 0;
        in >> c.name >> kind >> c.left >> c.top >> c.width >> c.height >> c.text >> c.font.family >> c.font.pixelSize
            >> c.font.bold >> c.font.underline >> align >> c.frame >> c.penWidth >> c.vertical >> c.autoWidth
            >> c.autoStretch >> c.middle >> picture >> c.centred >> c.angle >> c.answer >> c.shaded >> c.quiet;
        // Enums travel as plain ints, so their numbers must not change between packing and
        // unpacking.
        c.kind = CellKind(kind);
        c.align = CellAlign(align);
        c.picture = PictureId(picture);
        page.add(c);
    }
    return page;
}
