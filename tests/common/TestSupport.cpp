#include "TestSupport.h"

#include "Today.h"

#include <QImage>

ScriptedSeams::ScriptedSeams()
{
    Dialogs::install(&dialogs);
    PageOutput::install(&output);
    FileOpener::install(&opener);
}

ScriptedSeams::~ScriptedSeams()
{
    Dialogs::install(nullptr);
    PageOutput::install(nullptr);
    FileOpener::install(nullptr);
}

BatchRun runBatch(const QStringList& arguments)
{
    BatchRun run;
    {
        BatchDriver driver([&run](const QString& line) { run.lines << line; });
        run.code = driver.run(arguments);
        run.reason = driver.reason;
    }
    Today::reset();
    return run;
}

int inkIn(const QImage& image, const QRect& paperRect)
{
    int dark = 0;
    const QRect r = paperRect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++dark;
    return dark;
}
