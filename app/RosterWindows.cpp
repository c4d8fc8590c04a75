/*
 * Turns the roster table into the list of window factories: QOR_FACTORY expands each X(class,
 * name) row into a lambda that builds that class with the shared services and returns it as a
 * QorForm, in the table's row order, which is why every window's header is included here.
 */
#include "RosterWindows.h"

#include "RosterTable.h"
#include "analysis/UnitAnaliz.h"
#include "analysis/UnitAnalizRes.h"
#include "analysis/UnitAnalizSet.h"
#include "indexer/Slova.h"
#include "indexer/SlovaDir.h"
#include "indexer/SlovaICO.h"
#include "indexer/SlovaSearch.h"
#include "indexer/Slovaremain.h"
#include "perception/Karto.h"
#include "perception/KartoResult.h"
#include "perception/KartoSet.h"
#include "perception/ReaSet.h"
#include "perception/Shultc.h"
#include "perception/ShultcSet.h"
#include "perception/Spead.h"
#include "perception/Ugol_Set.h"
#include "perception/Ugolf.h"
#include "perception/Unit_findword.h"
#include "perception/Unit_metronom.h"
#include "perception/Unit_metronomSet.h"
#include "progress/Progress.h"
#include "shell/Help.h"
#include "shell/Menue.h"
#include "shell/Settings.h"
#include "texttrainers/Izbytok_speels.h"
#include "texttrainers/UnitBezProbelov.h"
#include "texttrainers/Unit_7bloks.h"
#include "texttrainers/Unit_Dominanta.h"
#include "texttrainers/Unit_Dominanta_key.h"

QList<Roster::Factory> rosterFactories()
{
    // Only the class column is used, so a second row of one class, as FormSlovaEdit_1, gives a
    // second factory building the same class.
    return {
#define QOR_FACTORY(Class, Name) [](Services& services) -> QorForm* { return new Class(services); },
        QOR_ROSTER(QOR_FACTORY)
#undef QOR_FACTORY
    };
}
