#include "Startup.h"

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
#include "TZundra.h"

WindowSet::WindowSet()
{
    // The order matters: creation handlers run here, and three of them seed
    // the random source.
    windows_.push_back(std::make_unique<TFormVelnorAna>());
    windows_.push_back(std::make_unique<TFormVelnorOlculer>());
    windows_.push_back(std::make_unique<TFormVelnorOndalik>());
    windows_.push_back(std::make_unique<TFormVelnorAltAltaTamSayfa>());
    windows_.push_back(std::make_unique<TSudoku>());
    windows_.push_back(std::make_unique<TFormVelnorSayilar>());
    windows_.push_back(std::make_unique<TFormVelnorKesirAlistirma>());
    windows_.push_back(std::make_unique<TFormVelnorKesir>());
    windows_.push_back(std::make_unique<TFormVelnorRitmik>());
    windows_.push_back(std::make_unique<TFormVelnorEski>());
    windows_.push_back(std::make_unique<TFormVelnorSaat>());
    windows_.push_back(std::make_unique<TForm1>());
    windows_.push_back(std::make_unique<TZundra>());
    windows_.push_back(std::make_unique<TFormTikkal>());
    windows_.push_back(std::make_unique<TFormHesapMakinesi>());
    windows_.push_back(std::make_unique<TFormYenilik>());
    windows_.push_back(std::make_unique<TFormVelnorRomen>());
}

WindowSet::~WindowSet()
{
    // Other windows first, the main window last.
    while (windows_.size() > 1)
        windows_.pop_back();
}

VelnorForm* WindowSet::find(const QString& instanceName) const
{
    for (const auto& w : windows_)
        if (w->objectName() == instanceName)
            return w.get();
    return nullptr;
}
