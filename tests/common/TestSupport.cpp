/*
 * Installs each seam object into its global hook on construction and installs null on destruction,
 * so the hooks reach a test's objects only while those objects live.
 */
#include "TestSupport.h"

#include "Today.h"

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

RealOutputSeams::RealOutputSeams()
{
    Dialogs::install(&dialogs);
    PageOutput::install(&output);
}

RealOutputSeams::~RealOutputSeams()
{
    Dialogs::install(nullptr);
    PageOutput::install(nullptr);
}

BatchRun runBatch(const QStringList& arguments)
{
    BatchRun run;
    {
        BatchDriver driver([&run](const QString& line) { run.lines << line; });
        run.code = driver.run(arguments);
        run.reason = driver.reason;
    }
    // Today is reset only after the driver has been destroyed at the end of the inner scope.
    Today::reset();
    return run;
}
