/*
 * Builds, through BaseInventario, one controller with a department, a business area, a support
 * member and two activities. atv carries data mappings, governance catalogues with their
 * per-activity links, and flow steps; vazia has only a title and purpose. preparar must run first:
 * it fills the database, opens the controller and makes atv current, returning whether that last
 * step succeeded. imagem writes picture files into the temporary folder and caminhoImagem stores a
 * path on an activity. relatorios and textos split a prepared document by the report each page
 * belongs to.
 */
#pragma once
// An organisation database with one controller, one business area and an
// activity that has a row of every kind the activity reports print, for the
// tests of the chain, the single-activity reports and the flow reports.

#include <QImage>
#include <QTemporaryDir>

#include "../../inventory/areas/InventarioTeste.h"
#include "../../platform/report/ReportTestSupport.h"
#include "Dialogs.h"
#include "ReportDocument.h"

class FixturaCadeia
{
public:
    // Owns the test database. Tests call base.descartar() themselves when they finish.
    BaseInventario base;
    // Holds the picture files from imagem. QTemporaryDir removes the folder when the fixture is
    // destroyed.
    QTemporaryDir pasta;
    // Row ids filled by preparar; they stay 0 if it fails early.
    int ctl = 0, area = 0, atv = 0, vazia = 0;
    int membro = 0;

    bool preparar(const QString &prefixo)
    {
        ReportTest::pinEnvironment();
        // On failure nothing is inserted and every id stays 0.
        if (!base.preparar(prefixo))
            return false;
        // inserir returns the new row's id. ID_LICENCIADO 1 matches the licensee of every
        // catalogue row inserted below.
        ctl = base.inserir(QStringLiteral("controlador"),
                           {{QStringLiteral("ID_LICENCIADO"), 1},
                            {QStringLiteral("NME_CONTROLADOR"), QStringLiteral("ALFA S.A.")},
                            {QStringLiteral("RESP_CONTROLADOR"), QStringLiteral("Roberto Representante")},
                            {QStringLiteral("EMAILRESP_CONTROLADOR"), QStringLiteral("roberto@alfa.com")},
                            {QStringLiteral("DPO_CONTROLADOR"), QStringLiteral("Diana Encarregada")},
                            {QStringLiteral("EMAILDPO_CONTROLADOR"), QStringLiteral("dpo@alfa.com")}});
        const int dep = base.departamento(ctl, QStringLiteral("RH"));
        area = base.area(ctl, dep, QStringLiteral("FOLHA DE PAGAMENTO"),
                         {{QStringLiteral("OBS_LOTEMAP"), QStringLiteral("Pagar os empregados")}});
        membro = base.inserir(QStringLiteral("grupoapoio"),
                              {{QStringLiteral("ID_CONTROLADOR"), ctl},
                               {QStringLiteral("NME_GRUPOAPOIO"), QStringLiteral("Júlia Jurista")}});
        // The legal reviewer is the inserted member. The technical reviewer id, membro + 1000, has
        // no member row inserted here.
        atv = base.atividade(
            area, QStringLiteral("CÁLCULO DA FOLHA"), QStringLiteral("Calcular salários e encargos"),
            {{QStringLiteral("RESP_PROCESSO"), QStringLiteral("Carlos")},
             {QStringLiteral("ID_AGENTE"), 3},
             {QStringLiteral("DTACRI_PROCESSO"), QDate(2024, 1, 10)},
             {QStringLiteral("DTAEDI_PROCESSO"), QDate(2024, 2, 20)},
             {QStringLiteral("DETBL_PROCESSO"), QStringLiteral("Descrição detalhada do cálculo")},
             {QStringLiteral("JURIDICO_PROCESSO"), QStringLiteral("Parecer jurídico favorável")},
             {QStringLiteral("TECNICO_PROCESSO"), QStringLiteral("Parecer técnico com ressalvas")},
             {QStringLiteral("ID_JURIDICO"), membro},
             {QStringLiteral("ID_TECNICO"), membro + 1000}});
        // vazia gets no mapping, governance or flow rows, so it serves as the empty case in the
        // report tests.
        vazia = base.atividade(area, QStringLiteral("SEM DESCRIÇÃO"), QStringLiteral("Finalidade curta"));
        // mapping: three data items of pillar 1 (NOME twice), one data subject
        const int nome = base.item(1, QStringLiteral("NOME"));
        const int cpf = base.item(1, QStringLiteral("CPF"));
        const int email = base.item(1, QStringLiteral("E-MAIL"));
        const int empregado = base.item(2, QStringLiteral("EMPREGADO"));
        // NOME is mapped twice with different descriptions, which gives the reports a duplicate to
        // collapse.
        base.mapeamento(atv, 1, QStringLiteral("nome completo"), 0, nome);
        base.mapeamento(atv, 1, QStringLiteral("nome social"), 0, nome);
        base.mapeamento(atv, 1, QStringLiteral("só números"), 1, cpf);
        base.mapeamento(atv, 1, QStringLiteral("corporativo"), 0, email);
        base.mapeamento(atv, 2, QStringLiteral("ativos"), 0, empregado);
        // Copies each catalogue item's ID_SUBGRUPO5W2H onto the mapping rows that reference it, so
        // every mapping row carries its item's subgroup.
        base.exec(
            QStringLiteral("UPDATE mapeamentodados M JOIN item5w2h I ON I.ID_ITEM5W2H = M.ID_ITEM5W2H SET "
                           "M.ID_SUBGRUPO5W2H = I.ID_SUBGRUPO5W2H"));
        // governance
        const QStringList catalogos = {
            QStringLiteral(
                "INSERT INTO baseslegais (ID_BL, ID_LICENCIADO, DESC_BL) VALUES (901, 1, 'CUMPRIMENTO DE "
                "OBRIGAÇÃO LEGAL'), (902, 1, 'EXECUÇÃO DE CONTRATO')"),
            QStringLiteral("INSERT INTO principiostratamento (ID_PT, ID_LICENCIADO, DESC_PT) VALUES (901, 1, "
                           "'FINALIDADE')"),
            QStringLiteral(
                "INSERT INTO direitostitular (ID_DT, ID_LICENCIADO, DESC_DT) VALUES (901, 1, 'ACESSO')"),
            QStringLiteral("INSERT INTO riscoprivacidade (ID_RP, ID_LICENCIADO, DESC_RP) VALUES (901, 1, "
                           "'VAZAMENTO'), (902, 1, 'ACESSO INDEVIDO'), (903, 1, 'PERDA')"),
            QStringLiteral("INSERT INTO medidaseguranca (ID_MS, ID_LICENCIADO, DESC_MS) VALUES (901, 1, "
                           "'CRIPTOGRAFIA'), (902, 1, 'BACKUP')"),
            QStringLiteral(
                "INSERT INTO acesso (ID_ACESSO, ID_LICENCIADO, DESC_ACESSO) VALUES (901, 1, 'RH')"),
        };
        for (const QString &s : catalogos)
            base.exec(s);
        const QVariantMap a{{QStringLiteral("ID_PROCESSO"), atv}};
        // com returns its map with ID_PROCESSO = atv added. QVariantMap::insert overwrites a key
        // that is already present.
        auto com = [&a](QVariantMap v) {
            v.insert(a);
            return v;
        };
        // One basis is marked with OK 1 and carries a law and a detail; the second is marked 0 and
        // has neither.
        base.inserir(QStringLiteral("blprocesso"),
                     com({{QStringLiteral("ID_BL"), 901},
                          {QStringLiteral("OK_BLPROCESSO"), 1},
                          {QStringLiteral("LEICOMP_BLPROCESSO"), QStringLiteral("CLT")},
                          {QStringLiteral("DET_BLPROCESSO"), QStringLiteral("eSocial")}}));
        base.inserir(QStringLiteral("blprocesso"),
                     com({{QStringLiteral("ID_BL"), 902}, {QStringLiteral("OK_BLPROCESSO"), 0}}));
        base.inserir(QStringLiteral("ptprocesso"),
                     com({{QStringLiteral("ID_PT"), 901}, {QStringLiteral("OK_PTPROCESSO"), 1}}));
        base.inserir(QStringLiteral("dtprocesso"),
                     com({{QStringLiteral("ID_DT"), 901}, {QStringLiteral("OK_DTPROCESSO"), 0}}));
        // r1 is kept because measures attach to a risk row through ID_RPPROCESSO, not to the
        // activity, so that insert does not use com.
        const int r1 = base.inserir(QStringLiteral("rpprocesso"),
                                    com({{QStringLiteral("ID_RP"), 901},
                                         {QStringLiteral("PROB_RPPROCESSO"), 4},
                                         {QStringLiteral("IMPAC_RPPROCESSO"), 4},
                                         {QStringLiteral("RISCO_RPPROCESSO"), QStringLiteral("BAIXO")}}));
        // The second risk has probability and impact but no RISCO_RPPROCESSO text. The third has
        // only a probability of 0.
        base.inserir(QStringLiteral("rpprocesso"), com({{QStringLiteral("ID_RP"), 902},
                                                        {QStringLiteral("PROB_RPPROCESSO"), 4},
                                                        {QStringLiteral("IMPAC_RPPROCESSO"), 5}}));
        base.inserir(QStringLiteral("rpprocesso"),
                     com({{QStringLiteral("ID_RP"), 903}, {QStringLiteral("PROB_RPPROCESSO"), 0}}));
        base.inserir(QStringLiteral("medidasrpprocesso"),
                     {{QStringLiteral("ID_RPPROCESSO"), r1},
                      {QStringLiteral("ID_MS"), 901},
                      {QStringLiteral("DET_MEDRPPROCESSO"), QStringLiteral("cifrar a base")}});
        base.inserir(QStringLiteral("msprocesso"),
                     com({{QStringLiteral("ID_MS"), 902}, {QStringLiteral("OK_MSPROCESSO"), 0}}));
        base.inserir(QStringLiteral("gtprocesso"),
                     com({{QStringLiteral("ORGANIZACAO_GT"), QStringLiteral("NUVEM INC")},
                          {QStringLiteral("OK_GTPROCESSO"), 1},
                          {QStringLiteral("COMPORG_GT"), QStringLiteral("hospedagem")}}));
        base.inserir(QStringLiteral("comprocesso"),
                     com({{QStringLiteral("ORG_COMPROCESSO"), QStringLiteral("RECEITA FEDERAL")},
                          {QStringLiteral("OK_COMPROCESSO"), 0}}));
        base.inserir(QStringLiteral("comprocesso"),
                     com({{QStringLiteral("ORG_COMPROCESSO"), QStringLiteral("SINDICATO")},
                          {QStringLiteral("OK_COMPROCESSO"), 1}}));
        base.inserir(QStringLiteral("terprocesso"),
                     com({{QStringLiteral("ORG_TERPROCESSO"), QStringLiteral("CONTABILIDADE XYZ")},
                          {QStringLiteral("LGPD_TERPROCESSO"), 0}}));
        base.inserir(QStringLiteral("acprocesso"),
                     com({{QStringLiteral("ID_ACESSO"), 901}, {QStringLiteral("OK_ACPROCESSO"), 0}}));
        // flow: steps entered out of order
        for (const auto &[ordem, titulo] :
             {std::pair{2, "CONFERIR"}, std::pair{1, "COLETAR"}, std::pair{3, "PAGAR"}})
            base.inserir(QStringLiteral("fluxoprocesso"),
                         com({{QStringLiteral("ORDEM"), ordem},
                              {QStringLiteral("TIT_FLUXOPROCESSO"), QString::fromLatin1(titulo)},
                              {QStringLiteral("DESC_FLUXOPROCESSO"),
                               QStringLiteral("passo ") + QString::number(ordem)}}));
        // The controller is opened before the activity is made current. The result of
        // definirAtividade is preparar's result.
        base.abrirControlador(ctl, 0);
        return InventarioAtual::instancia().definirAtividade(atv);
    }

    // A picture file of that size and format in the test's folder.
    QString imagem(int w, int h, const char *formato)
    {
        // A solid RGB32 picture. The file name carries the width, height and format, so pictures
        // of different sizes or formats get separate files.
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(QColor(0x20, 0x40, 0xC0));
        const QString caminho =
            pasta.filePath(QStringLiteral("img_%1x%2.%3").arg(w).arg(h).arg(QString::fromLatin1(formato)));
        img.save(caminho, formato);
        return caminho;
    }

    void caminhoImagem(int idProcesso, const QVariant &caminho)
    {
        // The path is bound as a QVariant, so the caller chooses the exact value stored, including
        // a null one.
        base.exec(QStringLiteral("UPDATE loteprocesso SET PATHIMG_PROCESSO = :P WHERE ID_PROCESSO = :I"),
                  {{QStringLiteral("P"), caminho}, {QStringLiteral("I"), idProcesso}});
    }

    // The names of the reports of the document's pages, each once, in order.
    static QStringList relatorios(const ReportDocument &doc)
    {
        // Only consecutive duplicates are collapsed. Pages of reports A, A, B, A give A, B, A.
        QStringList r;
        for (const ReportPage &p : doc.pages)
            if (r.isEmpty() || r.last() != p.report)
                r << p.report;
        return r;
    }

    static QStringList textos(const ReportDocument &doc, const QString &relatorio)
    {
        // Collects non-empty Text and RichText items from every page of that report, in page
        // order. A name that matches no page gives an empty list.
        QStringList r;
        for (const ReportPage &p : doc.pages)
            if (p.report == relatorio)
                for (const ReportItem &i : p.items)
                    if ((i.kind == ReportItem::Text || i.kind == ReportItem::RichText) && !i.text.isEmpty())
                        r << i.text;
        return r;
    }
};
