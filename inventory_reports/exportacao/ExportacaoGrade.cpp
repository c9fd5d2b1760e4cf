/*
 * Turns one dashboard list into its export workbook and saves it. LayoutDaLista picks the
 * captions, whether the header row is written and which fields are flags; TabelaDoDataset walks
 * the dataset into text rows; MontarExportacao lays those rows out in the sheet; ExportarLista
 * chains all three, saves under a timestamped name and opens the file.
 */
#include "ExportacaoGrade.h"

#include "AppPaths.h"
#include "ArquivoGravado.h"
#include "Clock.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "uFuncoes.h"

LayoutExportacao LayoutDaLista(ListaExportacao lista, const QString &tituloLista)
{
    const QString exportacao = QStringLiteral("Exportação ") + tituloLista;
    // Only four lists carry fixed captions, and only BasesLegais and Atividades write the field
    // names in row 7; the other lists build their caption from the title band's text.
    switch (lista) {
    case ListaExportacao::BasesLegais:
        return {QStringLiteral("Atividades de Tratamento x Bases Legais"),
                QStringLiteral("Exportação das Atividades de Tratamento x Bases Legais"),
                true,
                {}};
    case ListaExportacao::Atividades:
        return {QStringLiteral("Atividades de Tratamento x Bases Legais"),
                QStringLiteral("Exportação das Atividades de Tratamento x Áreas de Negócios"),
                true,
                {}};
    case ListaExportacao::RiscosArea:
        return {QStringLiteral("Análise dos Riscos"),
                QStringLiteral("Exportação dos Riscos por Área de Negócio e Criticidade"),
                false,
                {}};
    case ListaExportacao::RiscosAtividade:
        return {QStringLiteral("Atividades de Tratamento x Bases Legais"),
                QStringLiteral("Exportação dos Riscos x Atividades de Tratamento x Áreas de Negócios"),
                false,
                {}};
    case ListaExportacao::Mapeamento:
        return {QStringLiteral("Mapeamento 5W2H"),
                QStringLiteral("Exportação dos Dados Mapeados pela Classificação"),
                false,
                {QStringLiteral("CHK_MD")}};
    case ListaExportacao::Papeis:
        return {tituloLista, exportacao, false, {}};
    case ListaExportacao::Terceiros:
        return {tituloLista, exportacao, false, {QStringLiteral("LGPD_TERPROCESSO")}};
    case ListaExportacao::Principios:
        return {tituloLista, exportacao, false, {QStringLiteral("OK_PTPROCESSO")}};
    case ListaExportacao::Direitos:
        return {tituloLista, exportacao, false, {QStringLiteral("OK_DTPROCESSO")}};
    }
    // Reached only by a value outside the enum; it gives the same generic layout as Papeis.
    return {tituloLista, exportacao, false, {}};
}

TabelaExportacao TabelaDoDataset(Dataset &ds, const QStringList &camposLogicos)
{
    TabelaExportacao t;
    t.campos = ds.fieldNames();
    // The flag test is worked out once per column, matching names without regard to case, rather
    // than once per cell.
    QVector<bool> logico(t.campos.size());
    for (int i = 0; i < t.campos.size(); ++i)
        logico[i] = camposLogicos.contains(t.campos.at(i), Qt::CaseInsensitive);
    for (ds.first(); !ds.eof(); ds.next()) {
        QStringList linha;
        linha.reserve(t.campos.size());
        for (int i = 0; i < t.campos.size(); ++i) {
            const QVariant v = ds.value(i);
            // A null flag is not turned into "False"; it goes through textoValor like any other
            // value.
            if (logico[i] && !v.isNull())
                linha << (v.toBool() ? QStringLiteral("True") : QStringLiteral("False"));
            else
                linha << textoValor(v);
        }
        t.linhas << linha;
    }
    // The walk leaves ds past its last row, so it is moved back to the first.
    ds.first();
    return t;
}

PlanilhaEscrita MontarExportacao(ListaExportacao lista, const IdentificacaoExportacao &id,
                                 const TabelaExportacao &tabela)
{
    const LayoutExportacao layout = LayoutDaLista(lista, id.tituloLista);
    PlanilhaEscrita p;
    p.definirTitulo(layout.legenda);
    p.escrever(1, 1, id.tituloLista);
    p.escrever(2, 1, layout.linha2);
    p.escrever(3, 1, QStringLiteral("CONTROLADOR: ") + id.controlador);
    p.escrever(4, 1, QStringLiteral("DATA: ") + id.data.toString(QStringLiteral("dd/MM/yyyy")));
    p.escrever(5, 1, QStringLiteral("USUÁRIO: ") + id.usuario);
    if (layout.cabecalhos)
        p.escreverLinha(7, tabela.campos);
    // Records start at row 8 whether or not row 7 was written, and the end marker sits one row
    // below a blank one: with 3 records they fill rows 8 to 10, row 11 stays blank and the marker
    // goes in row 12.
    const int n = int(tabela.linhas.size());
    for (int i = 0; i < n; ++i)
        p.escreverLinha(8 + i, tabela.linhas.at(i));
    p.escrever(n + 9, 1, QString::fromUtf16(FimDaExportacao));
    return p;
}

QString CaminhoExportacao(const QString &legenda)
{
    // The milliseconds in the timestamp keep two exports of the same list made in one second from
    // sharing a file name.
    return AppPaths::dataSubfolder(QStringLiteral("exportacoes")) + QLatin1Char('/') +
           AppPaths::nomeArquivoSeguro(legenda) + QLatin1Char('_') +
           Clock::now().toString(QStringLiteral("yyyyMMdd_hhmmsszzz")) + QStringLiteral(".xlsx");
}

bool ExportarLista(ListaExportacao lista, Dataset &ds, const IdentificacaoExportacao &id, QString *caminho)
{
    const LayoutExportacao layout = LayoutDaLista(lista, id.tituloLista);
    const PlanilhaEscrita planilha = MontarExportacao(lista, id, TabelaDoDataset(ds, layout.camposLogicos));
    const QString arquivo = CaminhoExportacao(layout.legenda);
    QString erro;
    // On a failed save the error is shown, *caminho is left as it was and nothing is opened.
    if (!planilha.salvar(arquivo, &erro)) {
        Dialogs::error(erro);
        return false;
    }
    if (caminho)
        *caminho = arquivo;
    OpenMyURL(arquivo);
    AvisarArquivoGravado(QString::fromUtf16(ExportacaoConcluida), arquivo);
    return true;
}
