/*
 * Builds display labels for tool windows and copies a ToolCells map onto a form's controls by
 * object name.
 */
#include "ToolWindow.h"

#include <QLabel>
#include <QPalette>

QLabel* addCellLabel(QWidget* form, const QString& name, QRect rect, Qt::Alignment align, const QFont& font,
                     const QColor& colour)
{
    auto* label = new QLabel(form);
    label->setObjectName(name);
    // Plain text, so a cell's text is never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(align | Qt::AlignTop);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setGeometry(rect);
    return label;
}

void applyCells(QWidget* form, const ToolCells& cells)
{
    for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
        auto* w = form->findChild<QWidget*>(it.key());
        Q_ASSERT_X(w, "applyCells", qPrintable(it.key()));
        // A missing control trips the assertion in debug builds and is skipped otherwise; only
        // labels take text, while every control found takes the visibility.
        if (!w)
            continue;
        if (auto* label = qobject_cast<QLabel*>(w))
            label->setText(it->text);
        w->setVisible(it->visible);
    }
}
