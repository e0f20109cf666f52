#include "BatchDriver.h"
#include "VelnorApplication.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    // Windows are created as in the application but never put on a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    VelnorApplication app(argc, argv);
    // The bytes themselves (what Qt left of them), not arguments(): a file
    // name must be known to have survived decoding before it is used.
    QList<QByteArray> commandLine;
    for (int k = 1; k < argc; ++k)
        commandLine << QByteArray(argv[k]);

    int code = 0;
    QString reason;
    {
        BatchDriver* self = nullptr;
        BatchDriver driver([&self](const QString& line) {
            if (std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout) < 0 || std::fflush(stdout) != 0) {
                if (self && self->outputError.isEmpty())
                    self->outputError = QStringLiteral("cannot write to standard output: %1")
                                            .arg(QString::fromLocal8Bit(std::strerror(errno)));
            }
        });
        self = &driver;
        code = driver.runCommandLine(commandLine);
        reason = driver.reason;
    }
    if (code != 0)
        std::fprintf(stderr, "velnor-batch: %s\n", reason.toUtf8().constData());
    return code;
}
