/*
 * Maps a frame name to the screen widget for that module. A fixed table sends each known frame
 * name to a factory for its own screen class, and each screen builds itself from the parent alone.
 * A name that is not in the table falls back to the module calculation registry. If the registry
 * knows the name, its calculation is wrapped in a bare frame; otherwise the result is null. The
 * returned widget belongs to its Qt parent, or to the caller when the parent is null.
 */
#include "app/ModuleScreens.h"

#include "app/ModuleFrame.h"
#include "core/ModuleCalculation.h"
#include "modules/Gewicht/TFrameGewicht.h"
#include "modules/Bogensiebe/TFrameBogensiebe.h"
#include "modules/Hydraulik/TFrameHydraulik.h"
#include "modules/Mechanik/TFrameMechanik.h"
#include "modules/MechanikAllg/TFrameMechanikAllg.h"
#include "modules/Mengen/TFrameMengen.h"
#include "modules/Sattelliste/TFrameSattelliste.h"
#include "modules/Spaltweiten/TFrameSpaltweiten.h"
#include "modules/Umrechnung/TFrameUmrechnung.h"
#include "modules/Volumenstrom/TFrameVolumenstrom.h"
#include "modules/Verpackung/TFrameVerpackung.h"
#include "modules/KonKorb/TFrameKonKorb.h"
#include "modules/Statik/TFrameStatik.h"
#include "modules/Harzfaenger/TFrameHarzfaenger.h"
#include "modules/FtgEinheiten/TFrameFtgEinheiten.h"

#include <QHash>

namespace {
using Factory = ModuleFrame *(*)(QWidget *);

// There is one instantiation per screen class, so every table entry has the same Factory pointer
// type; each screen class must therefore be constructible from a parent widget alone.
template<typename Screen>
ModuleFrame *make(QWidget *parent)
{
    return new Screen(parent);
}

// a module without a screen of its own shows its bare frame
class BareFrame : public ModuleFrame
{
public:
    // The bare frame takes ownership of the calculation that the registry created.
    BareFrame(std::unique_ptr<ModuleCalculation> calculation, QWidget *parent)
        : ModuleFrame(std::move(calculation), parent)
    {
        // No setupUi runs before this, so finishSetup binds the frame with the default Label tab
        // style and nothing designed.
        finishSetup();
    }
};
}

ModuleFrame *CreateModuleFrame(const QString &frame, QWidget *parent)
{
    // The function-local static is built once, on the first call, and reused after that.
    static const QHash<QString, Factory> screens = {
        {QStringLiteral("FrameVolumenstrom"), &make<TFrameVolumenstrom>},
        {QStringLiteral("FrameMechanik"), &make<TFrameMechanik>},
        {QStringLiteral("FrameMechanikAllg"), &make<TFrameMechanikAllg>},
        {QStringLiteral("FrameMengen"), &make<TFrameMengen>},
        {QStringLiteral("FrameHydraulik"), &make<TFrameHydraulik>},
        {QStringLiteral("FrameSattelliste"), &make<TFrameSattelliste>},
        {QStringLiteral("FrameSpaltweiten"), &make<TFrameSpaltweiten>},
        {QStringLiteral("FrameUmrechnung"), &make<TFrameUmrechnung>},
        {QStringLiteral("FrameBogensiebe"), &make<TFrameBogensiebe>},
        {QStringLiteral("FrameGewicht"), &make<TFrameGewicht>},
        {QStringLiteral("FrameVerpackung"), &make<TFrameVerpackung>},
        {QStringLiteral("FrameKonKorb"), &make<TFrameKonKorb>},
        {QStringLiteral("FrameStatik"), &make<TFrameStatik>},
        {QStringLiteral("FrameHarzfaenger"), &make<TFrameHarzfaenger>},
        {QStringLiteral("FrameFtgEinheiten"), &make<TFrameFtgEinheiten>},
    };
    // A screen in the table wins over the registry, even when the registry also knows the name.
    if (const auto screen = screens.constFind(frame); screen != screens.constEnd())
        return (*screen)(parent);
    // A null calculation means that the registry does not know the frame either.
    auto calculation = CreateModuleCalculation(frame);
    return calculation ? new BareFrame(std::move(calculation), parent) : nullptr;
}
