#pragma once
// The versions of an activity: a PDF of its whole record chain (with the report
// options in force) stamped on the cover with the version, the moment and the
// user, kept in the controller's versions folder and registered in
// loginventario with the file's MD5.
//
//   const CopiaVersao c = VersoesAtividade::Copiar(idProcesso);   // 0: the current activity
//   if (!c.ok) Dialogs::error(c.erro);
//   const QString msg = VersoesAtividade::Checar(caminhoGuardado, hashGuardado, idControlador);
//
// Files: <PASTA_ATV>/<controller in 4 digits>/LOGINVENTARIO/LOGINV_<activity>_<random>.PDF,
// the folders made as needed; the stored name keeps its leading separator
// ("/LOGINV_57_312.PDF"); names stored with "\" are still found. A name in use
// (file or row) is drawn again, so one version never writes over another. The
// row is stored only once the PDF was written whole and hashed; its number is
// one more than the activity's highest, taken with the activity's row locked
// so that simultaneous copies never share a number. The cover's moment is
// dd/MM/yyyy hh:mm:ss whatever the locale.

#include <QString>

class Connection;
class InsercaoIncerta;

struct CopiaVersao
{
    bool ok = false;
    QString erro;
    int versao = 0;
    QString nome;    // as stored in PATH_LOGINVENTARIO
    QString arquivo; // full path
    QString hash;
};

namespace VersoesAtividade {

// The versions folder of the controller; empty when the settings have none.
QString pasta(int idControlador, Connection *conexao = nullptr);
// The full path of a stored name.
QString caminho(int idControlador, const QString &nomeGuardado, Connection *conexao = nullptr);
// The three cover lines of a version.
QStringList linhasCapa(int versao);

// Takes a version of the activity (0: the current one) of the open controller.
// With lote, a copy whose outcome was left unknown (its file then kept) is
// looked up first (InsercaoIncerta): found stored, that version is returned
// and no second one is taken.
CopiaVersao Copiar(int idProcesso = 0, Connection *conexao = nullptr, InsercaoIncerta *lote = nullptr);

// "Checar Log": the message comparing the stored MD5 with the file's.
QString Checar(const QString &nomeGuardado, const QString &hashGuardado, int idControlador,
               Connection *conexao = nullptr);

} // namespace VersoesAtividade
