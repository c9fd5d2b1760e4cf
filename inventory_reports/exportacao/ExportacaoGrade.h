#pragma once
// The grid export workbook of the business-area dashboard's lists: the list's
// rows in a fixed layout, every cell a text.
//
//   row 1  the list's title
//   row 2  the export's line ("Exportação das ...")
//   row 3  the controller, row 4 the date, row 5 the user
//   row 6  empty
//   row 7  the field names, for the lists that carry them
//   row 8 + i  record i, one cell per field of the list's dataset in field
//          order (shown in the grid or not): dates dd/mm/yyyy, flags "True" /
//          "False", long texts in full
//   row n + 8 empty, row n + 9 ">>> FIM DA EXPORTAÇÃO <<<"
//
// MontarExportacao is pure (rows in, workbook out); ExportarLista is the
// export button: it writes the workbook into the per-user data folder, opens
// it and says "Exportação concluída." with the file's name, offering to open its folder.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include "PlanilhaEscrita.h"

class Dataset;

enum class ListaExportacao
{
    Mapeamento,      // pnlDetalhe5W2H
    Papeis,          // pnlAgentePapel
    Terceiros,       // pnlTer
    Principios,      // pnlPT
    Direitos,        // pnlDT
    RiscosArea,      // pnlRiscoArea (card 3)
    RiscosAtividade, // pnlRiscoAtv (card 4)
    BasesLegais,     // pnlVerBL
    Atividades,      // pnlVerAtvArea
};

struct LayoutExportacao
{
    QString legenda;           // the spreadsheet window's caption: the workbook's title
    QString linha2;            // row 2
    bool cabecalhos = false;   // row 7 holds the field names
    QStringList camposLogicos; // fields written as "True" / "False"
};

// The layout of a list; tituloLista is the text of its title band.
LayoutExportacao LayoutDaLista(ListaExportacao lista, const QString &tituloLista);

// Who, what and when: rows 1, 3, 4 and 5.
struct IdentificacaoExportacao
{
    QString tituloLista;
    QString controlador;
    QDate data;
    QString usuario;
};

// A list's rows as texts: field names and one text per field per record.
struct TabelaExportacao
{
    QStringList campos;
    QVector<QStringList> linhas;
};

// Every record of ds, in field order, as the export writes it; ds is moved
// back to its first row.
TabelaExportacao TabelaDoDataset(Dataset &ds, const QStringList &camposLogicos = {});

PlanilhaEscrita MontarExportacao(ListaExportacao lista, const IdentificacaoExportacao &id,
                                 const TabelaExportacao &tabela);

// Where an export made now goes: the per-user data folder's "exportacoes",
// the caption made safe for a file name and the moment.
QString CaminhoExportacao(const QString &legenda);

// The export button: writes the list's dataset, opens the file (OpenMyURL) and
// shows "Exportação concluída." with the file's full name and the offer to open
// its folder (AvisarArquivoGravado); when the file cannot be written the error is
// shown and false returned. *caminho gets the file written.
bool ExportarLista(ListaExportacao lista, Dataset &ds, const IdentificacaoExportacao &id,
                   QString *caminho = nullptr);

inline constexpr char16_t FimDaExportacao[] = u">>> FIM DA EXPORTAÇÃO <<<";
inline constexpr char16_t ExportacaoConcluida[] = u"Exportação concluída.";
