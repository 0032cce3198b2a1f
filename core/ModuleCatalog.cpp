/*
 * Maps the frame names of the fifteen calculation modules to their descriptions and to the code
 * that creates their calculation objects. Modules holds the ordered module column; each entry has
 * its group heading, button, caption, frame, Fix flag and button row. factories maps the same
 * frame names to one creator per module type. CreateModuleCalculation tries the factory table
 * first, falls back to a plain ModuleCalculation for a listed frame without a factory, and yields
 * null for any other name. Both tables are function-local statics, built once on first use and
 * kept for the program's lifetime.
 */
#include "core/ModuleCatalog.h"

#include "core/ModuleCalculation.h"
#include "modules/Gewicht/GewichtCalculation.h"
#include "modules/Bogensiebe/BogensiebeCalculation.h"
#include "modules/Hydraulik/HydraulikCalculation.h"
#include "modules/Mechanik/MechanikCalculation.h"
#include "modules/MechanikAllg/MechanikAllgCalculation.h"
#include "modules/Mengen/MengenCalculation.h"
#include "modules/Sattelliste/SattellisteCalculation.h"
#include "modules/Spaltweiten/SpaltweitenCalculation.h"
#include "modules/Umrechnung/UmrechnungCalculation.h"
#include "modules/Volumenstrom/VolumenstromCalculation.h"
#include "modules/Verpackung/VerpackungCalculation.h"
#include "modules/KonKorb/KonKorbCalculation.h"
#include "modules/Statik/StatikCalculation.h"
#include "modules/Harzfaenger/HarzfaengerCalculation.h"
#include "modules/FtgEinheiten/FtgEinheitenCalculation.h"

#include <QHash>

#include <functional>

namespace {
using Row = ButtonRow;

// These group headings are shared by the entries of Modules and by ModuleGroupHeadings, so both
// spell each heading the same.
const QString Arbeitsvorbereitung = QStringLiteral("Arbeitsvorbereitung");
const QString Layout = QStringLiteral("Layout");
const QString Spezifikation = QStringLiteral("Spezifikation");
const QString Umrechnung = QStringLiteral("Umrechnung");
const QString Sonstiges = QStringLiteral("Sonstiges");

using Factory = std::unique_ptr<ModuleCalculation> (*)();

// There is one instantiation per module type, and its address converts to Factory, a plain
// function pointer.
template<typename Calculation>
std::unique_ptr<ModuleCalculation> make()
{
    return std::make_unique<Calculation>();
}

const QHash<QString, Factory> &factories()
{
    // Every frame listed in Modules has an entry here. Keys must equal the frame names exactly,
    // because the lookup compares the whole string.
    static const QHash<QString, Factory> built = {
        {QStringLiteral("FrameVolumenstrom"), &make<VolumenstromCalculation>},
        {QStringLiteral("FrameMechanik"), &make<MechanikCalculation>},
        {QStringLiteral("FrameMechanikAllg"), &make<MechanikAllgCalculation>},
        {QStringLiteral("FrameMengen"), &make<MengenCalculation>},
        {QStringLiteral("FrameHydraulik"), &make<HydraulikCalculation>},
        {QStringLiteral("FrameSattelliste"), &make<SattellisteCalculation>},
        {QStringLiteral("FrameSpaltweiten"), &make<SpaltweitenCalculation>},
        {QStringLiteral("FrameUmrechnung"), &make<UmrechnungCalculation>},
        {QStringLiteral("FrameBogensiebe"), &make<BogensiebeCalculation>},
        {QStringLiteral("FrameGewicht"), &make<GewichtCalculation>},
        {QStringLiteral("FrameVerpackung"), &make<VerpackungCalculation>},
        {QStringLiteral("FrameKonKorb"), &make<KonKorbCalculation>},
        {QStringLiteral("FrameStatik"), &make<StatikCalculation>},
        {QStringLiteral("FrameHarzfaenger"), &make<HarzfaengerCalculation>},
        {QStringLiteral("FrameFtgEinheiten"), &make<FtgEinheitenCalculation>},
    };
    return built;
}
}
const QList<ModuleInfo> &Modules()
{
    // The order here is the order of the module column. fixFirst is true for Mengen, Hydraulik,
    // Statik, KonKorb, Harzfaenger, Spaltweiten and Verpackung, and Sattelliste is the only frame
    // without a button row.
    static const QList<ModuleInfo> modules = {
        {Arbeitsvorbereitung, QStringLiteral("BtnMengen"), QStringLiteral("Mengenermittlung"), QStringLiteral("FrameMengen"), true, Row::Full},
        {Arbeitsvorbereitung, QStringLiteral("BtnFtgEinheiten"), QStringLiteral("Fertigungseinheiten"), QStringLiteral("FrameFtgEinheiten"), false, Row::Full},
        {Arbeitsvorbereitung, QStringLiteral("BtnSattelliste"), QStringLiteral("Sattelliste"), QStringLiteral("FrameSattelliste"), false, Row::None},
        {Layout, QStringLiteral("BtnMechanik"), QStringLiteral("Mechanik"), QStringLiteral("FrameMechanik"), false, Row::Full},
        {Layout, QStringLiteral("BtnMechanikAllg"), QStringLiteral("Mechanik Allgemein"), QStringLiteral("FrameMechanikAllg"), false, Row::Full},
        {Layout, QStringLiteral("BtnHydraulik"), QStringLiteral("Hydraulik"), QStringLiteral("FrameHydraulik"), true, Row::Full},
        {Layout, QStringLiteral("BtnStatik"), QStringLiteral("Statik"), QStringLiteral("FrameStatik"), true, Row::Full},
        {Spezifikation, QStringLiteral("BtnKonKorb"), QStringLiteral("Konische Körbe"), QStringLiteral("FrameKonKorb"), true, Row::Full},
        {Spezifikation, QStringLiteral("BtnHarzfaenger"), QStringLiteral("Harzfänger"), QStringLiteral("FrameHarzfaenger"), true, Row::Full},
        {Spezifikation, QStringLiteral("BtnBogensiebe"), QStringLiteral("Bogensiebe"), QStringLiteral("FrameBogensiebe"), false, Row::WithoutPrint},
        {Umrechnung, QStringLiteral("BtnUmrechnung"), QStringLiteral("Umrechnungsfaktor"), QStringLiteral("FrameUmrechnung"), false, Row::WithoutPrint},
        {Umrechnung, QStringLiteral("BtnSpaltweiten"), QStringLiteral("neue Spaltweite"), QStringLiteral("FrameSpaltweiten"), true, Row::WithoutPrint},
        {Umrechnung, QStringLiteral("BtnVolumenstrom"), QStringLiteral("Volumenstrom"), QStringLiteral("FrameVolumenstrom"), false, Row::Full},
        {Sonstiges, QStringLiteral("BtnVerpackung"), QStringLiteral("Verpackung"), QStringLiteral("FrameVerpackung"), true, Row::WithoutPrint},
        {Sonstiges, QStringLiteral("BtnGewicht"), QStringLiteral("Gewichtsermittlung"), QStringLiteral("FrameGewicht"), false, Row::WithoutPrint},
    };
    return modules;
}

const ModuleInfo *FindModule(const QString &frame)
{
    // This is a linear search over the list. The returned pointer refers into the constant static
    // list, so it stays valid for the program's lifetime.
    for (const ModuleInfo &module : Modules()) {
        if (module.frame == frame)
            return &module;
    }
    return nullptr;
}

QStringList ModuleGroupHeadings()
{
    // The headings come in the same order as their groups appear in Modules, top to bottom.
    return {Arbeitsvorbereitung, Layout, Spezifikation, Umrechnung, Sonstiges};
}

std::unique_ptr<ModuleCalculation> CreateModuleCalculation(const QString &frame)
{
    // The fallback gives a listed frame a base object whose handlers check, clear, save and open,
    // while its BtnBerechnenClick does nothing.
    if (const auto factory = factories().constFind(frame); factory != factories().constEnd())
        return (*factory)();
    return FindModule(frame) ? std::make_unique<ModuleCalculation>(frame) : nullptr;
}
