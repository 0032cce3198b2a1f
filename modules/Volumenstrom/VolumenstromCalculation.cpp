/*
 * Converts a gas flow and density from normal conditions to process conditions. Normal conditions
 * are 1.0133 bar and 273.15 K. One set of results uses the means of the pressure and temperature
 * ranges; the worst-case set uses the maximum flow, the minimum pressure and the maximum
 * temperature. After the four results are written, fillReport copies the inputs and the results
 * into the report variables.
 */
#include "modules/Volumenstrom/VolumenstromCalculation.h"

#include "reports/ReportVariables.h"

using namespace Qt::StringLiterals;

namespace {
constexpr long double NormalPressure = 1.0133L;   // bar
constexpr long double NormalTemperature = 273.15L; // K, that is 0 °C
}

VolumenstromCalculation::VolumenstromCalculation() : ModuleCalculation(u"FrameVolumenstrom"_s)
{
}

void VolumenstromCalculation::BtnBerechnenClick()
{
    // The mean flow is divided by the mean pressure ratio and multiplied by the temperature ratio.
    // Example: flows 120 and 80 give a mean of 100. Pressures of 2.0266 bar give a ratio of 2. A
    // mean of 27.315 °C gives 300.465 / 273.15 = 1.1. The result is 100 / 2 * 1.1 = 55.
    calculateIfComplete([this] {
        // every input is read afresh where it is used; the grouping is the
        // one the calculation sheets show
        writeResult(u"pVS"_s, 3,
                    ((number(u"nVSmax"_s) + number(u"nVSmin"_s)) / 2 * 1)
                        / ((number(u"pDruckMin"_s) / NormalPressure
                            + number(u"pDruckMax"_s) / NormalPressure)
                           / 2)
                        * ((number(u"pTempMax"_s) + number(u"pTempMin"_s)) / 2
                           + NormalTemperature)
                        / NormalTemperature);
        // Density moves the opposite way: it shrinks with temperature and grows with pressure.
        writeResult(u"pDichte"_s, 3,
                    number(u"nDichte"_s) * NormalTemperature
                        / ((number(u"pTempMin"_s) + number(u"pTempMax"_s)) / 2
                           + NormalTemperature)
                        * ((number(u"pDruckMin"_s) / NormalPressure
                            + number(u"pDruckMax"_s) / NormalPressure)
                           / 2)
                        / 1);
        // The lowest pressure and the highest temperature give the largest process flow and,
        // below, the lowest density.
        writeResult(u"pVSwc"_s, 3,
                    (number(u"nVSmax"_s) * 1) / (number(u"pDruckMin"_s) / NormalPressure)
                        * (number(u"pTempMax"_s) + NormalTemperature) / NormalTemperature);
        writeResult(u"pDichtewc"_s, 3,
                    number(u"nDichte"_s) * NormalTemperature
                        / (number(u"pTempMax"_s) + NormalTemperature)
                        * (number(u"pDruckMin"_s) / NormalPressure) / 1);
        // This runs after the results are written, because the report reads them back from their
        // fields as the text shown there.
        fillReport();
    });
}

void VolumenstromCalculation::fillReport()
{
    ReportWriter report(maskGroup(), 15);
    report.set(u"%vnmax%"_s, text(u"nVSmax"_s));
    report.set(u"%vnmin%"_s, text(u"nVSmin"_s));
    report.set(u"%pn%"_s, text(u"nDichte"_s));
    // The normal conditions are fixed texts with decimal commas, not values read from fields.
    report.set(u"%tn1%"_s, u"0"_s);
    report.set(u"%tn2%"_s, u"273,15"_s);
    report.set(u"%pn1%"_s, u"1"_s);
    report.set(u"%pn2%"_s, u"1,0133"_s);
    report.set(u"%ppmax%"_s, text(u"pDruckMax"_s));
    report.set(u"%ppmin%"_s, text(u"pDruckMin"_s));
    report.set(u"%tpmax%"_s, text(u"pTempMax"_s));
    report.set(u"%tpmin%"_s, text(u"pTempMin"_s));
    report.set(u"%vp%"_s, text(u"pVS"_s));
    report.set(u"%pp%"_s, text(u"pDichte"_s));
    report.set(u"%vpwc%"_s, text(u"pVSwc"_s));
    report.set(u"%ppwc%"_s, text(u"pDichtewc"_s));
}
