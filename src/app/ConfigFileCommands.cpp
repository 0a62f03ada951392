#include "app/ConfigFileCommands.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QWidget>
#include <utility>

#include "app/ConfigFileIo.h"
#include "device/StringTable.h"
#include "record/ConfigurationFile.h"

namespace qx4 {

namespace {
// "Name (*.X)|*.X||" as the dialog's filter names, one per entry.
QStringList DialogFilters(const QString& table) {
  const QStringList parts = table.split(QLatin1Char('|'));
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    if (!parts[i].isEmpty()) filters.append(parts[i]);
  }
  return filters;
}
}  // namespace

ConfigFileCommands::ConfigFileCommands(QWidget& w, CVirtualQX4& d, MessagePort& m, PagesPort& p,
                                       HostWindowPort& c, QString startFolder)
    : window(w),
      device(d),
      messages(m),
      pages(p),
      controls(c),
      lastFolder(std::move(startFolder)) {}

QString ConfigFileCommands::FileFor(const QString& chosenPath) {
  return QString::fromStdString(ConfigFileName(chosenPath.toStdString()));
}

QString ConfigFileCommands::Choose(bool save) {
  QFileDialog dialog(&window, window.windowTitle(), lastFolder);
  dialog.setNameFilters(DialogFilters(QString::fromStdString(LoadText(StringId::FileFilter))));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // The same dialog on every desktop, and one that a test can answer.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString chosen = dialog.selectedFiles().constFirst();
  lastFolder = QString::fromStdString(ConfigFileFolder(chosen.toStdString()));
  return chosen;
}

bool ConfigFileCommands::MayReplace(const QString& chosen, const QString& file) {
  // The dialog asked about the chosen name; a different existing file is asked about here.
  if (file == chosen || !QFileInfo::exists(file)) return true;
  const QString question =
      tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(file).fileName());
  return QMessageBox::question(&window, window.windowTitle(), question,
                               QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

void ConfigFileCommands::Open() {
  const QString chosen = Choose(false);
  if (!chosen.isEmpty()) OpenFile(FileFor(chosen));
}

void ConfigFileCommands::OpenFile(const QString& file) {
  std::vector<std::uint8_t> bytes;
  ConfigRecord record = device.State().configRecord;
  BeamArray mask = device.State().teachInMask;
  if (!ReadConfigFileBytes(file, bytes) ||
      LoadConfiguration(bytes, device.State(), record, mask) != ConfigFileStatus::Loaded) {
    recent.Remove(file);
    messages.ShowMessage(StringId::CantOpenFile, MessageKind::Error);
    return;
  }
  recent.Add(QFileInfo(file).absoluteFilePath());
  device.SetConfigRecord(record);
  device.SetTeachInMask(mask);
  controls.RepaintView();
  pages.RecordToPages(device.State().configRecord);
}

void ConfigFileCommands::Save(bool offerPageValues) {
  // The device record as it stands: edits on the page reach it only by an upload,
  // or, when none can follow, by the user's choice here.
  if (offerPageValues && messages.ShowMessage(StringId::SavePageValues, MessageKind::Question)) {
    ConfigRecord record = device.State().configRecord;
    if (!pages.PagesToRecord(record)) return;  // the invalid field has said so
    device.SetConfigRecord(record);
  }
  const QString chosen = Choose(true);
  if (chosen.isEmpty()) return;
  const QString file = FileFor(chosen);
  if (!MayReplace(chosen, file)) return;
  const ConfigFileBytes bytes = StoreConfiguration(device.State());
  if (!WriteConfigFileBytes(file, bytes)) {
    messages.ShowMessage(StringId::CantSaveFile, MessageKind::Error);
    return;
  }
  recent.Add(QFileInfo(file).absoluteFilePath());
}

}  // namespace qx4
