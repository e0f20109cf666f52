#include <QApplication>
#include <QTimer>
#include <QWidget>

// The smallest Qt Widgets program that puts a window up and quits: what
// start-up time and memory are measured against.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QWidget window;
    window.resize(244, 373);
    window.show();
    QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
