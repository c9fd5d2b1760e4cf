#include "FonteResultados.h"

#include <QVariantMap>

#include "Connection.h"
#include "LeituraAvaliacao.h"

namespace {

QString textoLinha(const SqlRow &r, const char *coluna)
{
    const QVariant v = r.value(QString::fromLatin1(coluna));
    // BLOB notes come back as bytes
    return v.typeId() == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray()) : v.toString();
}

int inteiroLinha(const SqlRow &r, const char *coluna)
{
    return r.value(QString::fromLatin1(coluna)).toInt();
}

// The runs of the scope as a condition on a table aliased T.
QString condicaoCenarios(const EscopoFonte &e)
{
    return e.cenario ? QStringLiteral("T.ID_LOTEDIAGNOSTICO = :LOTE")
                     : QStringLiteral("T.ID_LOTEDIAGNOSTICO IN (SELECT L.ID_LOTEDIAGNOSTICO FROM "
                                      "lotediagnostico L WHERE L.ID_CONTROLADOR = :CTL AND "
                                      "L.ID_LICENCIADO = :LIC)");
}

} // namespace

const CenarioResultado *FonteResultados::cenario(int id) const
{
    for (const CenarioResultado &c : cenarios)
        if (c.id == id)
            return &c;
    return nullptr;
}

const AreaResultado *FonteResultados::area(int idCenario, int idArea) const
{
    for (const AreaResultado &a : areas)
        if (a.cenario == idCenario && a.area == idArea)
            return &a;
    return nullptr;
}

const NivelResultado *FonteResultados::nivel(int id) const
{
    for (const NivelResultado &n : niveis)
        if (n.id == id)
            return &n;
    return nullptr;
}

QHash<int, double> FonteResultados::pesos() const
{
    QHash<int, double> out;
    for (const NivelResultado &n : niveis)
        out.insert(n.id, n.peso);
    return out;
}

bool CarregarFonteDiagnostico(Connection &c, const EscopoFonte &e, FonteResultados &f, QString *erro)
{
    f = FonteResultados();
    const QVariantMap p{{QStringLiteral("LOTE"), e.cenario},
                        {QStringLiteral("CTL"), e.controlador},
                        {QStringLiteral("LIC"), e.licenciado}};
    const QString cond = condicaoCenarios(e);
    const auto falha = [&c, erro] {
        DefinirErro(erro, c.lastError());
        return false;
    };

    if (!c.forEachRow(QStringLiteral("SELECT T.* FROM lotediagnostico T WHERE ") + cond +
                          QStringLiteral(" ORDER BY T.ID_LOTEDIAGNOSTICO"),
                      p, [&f](const SqlRow &r) {
                          CenarioResultado x;
                          x.id = inteiroLinha(r, "ID_LOTEDIAGNOSTICO");
                          x.titulo = textoLinha(r, "TITULO_LOTEDIAGNOSTICO");
                          x.responsavel = textoLinha(r, "RESP_LOTEDIAGNOSTICO");
                          x.editor = textoLinha(r, "RESPEDI_LOTEDIAGNOSTICO");
                          x.validador = textoLinha(r, "RESPVAL_LOTEDIAGNOSTICO");
                          x.criacao = r.value(QStringLiteral("DTACRI_LOTEDIAGNOSTICO")).toDate();
                          x.revisao = r.value(QStringLiteral("DTAEDI_LOTEDIAGNOSTICO")).toDate();
                          f.cenarios << x;
                          return true;
                      }))
        return falha();

    if (!c.forEachRow(
            QStringLiteral("SELECT T.ID_LOTEDIAGNOSTICO, T.ID_SUBGRUDIAGNOSTICO, "
                           "T.DESC_SUBGRUDIAGNOSTICO, T.DET_SUBGRUDIAGNOSTICO, T.ORDEM "
                           "FROM subgrupodiagnostico T WHERE ") +
                cond + QStringLiteral(" ORDER BY T.ID_LOTEDIAGNOSTICO, T.ORDEM, T.ID_SUBDIAGNOSTICO"),
            p, [&f](const SqlRow &r) {
                f.areas << AreaResultado{inteiroLinha(r, "ID_LOTEDIAGNOSTICO"),
                                         inteiroLinha(r, "ID_SUBGRUDIAGNOSTICO"),
                                         textoLinha(r, "DESC_SUBGRUDIAGNOSTICO"),
                                         textoLinha(r, "DET_SUBGRUDIAGNOSTICO"), inteiroLinha(r, "ORDEM")};
                return true;
            }))
        return falha();

    if (!c.forEachRow(QStringLiteral("SELECT T.* FROM itemdiagnostico T WHERE ") + cond +
                          QStringLiteral(" ORDER BY T.ID_LOTEDIAGNOSTICO, T.ID_SUBGRUDIAGNOSTICO, T.ORDEM, "
                                         "T.ID_CHAVEDIAGNOSTICO"),
                      p, [&f](const SqlRow &r) {
                          ItemResultado x;
                          x.chave = inteiroLinha(r, "ID_CHAVEDIAGNOSTICO");
                          x.cenario = inteiroLinha(r, "ID_LOTEDIAGNOSTICO");
                          x.area = inteiroLinha(r, "ID_SUBGRUDIAGNOSTICO");
                          x.ordem = inteiroLinha(r, "ORDEM");
                          const QVariant nivel = r.value(QStringLiteral("ID_MATURIDADE"));
                          x.nivel = nivel.isNull() ? 9 : nivel.toInt();
                          x.questao = textoLinha(r, "ITEM_DIAGNOSTICO");
                          x.explicacao = textoLinha(r, "DET_DIAGNOSTICO");
                          x.observacao = textoLinha(r, "DESCCON_DIAGNOSTICO");
                          x.sugestao = textoLinha(r, "DESCSUG_DIAGNOSTICO");
                          x.anotacao = textoLinha(r, "OBSCONS_DIAGNOSTICO");
                          x.anotacaoPlano = textoLinha(r, "OBS_DIAGNOSTICO");
                          x.probabilidade = inteiroLinha(r, "PROB_DIAGNOSTICO");
                          x.impacto = inteiroLinha(r, "IMPAC_DIAGNOSTICO");
                          x.risco = inteiroLinha(r, "RISCO_DIAGNOSTICO");
                          const QVariant residual = r.value(QStringLiteral("RESIDUAL_ACAO"));
                          if (!residual.isNull())
                              x.residual = residual.toDouble();
                          x.acao = inteiroLinha(r, "ID_ACAO");
                          x.status = textoLinha(r, "STATUS_DIAGNOSTICO");
                          x.inicio = r.value(QStringLiteral("INIACAO_DIAGNOSTICO"));
                          x.limite = r.value(QStringLiteral("FIMACAO_DIAGNOSTICO"));
                          x.conclusao = r.value(QStringLiteral("CONCLUSAOACAO_DIAGNOSTICO"));
                          x.pessoa = inteiroLinha(r, "ID_GRUPOAPOIO");
                          x.artigo = inteiroLinha(r, "ID_ITEMESCOPOLGPD");
                          f.itens << x;
                          return true;
                      }))
        return falha();

    if (!c.forEachRow(QStringLiteral("SELECT ID_MATURIDADE, DESC_MATURIDADE, DET_MATURIDADE, PESO_MATURIDADE "
                                     "FROM maturidade WHERE ID_LICENCIADO = :LIC ORDER BY ID_MATURIDADE"),
                      p, [&f](const SqlRow &r) {
                          f.niveis << NivelResultado{inteiroLinha(r, "ID_MATURIDADE"),
                                                     textoLinha(r, "DESC_MATURIDADE"),
                                                     textoLinha(r, "DET_MATURIDADE"),
                                                     r.value(QStringLiteral("PESO_MATURIDADE")).toDouble()};
                          return true;
                      }))
        return falha();

    if (!c.forEachRow(
            QStringLiteral("SELECT ID_ACAO, DESC_ACAO, RESIDUAL_ACAO FROM acao WHERE ID_LICENCIADO = :LIC"),
            p, [&f](const SqlRow &r) {
                f.acoes.insert(
                    inteiroLinha(r, "ID_ACAO"),
                    {textoLinha(r, "DESC_ACAO"), r.value(QStringLiteral("RESIDUAL_ACAO")).toDouble()});
                return true;
            }))
        return falha();

    if (!c.forEachRow(QStringLiteral("SELECT I.ID_ITEMESCOPOLGPD, I.ID_ESCOPOLGPD, I.ARTIGO_ESCOPOLGPD, "
                                     "I.DESC_ESCOPOLGPD FROM itemescopolgpd I WHERE I.ID_LICENCIADO = :LIC"),
                      p, [&f](const SqlRow &r) {
                          const int id = inteiroLinha(r, "ID_ITEMESCOPOLGPD");
                          f.artigos.insert(id, {id, inteiroLinha(r, "ID_ESCOPOLGPD"),
                                                textoLinha(r, "ARTIGO_ESCOPOLGPD"),
                                                textoLinha(r, "DESC_ESCOPOLGPD")});
                          return true;
                      }))
        return falha();

    if (!c.forEachRow(QStringLiteral("SELECT ID_GRUPOAPOIO, NME_GRUPOAPOIO FROM grupoapoio WHERE "
                                     "ID_LICENCIADO = :LIC AND ID_CONTROLADOR = :CTL"),
                      p, [&f](const SqlRow &r) {
                          f.pessoas.insert(inteiroLinha(r, "ID_GRUPOAPOIO"), textoLinha(r, "NME_GRUPOAPOIO"));
                          return true;
                      }))
        return falha();

    if (!c.forEachRow(
            QStringLiteral("SELECT ID_PROBIMPACTO, DESC_PROBABILIDADE, DESC_IMPACTO FROM probimpacto "
                           "WHERE ID_LICENCIADO = :LIC"),
            p, [&f](const SqlRow &r) {
                f.probImpacto.insert(inteiroLinha(r, "ID_PROBIMPACTO"),
                                     {textoLinha(r, "DESC_PROBABILIDADE"), textoLinha(r, "DESC_IMPACTO")});
                return true;
            }))
        return falha();

    if (e.cenario &&
        !c.forEachRow(
            QStringLiteral("SELECT E.ID_CHAVEDIAGNOSTICO, E.TIT_EVDIAGNOSTICO, E.PATH_EVDIAGNOSTICO, "
                           "E.LNK_EVDIAGNOSTICO FROM evdiagnostico E JOIN itemdiagnostico T ON "
                           "T.ID_CHAVEDIAGNOSTICO = E.ID_CHAVEDIAGNOSTICO WHERE ") +
                cond + QStringLiteral(" ORDER BY E.ID_EVDIAGNOSTICO"),
            p, [&f](const SqlRow &r) {
                f.evidencias[inteiroLinha(r, "ID_CHAVEDIAGNOSTICO")] << EvidenciaResultado{
                    textoLinha(r, "TIT_EVDIAGNOSTICO"), textoLinha(r, "PATH_EVDIAGNOSTICO"),
                    textoLinha(r, "LNK_EVDIAGNOSTICO")};
                return true;
            }))
        return falha();
    return true;
}
