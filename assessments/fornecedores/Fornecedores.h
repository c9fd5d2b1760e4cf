#pragma once
// The suppliers (third parties and processors) of the open controller and
// their contracts, outside any screen: the status words and colours, the
// checks of the detail dialogs, the overdue rule, the figures of the 360
// panel and the assistant's contract prompt.
//
//   ChecagemCadastro TfrmDetalheFornecedor::checar()
//   {
//       return Fornecedores::ChecarFornecedor(ui->edtCPFCNPJ->text(), ui->edtEmail->text());
//   }

#include <QColor>
#include <QDate>
#include <QString>
#include <QVariant>

#include "ChecagemCadastro.h"

class Connection;
class Dataset;
class DatasetModel;
class QObject;

namespace Fornecedores {

// The six codes of STATUS_FORNECEDOR and STATUS_CONTRATOFOR: 0 "EM ANÁLISE",
// 1 "REPROVADO", 2 "SUSPENSO", 3 "APROVADO COM RESTRIÇÕES", 4 "APROVADO SEM
// RESTRIÇÕES", 5 "ENCERRADO"; empty for NULL or any other code.
QString StatusTexto(const QVariant &codigo);
inline constexpr int kStatus = 6;

// The status cell of the grids: background and text colour by code (invalid
// colours for a code off the list).
QColor CorFundoStatus(const QVariant &codigo);
QColor CorTextoStatus(const QVariant &codigo);

// A revision or end date that marks its row (#FF8080): today or earlier.
// NULL marks nothing.
bool Vencido(const QVariant &data, const QDate &hoje);
inline const QColor kCorVencido{0xFF, 0x80, 0x80};

// The list of the suppliers or of a supplier's contracts: ds gets the status
// word of campoStatus as the calculated field STATUS (call before it opens),
// and the grid model returned colours the word's cells by the code and shows
// a row whose date campoData is due (Vencido today) in kCorVencido text,
// kCorVencido behind it while selected.
DatasetModel *ModeloGrade(Dataset *ds, const QString &campoStatus, const QString &campoData, QObject *parent);

// The supplier's checks in order: the CNPJ / CPF as typed (11 or 14
// characters with their check digits; empty passes), then the e-mail
// (empty passes). A failure is told as an information and names the column
// of its field (CPFCNPJ_FORNECEDOR, EMAILRESP_FORNECEDOR).
ChecagemCadastro ChecarFornecedor(const QString &cpfCnpj, const QString &email);
// The contract's checks: the responsible person's CPF as typed (empty
// passes), then the e-mail (CPFRESPONSAVEL_CONTRATOFOR, EMAILRESP_CONTRATOFOR).
ChecagemCadastro ChecarContrato(const QString &cpf, const QString &email);

// The contracts of every supplier of the controller: TOTAL, one count per
// status code, and VENCIDO (ending before hoje; a contract ending hoje is not
// overdue here).
struct Totais
{
    int total = 0;
    int porStatus[kStatus] = {};
    int vencido = 0;
};
bool LerTotais(Connection &conexao, int idControlador, const QDate &hoje, Totais *totais,
               QString *erro = nullptr);
// The overdue pie's title: VENCIDO x 100 / TOTAL, truncated, and "%"; "0%"
// without contracts.
QString TituloVencidos(const Totais &t);

// The prompt of the assistant's contract proposal: the fixed parts and the
// values as stored, dates in the locale's short date format (blank when NULL).
struct DadosContrato
{
    QString titulo;
    QString fornecedor;
    QString cpfCnpj;
    QString responsavel;
    QString escopo;
    QVariant inicio;
    QVariant fim;
};
QString PromptContrato(const DadosContrato &d);

} // namespace Fornecedores
