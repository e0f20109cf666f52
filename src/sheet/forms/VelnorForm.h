#pragma once

#include "ChoiceCombo.h"
#include "Page.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QCheckBox>
#include <QFrame>
#include <QVector>
#include <QWidget>

#include <optional>

class QTimer;

// A filled bar of the design (a rule, the side of a bracket); a widget of its
// own so that a state listing shows it as a shape.
class VelnorShape : public QWidget {
    Q_OBJECT
public:
    VelnorShape(const QColor& colour, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};

// A window of the application: created once, when first shown or named,
// hidden again (never destroyed) when closed.
// Controls are placed at fixed 96-dpi positions and named as the window's
// design names them, so tests and velnor-batch find them by name.
class VelnorForm : public QWidget {
    Q_OBJECT
public:
    VelnorForm(const QString& instanceName, const QString& caption, int clientWidth, int clientHeight);

    // Runs every time the window becomes the active window.
    virtual void FormActivate() {}

    // The non-modal show of the main window's buttons.
    void bringToFront();

    // The window's worksheet pages, for export; none for tool windows.
    virtual QVector<Page*> pages() { return {}; }
    Page* page(const QString& name);
    // The answer key of that page's current sheet; none before a sheet is
    // made, or for a page that has no key.
    virtual std::optional<Page> answerKey(const QString& pageName)
    {
        Q_UNUSED(pageName);
        return std::nullopt;
    }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

    QPushButton* addButton(const QString& name, const QString& caption, QRect geometry);
    QLabel* addLabel(const QString& name, const QString& text, QPoint at);
    QComboBox* addCombo(const QString& name, QPoint at, int width, const QStringList& items, int selected = -1);
    // A combo whose items carry values; read the chosen one with chosen<T>(combo).
    template <class T>
    QComboBox* addCombo(const QString& name, QPoint at, int width, const Choices<T>& items, int selected)
    {
        QComboBox* combo = addCombo(name, at, width, QStringList(), -1);
        fillChoices(combo, items, selected);
        return combo;
    }
    QLineEdit* addEdit(const QString& name, QPoint at, int width, int maxLength = 0);
    QCheckBox* addCheckBox(const QString& name, const QString& caption, QPoint at);
    QLabel* addPanel(const QString& name, const QString& text, QRect geometry);
    // The blue site-label banner at the top of every window.
    QLabel* addBanner(const QString& name, QRect geometry);
    QFrame* addBevel(const QString& name, QRect geometry);
    VelnorShape* addShape(const QString& name, QRect geometry, const QColor& colour);
    // Stopped; the window starts it when its design says so.
    QTimer* addTimer(const QString& name, int intervalMs);

private:
    bool placed_ = false;
    QVector<QWidget*> toFit_;
};

QFont windowFont(const QString& family, int pixelSize, bool bold = false);
