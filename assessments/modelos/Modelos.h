#pragma once
// The diagnostic models of the organisation, their areas of attention and
// their controls (tables modelomaturidade, grupomaturidade, itemmaturidade):
// the lists the screens show and edit, their order, the duplication of a
// model, the search and import of controls, and the lookups other screens
// share (articles of the law, their groups, the impact names), and a model to
// and from its exchange file (ArquivoModelo).
//
// Every list is the tenant's (ID_LICENCIADO = nID_Licenciado) and runs on the
// connection it is given; a multi-row change runs in one transaction.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

#include "ArquivoModelo.h"
#include "OrdemExibicao.h"

class Connection;
class InsercaoIncerta;
class Dataset;

namespace Modelos {

// The lists kept in ORDEM: the models, the areas of a model, the controls of an area.
EscopoOrdem EscopoModelos();
EscopoOrdem EscopoAreas(int idModelo);
EscopoOrdem EscopoControles(int idArea);

// qryMODELO: the models by ORDEM. qrySubGruMat: the areas of a model by ORDEM.
// qryItemMat: the controls of an area by ORDEM, with DESC_ESCOPO, the
// description of the control's article. Each writes its own table by its key
// with cached updates (GravarDataset / ExcluirRegistro store them).
void ConfigurarModelos(Dataset &qryMODELO);
bool AbrirModelos(Dataset &qryMODELO);
void ConfigurarAreas(Dataset &qrySubGruMat);
bool AbrirAreas(Dataset &qrySubGruMat, int idModelo);
void ConfigurarControles(Dataset &qryItemMat);
bool AbrirControles(Dataset &qryItemMat, int idArea);

// The lookups: qryESCOPO, the articles of the law (itemescopolgpd) by
// DESC_ESCOPOLGPD; qryGRESCOPO, their groups (escopolgpd); qryPI, the names of
// probability and impact 1..5 (probimpacto).
bool AbrirEscopo(Dataset &qryESCOPO);
bool AbrirGrupoEscopo(Dataset &qryGRESCOPO);
bool AbrirProbImpacto(Dataset &qryPI);

// The title of a model and the name of an area (empty when not found).
QString TituloModelo(Connection &conexao, int idModelo);
QString NomeArea(Connection &conexao, int idArea);

// The title of a copy: the source's, cut so that " (cópia)" fits the column.
QString TituloCopia(const QString &titulo);

// Copies a model at the end of the list: its title as TituloCopia, its
// description, strategy 0; each area with its texts and ORDEM, each control
// with its texts, article, probability, impact, risk, ORDEM and plan, under
// the area just inserted. One transaction: a refusal leaves nothing. Returns
// the copy's id, or 0 with erro. With lote, a copy whose outcome was left
// unknown is looked up first: found stored, its id is returned and nothing is
// written again.
int DuplicarModelo(Connection &conexao, int idModelo, QString *erro = nullptr,
                   InsercaoIncerta *lote = nullptr);

// One control found by a search.
struct PerguntaEncontrada
{
    int id = 0; // the itemmaturidade row that stands for the question
    QString pergunta;
};

// The tenant's controls whose question contains palavra as typed (a "%", "_"
// or quote matches itself), one per distinct question (the lowest key of
// those that share it; questions differing only in case or accents are
// distinct), by question. Nothing and erro on failure.
std::optional<QList<PerguntaEncontrada>> BuscarPerguntas(Connection &conexao, const QString &palavra,
                                                         QString *erro = nullptr);

// Copies the control idOrigem at the end of the area idArea (of the area's
// model): question, explanation, suggestion, article, probability, impact,
// risk and plan; not the consequence. Returns the new control's id, or 0 with erro.
int ImportarPergunta(Connection &conexao, int idOrigem, int idArea, QString *erro = nullptr,
                     InsercaoIncerta *lote = nullptr);

// The plan of a control as text (PLANO_ITEMMATURIDADE, a blob holding UTF-8).
QString TextoPlano(const QVariant &plano);

// ---------------------------------------------------------------- exchange file

// The model with its areas and their controls, each in ORDEM. An empty number
// is 0. Nothing and erro when it cannot be read or is not the tenant's.
std::optional<ArquivoModelo::Modelo> ModeloParaArquivo(Connection &conexao, int idModelo,
                                                       QString *erro = nullptr);

// The title an imported model takes: "Import: " + title + " (cópia)", the
// title cut so that the whole fits the column.
QString TituloImportado(const QString &titulo);

// The message prefix of a fault in a record ("Erro ao Importar Controles: ", ...).
QString PrefixoImportacao(ArquivoModelo::Falha::Registro registro);

struct ResultadoImportacao
{
    int primeiro = 0;                                                         // the first new model
    ArquivoModelo::Falha::Registro registro = ArquivoModelo::Falha::DoModelo; // what the database refused
    QString erro;
    QStringList cortados; // one line per model whose title was cut to the column
    bool ok() const { return primeiro > 0; }
};

// Every model of the list after the tenant's last model, in one transaction:
// titles as TituloImportado (each title cut named in cortados), strategy 0, areas and controls numbered 1..n
// in the file's order, the list renumbered. A refusal leaves nothing. With lote, an import whose outcome was
// left unknown is looked up first by its first model: found stored, nothing is written again.
ResultadoImportacao ImportarModelos(Connection &conexao, const QList<ArquivoModelo::Modelo> &modelos,
                                    InsercaoIncerta *lote = nullptr);

} // namespace Modelos
