#include "BatchDriver.h"
#include "VelnorApplication.h"

#include <cstdio>

int main(int argc, char** argv)
{
    // Windows are created as in the application but never put on a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    VelnorApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();

    int code = 0;
    QString reason;
    {
        BatchDriver driver([](const QString& line) {
            std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
            std::fflush(stdout);
        });
        code = driver.run(args);
        reason = driver.reason;
    }
    if (code != 0)
        std::fprintf(stderr, "velnor-batch: %s\n", reason.toUtf8().constData());
    return code;
}
