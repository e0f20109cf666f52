#include "Startup.h"

#include "RandomSource.h"
#include "TForm1.h"
#include "TFormHesapMakinesi.h"
#include "TFormTikkal.h"
#include "TFormVelnorAltAltaTamSayfa.h"
#include "TFormVelnorAna.h"
#include "TFormVelnorEski.h"
#include "TFormVelnorKesir.h"
#include "TFormVelnorKesirAlistirma.h"
#include "TFormVelnorOlculer.h"
#include "TFormVelnorOndalik.h"
#include "TFormVelnorRitmik.h"
#include "TFormVelnorRomen.h"
#include "TFormVelnorSaat.h"
#include "TFormVelnorSayilar.h"
#include "TFormYenilik.h"
#include "TSudoku.h"
#include "Today.h"
#include "TZundra.h"
#include "WorksheetWindow.h"

namespace {

struct WindowKind {
    const char* name;
    std::unique_ptr<VelnorForm> (*create)(WindowSet& set, std::unique_ptr<EskiCaptionClock>& eskiClock);
};

template <class Form>
std::unique_ptr<VelnorForm> plain(WindowSet&, std::unique_ptr<EskiCaptionClock>&)
{
    return std::make_unique<Form>();
}

// The fixed order in which start-up once made them all.
const WindowKind kinds[] = {
    {"FormVelnorAna", [](WindowSet& set, std::unique_ptr<EskiCaptionClock>&) -> std::unique_ptr<VelnorForm> {
         return std::make_unique<TFormVelnorAna>(set);
     }},
    {"FormVelnorOlculer", plain<TFormVelnorOlculer>},
    {"FormVelnorOndalik", plain<TFormVelnorOndalik>},
    {"FormVelnorAltAltaTamSayfa", plain<TFormVelnorAltAltaTamSayfa>},
    {"Sudoku", plain<TSudoku>},
    {"FormVelnorSayilar", plain<TFormVelnorSayilar>},
    {"FormVelnorKesirAlistirma", plain<TFormVelnorKesirAlistirma>},
    {"FormVelnorKesir", plain<TFormVelnorKesir>},
    {"FormVelnorRitmik", plain<TFormVelnorRitmik>},
    {"FormVelnorEski", [](WindowSet&, std::unique_ptr<EskiCaptionClock>& clock) -> std::unique_ptr<VelnorForm> {
         return std::make_unique<TFormVelnorEski>(std::move(clock));
     }},
    {"FormVelnorSaat", plain<TFormVelnorSaat>},
    {"Form1", plain<TForm1>},
    {"Zundra", plain<TZundra>},
    {"FormTikkal", plain<TFormTikkal>},
    {"FormHesapMakinesi", plain<TFormHesapMakinesi>},
    {"FormYenilik", plain<TFormYenilik>},
    {"FormVelnorRomen", plain<TFormVelnorRomen>},
};

}

const QStringList& WindowSet::names()
{
    static const QStringList all = [] {
        QStringList list;
        for (const WindowKind& kind : kinds)
            list << QString::fromLatin1(kind.name);
        return list;
    }();
    return all;
}

WindowSet::WindowSet()
    : windows_(std::size(kinds))
    , startDay_(Today::date())
{
    // What making every window did at start-up, in its order: the main
    // window, then the seeding the decimal and fraction windows did (from
    // the clock, so once is the same as three times), then the classic
    // window's caption clock, whose ticks draw from the random source.
    windowAt(0);
    RandomSource::process().randomize();
    eskiClock_ = std::make_unique<EskiCaptionClock>();
}

WindowSet::~WindowSet()
{
    // Other windows first, the main window last.
    for (auto w = windows_.rbegin(); w != windows_.rend(); ++w)
        w->reset();
}

VelnorForm* WindowSet::windowAt(int index)
{
    std::unique_ptr<VelnorForm>& slot = windows_[std::size_t(index)];
    if (!slot) {
        slot = kinds[index].create(*this, eskiClock_);
        // A window made after midnight still shows the day the program started.
        if (auto* sheets = qobject_cast<WorksheetWindow*>(slot.get()); sheets && Today::date() != startDay_)
            sheets->dateEdit()->setText(Today::format(startDay_));
    }
    return slot.get();
}

VelnorForm* WindowSet::find(const QString& instanceName)
{
    const qsizetype index = names().indexOf(instanceName);
    return index < 0 ? nullptr : windowAt(int(index));
}

VelnorForm* WindowSet::made(const QString& instanceName) const
{
    const qsizetype index = names().indexOf(instanceName);
    return index < 0 ? nullptr : windows_[std::size_t(index)].get();
}

std::vector<VelnorForm*> WindowSet::all()
{
    std::vector<VelnorForm*> every;
    for (int i = 0; i < int(windows_.size()); ++i)
        every.push_back(windowAt(i));
    return every;
}

void WindowSet::forget(const QString& instanceName)
{
    if (const qsizetype index = names().indexOf(instanceName); index >= 0)
        windows_[std::size_t(index)].reset();
}
