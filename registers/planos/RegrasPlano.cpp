#include "RegrasPlano.h"

#include "SqlText.h"
#include "TextosPlanos.h"

#include <QRegularExpression>

namespace PlanoAcao {

namespace {

// The columns of a listed action: its activity's and area's titles first.
const QString kSelectAcoes =
    QStringLiteral("SELECT LP.TITULO_PROCESSO, LM.TITULO_LOTEMAP, PL.* FROM planoacaoinventario PL "
                   "JOIN loteprocesso LP ON LP.ID_PROCESSO = PL.ID_PROCESSO "
                   "JOIN lotemapeamento LM ON LM.ID_LOTEMAP = LP.ID_LOTEMAP ");

ChecagemAcao falha(const QString &mensagem, CampoAcao campo)
{
    return {mensagem, campo};
}

} // namespace

const QStringList &Situacoes()
{
    static const QStringList s{TextosPlanos::A_FAZER, TextosPlanos::FAZENDO, TextosPlanos::CONCLUIDO};
    return s;
}

DataDigitada DataDigitada::ler(const QString &texto)
{
    DataDigitada d;
    d.texto = texto;
    QString digitos = texto;
    digitos.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    d.vazia = digitos.isEmpty();
    if (digitos.size() == 8)
        d.data = QDate::fromString(digitos, QStringLiteral("ddMMyyyy"));
    return d;
}

DataDigitada DataDigitada::de(const QVariant &valor)
{
    DataDigitada d;
    const QDate data = valor.typeId() == QMetaType::QDateTime ? valor.toDateTime().date() : valor.toDate();
    if (!valor.isNull() && data.isValid()) {
        d.data = data;
        d.vazia = false;
        d.texto = data.toString(QStringLiteral("dd/MM/yyyy"));
    }
    return d;
}

ChecagemAcao ChecarAcao(const DadosAcao &a, const QString &semResponsavel)
{
    const struct
    {
        const DataDigitada &data;
        const char *rotulo;
        CampoAcao campo;
    } datas[] = {{a.inicio, "Data de Início", CampoAcao::Inicio},
                 {a.limite, "Data Limite", CampoAcao::Limite},
                 {a.conclusao, "Data da Conclusão", CampoAcao::Conclusao}};
    for (const auto &d : datas)
        if (!d.data.valida())
            return falha(TextosPlanos::dataInvalida(QString::fromUtf8(d.rotulo), d.data.texto.trimmed()),
                         d.campo);

    if (a.status == TextosPlanos::FAZENDO) {
        if (!a.temResponsavel)
            return falha(semResponsavel, CampoAcao::Responsavel);
        if (a.inicio.vazia)
            return falha(TextosPlanos::SEM_INICIO, CampoAcao::Inicio);
        if (a.limite.vazia)
            return falha(TextosPlanos::SEM_LIMITE, CampoAcao::Limite);
        if (a.limite.data < a.inicio.data)
            return falha(TextosPlanos::LIMITE_ANTES_INICIO, CampoAcao::Inicio);
    } else if (a.status == TextosPlanos::CONCLUIDO) {
        if (a.conclusao.vazia)
            return falha(TextosPlanos::SEM_CONCLUSAO, CampoAcao::Conclusao);
        if (!a.inicio.vazia && a.conclusao.data < a.inicio.data)
            return falha(TextosPlanos::CONCLUSAO_ANTES_INICIO, CampoAcao::Conclusao);
    }
    return {};
}

std::optional<int> Atraso(const QVariant &inicio, const QVariant &limite, const QVariant &conclusao,
                          const QDate &hoje)
{
    const DataDigitada ini = DataDigitada::de(inicio);
    const DataDigitada lim = DataDigitada::de(limite);
    const DataDigitada con = DataDigitada::de(conclusao);
    if (ini.vazia || !con.vazia || lim.vazia || !(lim.data < hoje))
        return std::nullopt;
    return int(lim.data.daysTo(hoje));
}

QString TextoAtrasoRelatorio(const QVariant &inicio, const QVariant &limite, const QVariant &conclusao,
                             const QDate &hoje)
{
    const std::optional<int> dias = Atraso(inicio, limite, conclusao, hoje);
    return dias ? QString::number(*dias) : QStringLiteral("-");
}

QString TextoAtrasoMonitor(const QVariant &inicio, const QVariant &limite, const QVariant &conclusao,
                           const QDate &hoje)
{
    if (DataDigitada::de(inicio).vazia || !DataDigitada::de(conclusao).vazia)
        return QStringLiteral("-");
    return QString::number(Atraso(inicio, limite, conclusao, hoje).value_or(0));
}

QString CondicaoAtrasada()
{
    return QStringLiteral("PL.STATUS_PLANOINV = 'FAZENDO' AND PL.DTALIM_PLANOINV < :HOJE");
}

const QStringList &NomesFiltro()
{
    static const QStringList s{QStringLiteral("TODAS AS AÇÕES"), QStringLiteral("ABERTO"),
                               QStringLiteral("ANDAMENTO"), QStringLiteral("ATRASADAS"),
                               QStringLiteral("CONCLUÍDAS")};
    return s;
}

QString LinhaFiltroEmail(Filtro filtro)
{
    const QString fim = QStringLiteral(" do Plano de Ação das Atividade de Tratamento");
    switch (filtro) {
    case Filtro::Todas:
        return QStringLiteral(
            "Você está recebendo uma relação de todas as suas Atividades de Plano de Ação das "
            "Atividade de Tratamento");
    case Filtro::Aberto:
        return QStringLiteral("Você está recebendo uma relação das suas Atividades EM ABERTO") + fim;
    case Filtro::Andamento:
        return QStringLiteral("Você está recebendo uma relação das suas Atividades EM ANDAMENTO") + fim;
    case Filtro::Atrasadas:
        return QStringLiteral("Você está recebendo uma relação das suas Atividades EM ATRASO") + fim;
    case Filtro::Concluidas:
        return QStringLiteral("Você está recebendo uma relação das suas Atividades CONCLUÍDAS") + fim;
    }
    return {};
}

Consulta ConsultaAcoes(int controlador, int area, Filtro filtro, std::optional<int> responsavel,
                       const QDate &hoje)
{
    Consulta c;
    c.sql = kSelectAcoes + QStringLiteral("WHERE LP.ID_CONTROLADOR = :CTL AND LM.ID_LOTEMAP = :AREA");
    c.params = {{QStringLiteral("CTL"), controlador}, {QStringLiteral("AREA"), area}};
    switch (filtro) {
    case Filtro::Todas:
        break;
    case Filtro::Aberto:
    case Filtro::Andamento:
    case Filtro::Concluidas:
        c.sql += QStringLiteral(" AND PL.STATUS_PLANOINV = :STATUS");
        c.params.insert(QStringLiteral("STATUS"), filtro == Filtro::Aberto      ? TextosPlanos::A_FAZER
                                                  : filtro == Filtro::Andamento ? TextosPlanos::FAZENDO
                                                                                : TextosPlanos::CONCLUIDO);
        break;
    case Filtro::Atrasadas:
        c.sql += QStringLiteral(" AND ") + CondicaoAtrasada();
        c.params.insert(PARAM_HOJE, hoje);
        break;
    }
    if (responsavel) {
        c.sql += QStringLiteral(" AND PL.ID_GRUPOAPOIO = :GA");
        c.params.insert(QStringLiteral("GA"), *responsavel);
    }
    c.sql += QStringLiteral(" ORDER BY PL.DTALIM_PLANOINV IS NOT NULL, PL.DTALIM_PLANOINV, PL.ID_PLANOINV");
    return c;
}

Consulta ConsultaPalavraChave(int area, const QString &texto)
{
    // The title is kept as bytes: read as text it compares without regard to case.
    return {kSelectAcoes + QStringLiteral("WHERE LM.ID_LOTEMAP = :AREA AND "
                                          "(CONVERT(PL.TITULO_PLANOINV USING utf8mb4) LIKE :PALAVRA "
                                          "OR LP.TITULO_PROCESSO LIKE :PALAVRA) ORDER BY PL.ID_PLANOINV"),
            {{QStringLiteral("AREA"), area}, {QStringLiteral("PALAVRA"), likeContains(texto)}}};
}

Consulta ConsultaTotais(int controlador, int area, std::optional<int> responsavel, const QDate &hoje)
{
    Consulta c;
    c.sql = QStringLiteral("SELECT COUNT(*) AS TOTPLAN, "
                           "COALESCE(SUM(PL.STATUS_PLANOINV = 'A FAZER'), 0) AS TOTAFAZER, "
                           "COALESCE(SUM(PL.STATUS_PLANOINV = 'FAZENDO'), 0) AS TOTFAZENDO, "
                           "COALESCE(SUM(PL.STATUS_PLANOINV = 'CONCLUIDO'), 0) AS TOTCONCLUIDO, "
                           "COALESCE(SUM(") +
            CondicaoAtrasada() +
            QStringLiteral("), 0) AS TOTATRASADO FROM planoacaoinventario PL "
                           "LEFT JOIN loteprocesso LP ON LP.ID_PROCESSO = PL.ID_PROCESSO "
                           "JOIN lotemapeamento LM ON LM.ID_LOTEMAP = LP.ID_LOTEMAP "
                           "WHERE LM.ID_CONTROLADOR = :CTL AND LM.ID_LOTEMAP = :AREA");
    c.params = {{QStringLiteral("CTL"), controlador}, {QStringLiteral("AREA"), area}, {PARAM_HOJE, hoje}};
    if (responsavel) {
        c.sql += QStringLiteral(" AND PL.ID_GRUPOAPOIO = :GA");
        c.params.insert(QStringLiteral("GA"), *responsavel);
    }
    return c;
}

} // namespace PlanoAcao
