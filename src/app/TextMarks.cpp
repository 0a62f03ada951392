#include "app/TextMarks.h"

#include <QtGlobal>

namespace qx4 {

// Every row but the settings root, which is never translated.
const std::array<MarkedText, 28> kStringTableMarks{{
    {101, QT_TRANSLATE_NOOP("StringTable", "&About QX4LAN Host...")},
    {103, QT_TRANSLATE_NOOP("StringTable", "Co&nnect")},
    {104, QT_TRANSLATE_NOOP("StringTable", "Disco&nnect")},
    {105, QT_TRANSLATE_NOOP("StringTable", "&Configure")},
    {106, QT_TRANSLATE_NOOP("StringTable", "&End")},
    {107, QT_TRANSLATE_NOOP("StringTable", "Close connection and exit?")},
    {108, QT_TRANSLATE_NOOP("StringTable", "Communication error!")},
    {109, QT_TRANSLATE_NOOP("StringTable", "Waiting for connection...")},
    {110, QT_TRANSLATE_NOOP("StringTable", "Configuring...")},
    {111, QT_TRANSLATE_NOOP("StringTable", "On line")},
    {112, QT_TRANSLATE_NOOP("StringTable", "Off line")},
    {113, QT_TRANSLATE_NOOP("StringTable", "Measure\n     1")},
    {114, QT_TRANSLATE_NOOP("StringTable", "Measure\n     2")},
    {115, QT_TRANSLATE_NOOP("StringTable", "Set a value between 1 and %d.")},
    {116,
     QT_TRANSLATE_NOOP("StringTable",
                       "This configuration exceeds 20ms/scan cycle.\nDo you wish to continue?")},
    {117, QT_TRANSLATE_NOOP("StringTable", "QX4 Configutation File (*.QX4)|*.QX4||")},
    {118, QT_TRANSLATE_NOOP("StringTable", "Can't save file!")},
    {119, QT_TRANSLATE_NOOP("StringTable", "Can't open file!")},
    {120, QT_TRANSLATE_NOOP("StringTable", "Close configuration session?")},
    {121, QT_TRANSLATE_NOOP("StringTable", "Remote Settings changed. Upload now?")},
    {122, QT_TRANSLATE_NOOP("StringTable", "TEACH-IN changed. Upload now?")},
    {124, QT_TRANSLATE_NOOP("StringTable", "Measures")},
    {125, QT_TRANSLATE_NOOP("StringTable", "Configuration")},
    {126, QT_TRANSLATE_NOOP("StringTable", "Connection lost")},
    {61712, QT_TRANSLATE_NOOP("StringTable", "Please enter an integer.")},
    {61713, QT_TRANSLATE_NOOP("StringTable", "Please enter a positive integer.")},
    {61714, QT_TRANSLATE_NOOP("StringTable", "Please enter an integer between %1 and %2.")},
    {61715, QT_TRANSLATE_NOOP("StringTable", "Please enter no more than %1 characters.")},
}};

// Index 0, the empty entry, needs no translation.
const std::array<MarkedText, 13> kMeasureNameMarks{{
    {1, QT_TRANSLATE_NOOP("Measures", "Beams Status Array")},
    {2, QT_TRANSLATE_NOOP("Measures", "Top Beam Dark")},
    {3, QT_TRANSLATE_NOOP("Measures", "Top Beam Light")},
    {4, QT_TRANSLATE_NOOP("Measures", "Bottom Beam Dark")},
    {5, QT_TRANSLATE_NOOP("Measures", "Bottom Beam Light")},
    {6, QT_TRANSLATE_NOOP("Measures", "Middle Beam Dark")},
    {7, QT_TRANSLATE_NOOP("Measures", "Middle Beam Light")},
    {8, QT_TRANSLATE_NOOP("Measures", "Total Beams Dark")},
    {9, QT_TRANSLATE_NOOP("Measures", "Total Beams Light")},
    {10, QT_TRANSLATE_NOOP("Measures", "Contig. Beams Dark")},
    {11, QT_TRANSLATE_NOOP("Measures", "Contig. Beams Light")},
    {12, QT_TRANSLATE_NOOP("Measures", "Transitions Dark")},
    {13, QT_TRANSLATE_NOOP("Measures", "Transitions Light ")},
}};

const std::array<const char*, 4> kViewTextMarks{
    QT_TRANSLATE_NOOP("CurtainRenderer", "Korvex QX4 series"),
    QT_TRANSLATE_NOOP("CurtainRenderer", "TRANSMITTER"),
    QT_TRANSLATE_NOOP("CurtainRenderer", "RECEIVER"),
    QT_TRANSLATE_NOOP("CurtainRenderer", "TEACH-IN"),
};

}  // namespace qx4
