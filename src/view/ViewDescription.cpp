/*
 * Turns the device state into one line of speech. DescribeView collects the parts in a fixed order
 * and joins them as sentences, leaving out those that do not apply. Captions come from the string
 * table by way of Spoken, while measure names and sentence patterns go through Qt's translation.
 * Nothing is kept between calls.
 */
#include "view/ViewDescription.h"

#include <QCoreApplication>
#include <QStringList>

#include "device/StringTable.h"
#include "record/ConfigRecordRules.h"

namespace qx4 {

namespace {

// lupdate does not see literals passed through this helper, so callers wrap them in
// QT_TRANSLATE_NOOP with the same context.
QString Tr(const char* source) {
  return QCoreApplication::translate("ViewDescription", source);
}

// A caption of the string table as one spoken line: no line breaks, no ellipsis.
QString Spoken(int stringId) {
  QString text = QString::fromStdString(LoadText(stringId)).simplified();
  while (text.endsWith(QLatin1Char('.')) || text.endsWith(QChar(0x2026))) text.chop(1);
  return text;
}

QString MeasureName(int index) {
  // The index can come straight from a configuration record byte, so values outside the table give
  // an empty name, which MeasureText leaves out.
  if (index <= kMeasureNone || index >= static_cast<int>(kMeasureTexts.size())) return {};
  const std::string source(kMeasureTexts[static_cast<std::size_t>(index)]);
  return QCoreApplication::translate("Measures", source.c_str()).trimmed();
}

QString MeasureText(int stringId, int index, int value) {
  const QString name = MeasureName(index);
  // Caption and name go in with one arg call, so a percent sign in the caption cannot capture the
  // name.
  return name.isEmpty()
             ? Tr(QT_TRANSLATE_NOOP("ViewDescription", "%1: %2")).arg(Spoken(stringId)).arg(value)
             : Tr(QT_TRANSLATE_NOOP("ViewDescription", "%1, %2: %3"))
                   .arg(Spoken(stringId), name)
                   .arg(value);
}

}  // namespace

QString SessionStateText(SessionState s) {
  switch (s) {
    case SessionState::OnLine:
      return Spoken(StringId::OnLine);
    case SessionState::Configuring:
      return Spoken(StringId::Configuring);
    case SessionState::OffLine:
      break;
  }
  // Also reached by a value outside the enumeration; without a default label the compiler can warn
  // of a new state.
  return Spoken(StringId::OffLine);
}

QString DarkBeamRanges(const DeviceState& state) {
  QStringList ranges;
  const int n = state.beamCount;
  for (int k = 0; k < n; ++k) {
    if (!state.IsBeamSet(k, state.beamStates)) continue;
    int last = k;
    while (last + 1 < n && state.IsBeamSet(last + 1, state.beamStates)) ++last;
    ranges << (last == k ? QString::number(k + 1)
                         : QStringLiteral("%1\u2013%2").arg(k + 1).arg(last + 1));
    // Indices 2, 3, 4 and 7 dark give "3–5, 8": the first run ends with last = 4, and the loop
    // goes on at 5.
    k = last;
  }
  return ranges.join(QStringLiteral(", "));
}

QString DescribeView(const DeviceState& state, int pointerBeam) {
  QStringList parts{SessionStateText(state.sessionState)};
  if (state.sessionState != SessionState::OffLine) {
    // A beam array shows the top and bottom dark beams in the two displays.
    const bool beams = state.beamDataValid;
    // Without beam data the displays hold the measures chosen in the configuration record, so the
    // names come from there.
    const int name1 = beams ? kMeasureTopBeamDark : state.configRecord[RecordByte::kMeasure1];
    const int name2 = beams ? kMeasureBottomBeamDark : state.configRecord[RecordByte::kMeasure2];
    parts << MeasureText(StringId::Measure1, name1, state.measure1)
          << MeasureText(StringId::Measure2, name2, state.measure2);
    if (beams) {
      const QString dark = DarkBeamRanges(state);
      parts << (dark.isEmpty()
                    ? Tr(QT_TRANSLATE_NOOP("ViewDescription", "No beam dark"))
                    : Tr(QT_TRANSLATE_NOOP("ViewDescription", "Dark beams: %1")).arg(dark));
    }
  }
  // Added off line too: beam 7 then reads "Off line. Beam under the pointer: 7."
  if (pointerBeam > 0)
    parts
        << Tr(QT_TRANSLATE_NOOP("ViewDescription", "Beam under the pointer: %1")).arg(pointerBeam);
  return parts.join(QStringLiteral(". ")) + QLatin1Char('.');
}

}  // namespace qx4
