/*
 * Puts the supplier and contract rules in one place, away from any screen. The status helpers
 * share codigoStatus, so a NULL or off-list code gives an empty word and invalid colours.
 * ModeloGrade joins the status word, the colours and the overdue rule on a grid model. The Checar
 * functions return an empty ChecagemCadastro when every check passes. LerTotais reads the 360
 * figures in one aggregate query, TituloVencidos turns them into a percentage, and PromptContrato
 * fills the assistant's text.
 */
#include "Fornecedores.h"

#include "Clock.h"
#include "Connection.h"
#include "Dataset.h"
#include "DatasetModel.h"
#include "FuncoesBase.h"
#include "LeituraAvaliacao.h"
#include "TextosFornecedores.h"
#include "uValidaDocumento.h"

#include <QDateTime>
#include <QLocale>

namespace Fornecedores {

namespace {

// The code of a status value, -1 for NULL or a code off the list.
int codigoStatus(const QVariant &v)
{
    // NULL is rejected before its number is used. A value such as "3" converts and is kept, while
    // 6, -1 or text that does not convert gives -1.
    bool ok = false;
    const int n = v.toInt(&ok);
    return !v.isNull() && ok && n >= 0 && n < kStatus ? n : -1;
}

// A DATETIME column keeps only its date. Other values go through QVariant::toDate, and one that
// does not convert gives an invalid date, which callers treat like NULL.
QDate dataDoCampo(const QVariant &v)
{
    if (v.isNull())
        return {};
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

QString dataCurtaLocal(const QVariant &v)
{
    const QDate d = dataDoCampo(v);
    return d.isValid() ? QLocale().toString(d, QLocale::ShortFormat) : QString();
}

} // namespace

QString StatusTexto(const QVariant &v)
{
    // Indexed by the code from codigoStatus, so the order here is the order of codes 0 to 5.
    static const char *const kPalavras[kStatus] = {
        "EM ANÁLISE", "REPROVADO", "SUSPENSO", "APROVADO COM RESTRIÇÕES", "APROVADO SEM RESTRIÇÕES",
        "ENCERRADO"};
    const int n = codigoStatus(v);
    return n < 0 ? QString() : QString::fromUtf8(kPalavras[n]);
}

QColor CorFundoStatus(const QVariant &v)
{
    // One background per code, indexed like kPalavras.
    static const QRgb kFundo[kStatus] = {0xA6CAF0, 0xF20000, 0xFFA477, 0xF95100, 0x96E68A, 0xFF8080};
    const int n = codigoStatus(v);
    return n < 0 ? QColor() : QColor(kFundo[n]);
}

QColor CorTextoStatus(const QVariant &v)
{
    // Codes 1, 4 and 5 take white text and 0, 2 and 3 take black. Any other value falls to default
    // and gets an invalid colour, which leaves the cell's text colour alone.
    switch (codigoStatus(v)) {
    case 1:
    case 4:
    case 5:
        return QColor(Qt::white);
    case 0:
    case 2:
    case 3:
        return QColor(Qt::black);
    default:
        return {};
    }
}

bool Vencido(const QVariant &data, const QDate &hoje)
{
    // An invalid date is never due. A date equal to hoje is due, so the grid marks a row on its
    // own revision or end day.
    const QDate d = dataDoCampo(data);
    return d.isValid() && d <= hoje;
}

DatasetModel *ModeloGrade(Dataset *ds, const QString &campoStatus, const QString &campoData, QObject *parent)
{
    const QString palavra = QStringLiteral("STATUS");
    // Each row's code is read again whenever the field is computed, so the word follows edits to
    // campoStatus.
    ds->addCalculatedField(palavra, QMetaType(QMetaType::QString), [campoStatus](const Dataset &d) {
        return QVariant(StatusTexto(d.value(campoStatus)));
    });
    auto *m = new DatasetModel(ds, parent);
    // The STATUS column takes both colours from the code in campoStatus, not from the word.
    m->addColorRule({.column = palavra,
                     .field = campoStatus,
                     .foregroundOf = &CorTextoStatus,
                     .backgroundOf = &CorFundoStatus});
    m->addColorRule({.field = campoData,
                     .when = [](const QVariant &data) { return Vencido(data, Clock::today()); },
                     .foreground = kCorVencido,
                     .selectedBackground = kCorVencido});
    return m;
}

ChecagemCadastro ChecarFornecedor(const QString &cpfCnpj, const QString &email)
{
    // A non-empty return from ValidaCNPJCPF is the failure message. The e-mail is then not
    // checked, so only the first failure is reported.
    const QString doc =
        ValidaCNPJCPF(cpfCnpj, TextosFornecedores::CNPJ_CPF_INVALIDO, LeituraDocumento::ComoDigitado);
    if (!doc.isEmpty())
        return {doc, QStringLiteral("CPFCNPJ_FORNECEDOR"), true};
    if (!email.isEmpty() && !ValidEmail(email))
        return {TextosFornecedores::EMAIL_INVALIDO, QStringLiteral("EMAILRESP_FORNECEDOR"), true};
    return {};
}

ChecagemCadastro ChecarContrato(const QString &cpfResp, const QString &email)
{
    // The message reads "CPF do Responsável pelo Contrato Inválido", built from QUEM_CONTRATO.
    if (!cpfResp.isEmpty() && !cpf(cpfResp))
        return {QStringLiteral("CPF do ") + TextosFornecedores::QUEM_CONTRATO + QStringLiteral(" Inválido"),
                QStringLiteral("CPFRESPONSAVEL_CONTRATOFOR"), true};
    if (!email.isEmpty() && !ValidEmail(email))
        return {TextosFornecedores::EMAIL_INVALIDO, QStringLiteral("EMAILRESP_CONTRATOFOR"), true};
    return {};
}

bool LerTotais(Connection &conexao, int idControlador, const QDate &hoje, Totais *totais, QString *erro)
{
    // Each SUM over a comparison counts the rows where it holds. Column 1 + i is the count of
    // status i, and column 7 counts contracts ending before :HOJE.
    const std::optional<SqlRow> r = conexao.row(
        QStringLiteral("SELECT COUNT(C.ID_CONTRATOFOR), SUM(C.STATUS_CONTRATOFOR = 0), "
                       "SUM(C.STATUS_CONTRATOFOR = 1), SUM(C.STATUS_CONTRATOFOR = 2), "
                       "SUM(C.STATUS_CONTRATOFOR = 3), SUM(C.STATUS_CONTRATOFOR = 4), "
                       "SUM(C.STATUS_CONTRATOFOR = 5), SUM(C.DTAFIM_CONTRATOFOR < :HOJE) FROM "
                       "contratofornecedor C JOIN fornecedor F ON F.ID_FORNECEDOR = C.ID_FORNECEDOR WHERE "
                       "F.ID_CONTROLADOR = :CONTROLADOR"),
        {{QStringLiteral("CONTROLADOR"), idControlador}, {QStringLiteral("HOJE"), hoje}});
    // On a query failure *totais is left as it was and only the error is passed on.
    if (!r) {
        DefinirErro(erro, conexao.lastError());
        return false;
    }
    Totais t;
    // Without contracts COUNT is 0 and each SUM is NULL, which toInt turns into 0. An empty row
    // keeps every figure at zero.
    if (!r->isEmpty()) {
        t.total = r->value(0).toInt();
        for (int i = 0; i < kStatus; ++i)
            t.porStatus[i] = r->value(1 + i).toInt();
        t.vencido = r->value(7).toInt();
    }
    *totais = t;
    return true;
}

QString TituloVencidos(const Totais &t)
{
    // Integer division truncates: 3 overdue of 8 gives 300 / 8 = 37, so "37%". With a total of 0
    // it gives "0%" and no division happens.
    return QString::number(t.total > 0 ? t.vencido * 100 / t.total : 0) + QLatin1Char('%');
}

QString PromptContrato(const DadosContrato &d)
{
    // The values are placed as they are, with no escaping or trimming.
    return QStringLiteral(" ELABORE UM CONTRATO DE OPERADORES DE DADOS COM AS CLÁUSULAS PREVISTAS NA LGPD, "
                          "CONSIDERANDO OS SEGUINTES PARÂMETROS:  TÍTULO DO CONTRATO:  ") +
           d.titulo + QStringLiteral(" SENDO O CONTRATADO O FORNECEDOR: ") + d.fornecedor +
           QStringLiteral("; CNPJ / CPF ou identificador equivalente: ") + d.cpfCnpj +
           QStringLiteral(" RESPONSÁVEL PELO CONTRATO: ") + d.responsavel +
           QStringLiteral(" E SERVIÇOS CONTRATADO É ") + d.escopo + QStringLiteral(" DATA DE INICIO: ") +
           dataCurtaLocal(d.inicio) + QStringLiteral(" DATA DE TÉRMINO: ") + dataCurtaLocal(d.fim);
}

} // namespace Fornecedores
