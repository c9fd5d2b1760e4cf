/*
 * Helpers shared by the editors of the model and the plans: the next free task or action code, a
 * deletion confirmed twice (a question, then a captcha), checks of dates and description that
 * return ChecagemCadastro, a whole-hours check, a date-only calculated field, and sending a
 * description to the chat. The helpers that touch the database take the connection from
 * Servicos::conexao, and failures are shown through Dialogs here, so callers act on the return
 * value alone.
 */
#include "OperacoesMGI.h"

#include "CampoData.h"
#include "CodigoMGI.h"
#include "Connection.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "RegrasMGI.h"
#include "Servicos.h"
#include "uChatAtividade.h"
#include "ucaptchaText.h"

#include <QDateTime>
#include <QLineEdit>
#include <QRegularExpression>

QString NovoCodigoMGI(const TabelaMGI &t, const QString &codigoTarefa, bool acao)
{
    const CodigoMGI tarefa(codigoTarefa);
    Connection *c = Servicos::conexao();
    // Only a task code is accepted: with acao the next action under the task's first three digits
    // is asked for, otherwise the next task in the same phase.
    if (!tarefa.tarefa() || !c)
        return {};
    QString erro;
    const QString codigo = acao ? ProximaAcaoMGI(*c, t, tarefa.prefixoTarefa(), &erro)
                                : ProximaTarefaMGI(*c, t, tarefa.numeroFase(), &erro);
    // The reason is shown here and the caller gets an empty code.
    if (codigo.isEmpty())
        Dialogs::warning(erro);
    return codigo;
}

bool ExcluirComConfirmacaoMGI(const TabelaMGI &t, int id, const QString &codigo)
{
    Connection *c = Servicos::conexao();
    if (!c)
        return false;
    // Set to 0 on every call that has a connection, before any check.
    nEXCLUIR = 0;
    const CodigoMGI linha(codigo);
    // The count includes the task row itself, so a lone task (count 1) passes and a task with any
    // action (count 2 or more) is refused.
    if (linha.tarefa() && LinhasDaTarefaMGI(*c, t, linha.prefixoTarefa()) > 1) {
        Dialogs::warning(kTarefaComAcoesMGI);
        return false;
    }
    if (!Dialogs::question(
            QStringLiteral("ATENÇÃO! \rPode haver movimentações vinculadas a este registro.\rA "
                           "exlusão causará a perda total das lançamentos vinculados")))
        return false;
    if (!ConfirmarCaptcha(QStringLiteral("Você está solicitando a exclusão"),
                          QStringLiteral("de um item do MGI - Modelo para Gestão da Implementação"),
                          QStringLiteral("TODOS OS LANÇAMENTOS SERÃO PERDIDOS")))
        return false;
    QString erro;
    // A failed deletion is reported here with the database error.
    if (!ExcluirItemMGI(*c, t, id, codigo, &erro))
        Dialogs::error(QStringLiteral("Erro ao excluir o grupo de TAREFAS: ") + erro);
    return true;
}

ChecagemCadastro ChecarDatasMGI(const QList<CampoData *> &datas)
{
    // The first refusing field wins and is returned with its refusal; an empty list passes.
    for (CampoData *d : datas)
        if (const QString recusa = d->recusa(); !recusa.isEmpty())
            return {recusa, d->campo()};
    return {};
}

void EscreverDatasMGI(const QList<CampoData *> &datas)
{
    for (CampoData *d : datas)
        d->gravar();
}

ChecagemCadastro ChecarDescricaoMGI(const Dataset &linha, const QString &coluna)
{
    // A description of only spaces counts as empty.
    if (!linha.value(coluna).toString().trimmed().isEmpty())
        return {};
    return {QStringLiteral("Informe a descrição da tarefa ou ação"), coluna};
}

bool HorasInteirasMGI(const QString &texto, QWidget *caixa, const QString &prefixoErro)
{
    // Zero to nine digits after trimming: empty and "0" pass, while "1.5", "-3" or ten digits
    // fail; nine digits always fit in an int.
    static const QRegularExpression inteiro(QStringLiteral("^[0-9]{0,9}$"));
    if (inteiro.match(texto.trimmed()).hasMatch())
        return true;
    Dialogs::error(prefixoErro +
                   QStringLiteral("'%1' não é um número inteiro de horas").arg(texto.trimmed()));
    caixa->setFocus();
    return false;
}

QString CampoDiaMGI(Dataset *ds, const QString &coluna)
{
    const QString nome = QStringLiteral("DIA_") + coluna;
    // A null value stays null so the cell is blank; a date-time is cut to its date, anything else
    // goes through toDate.
    ds->addCalculatedField(nome, QMetaType::fromType<QDate>(), [coluna](const Dataset &d) {
        const QVariant v = d.value(coluna);
        if (v.isNull())
            return QVariant();
        return QVariant(v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate());
    });
    // The calculated field's name is returned for use in column declarations.
    return nome;
}

void PedirResumoMGI(QLineEdit *descricao, QWidget *janela)
{
    const QString texto = descricao->text();
    if (texto.trimmed().isEmpty()) {
        Dialogs::warning(QStringLiteral("Descreva a TAREFA ou AÇÃO do modelo..."));
        descricao->setFocus();
        return;
    }
    // The global cCHAT holds the prompt: the fixed request followed by the typed description.
    cCHAT =
        QStringLiteral("Faça um resumo com 500 caracteres descrevendo o que é a TAREFA ou AÇÃO EM: ") + texto;
    AbrirChat(cCHAT, QStringLiteral("DETALHAMENTO DA TAREFA ou AÇÃO"), QString(), janela);
}
