/*
 * Describes the module column and builds module frames. Modules holds one static row per module:
 * its group, button, caption, frame name, fix flag and button row. FindModule searches that list
 * by frame name and returns a pointer into it, which stays valid for the whole run.
 * CreateModuleFrame prefers a dedicated frame class from the factory table and otherwise falls
 * back to a generic frame built from the catalogue row.
 */
#include "app/ModuleCatalog.h"

#include "modules/Hydraulik/TFrameHydraulik.h"
#include "modules/Mechanik/TFrameMechanik.h"
#include "modules/Volumenstrom/TFrameVolumenstrom.h"

#include <functional>

namespace {
using Row = ModuleFrame::ButtonRow;

// Shared heading strings, so the Modules rows and ModuleGroupHeadings use the same text in the
// same group order.
const QString Arbeitsvorbereitung = QStringLiteral("Arbeitsvorbereitung");
const QString Layout = QStringLiteral("Layout");
const QString Spezifikation = QStringLiteral("Spezifikation");
const QString Umrechnung = QStringLiteral("Umrechnung");
const QString Sonstiges = QStringLiteral("Sonstiges");

using Factory = std::function<ModuleFrame *(QWidget *)>;

// Wraps a frame class in a factory that builds it under the given parent.
template<typename Frame>
Factory make()
{
    return [](QWidget *parent) { return new Frame(parent); };
}

// Only these three frames have their own classes; the table is built once, on first use.
const QHash<QString, Factory> &factories()
{
    static const QHash<QString, Factory> built = {
        {QStringLiteral("FrameVolumenstrom"), make<TFrameVolumenstrom>()},
        {QStringLiteral("FrameMechanik"), make<TFrameMechanik>()},
        {QStringLiteral("FrameHydraulik"), make<TFrameHydraulik>()},
    };
    return built;
}
}

const QList<ModuleInfo> &Modules()
{
    // The order here is the order of the module column. The fifth value says whether the button
    // runs the frame's Fix before showing it.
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

// A linear search; an unknown frame name returns null.
const ModuleInfo *FindModule(const QString &frame)
{
    for (const ModuleInfo &module : Modules()) {
        if (module.frame == frame)
            return &module;
    }
    return nullptr;
}

QStringList ModuleGroupHeadings()
{
    return {Arbeitsvorbereitung, Layout, Spezifikation, Umrechnung, Sonstiges};
}

// A frame with a factory skips the catalogue. A frame found in neither place gets nullptr, which
// callers must handle.
ModuleFrame *CreateModuleFrame(const QString &frame, QWidget *parent)
{
    if (const auto factory = factories().constFind(frame); factory != factories().constEnd())
        return (*factory)(parent);
    const ModuleInfo *module = FindModule(frame);
    return module ? new ModuleFrame(frame, module->buttons, parent) : nullptr;
}
