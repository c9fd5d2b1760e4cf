#pragma once
// The organisation's settings row (configwmq: the backup and activity-version
// folders, the switches of the action-plan items), read by the login and kept
// open for the run. The main window owns the dataset; the settings window edits
// it and the others read it:
//
//   const QString pasta = ConfigOrganizacao::valor(QStringLiteral("PASTA_BKP")).toString();

#include <QString>
#include <QVariant>

class Dataset;

namespace ConfigOrganizacao {

// The row's dataset; nullptr before the main window made it.
Dataset *registro();
// A field of the row; a null value while it is not open or has no row.
QVariant valor(const QString &campo);
// Set by the main window when it creates the dataset (nullptr when it goes).
void definir(Dataset *registro);

} // namespace ConfigOrganizacao
