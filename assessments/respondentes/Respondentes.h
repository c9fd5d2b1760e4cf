#pragma once
// The respondents of a diagnostic run (tabdiagnostico), their answer rows
// (respdiagnostico), their access codes, their questionnaire page and answer
// file, the finalising of their answers and the cross tabulation of the run.
// Every statement is the tenant's and runs on the connection it is given; a
// change of more than one row runs in one transaction and either completes or
// changes nothing.
//
//   const Respondentes::Checagem c = Respondentes::Checar(criacao, limite, idPessoa);
//   if (!c.ok()) { mostrar(c.mensagem); focar(c.campo); return; }
//   const int id = Respondentes::Criar(conexao, novo, &codigo, &erro);

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

#include "CodigoAcesso.h"
#include "QuestionarioRespondente.h"

class Connection;
class Dataset;
class InsercaoIncerta;

namespace Respondentes {

// ---------------------------------------------------------------- the list

// qryRESPDIAG: the run's respondents with NME_GRUPOAPOIO, FUNCAO_GRUPOAPOIO,
// EMAIL_GRUPOAPOIO, by name; calculated RESPOSTAS (answered " / " all answer
// rows) and STATUS ("CONCLUÍDO" / "ABERTO"). Writes tabdiagnostico by its key
// with cached updates.
void Configurar(Dataset &qryRESPDIAG);
bool Abrir(Dataset &qryRESPDIAG, int idCenario);
// qryGA: the controller's support group by name.
bool AbrirGrupoApoio(Dataset &qryGA, int idControlador);

// A row whose deadline is hoje or earlier while the respondent still answers.
bool Atrasado(const QDate &limite, int status, const QDate &hoje);

// ---------------------------------------------------------------- saving

enum class Campo
{
    Nenhum,
    Criacao,
    Limite,
    Pessoa
};

struct Checagem
{
    QString mensagem;
    Campo campo = Campo::Nenhum;
    bool ok() const { return mensagem.isEmpty(); }
};

// The four checks of "Salvar", in order: creation date, deadline, the deadline
// not before the creation (equal dates pass), a person chosen.
Checagem Checar(const QDate &criacao, const QDate &limite, int idPessoa);

struct NovoRespondente
{
    int cenario = 0;
    int pessoa = 0; // ID_GRUPOAPOIO
    QDate criacao;
    QDate limite;
    QDate devolucao;
    int status = 0;
};

// A new respondent with a fresh sealed access code and one answer row at level
// 9 per distinct question text of the run (the item first met in the run's
// order), in one transaction. Returns its id and the code in the clear (for the
// invitation), or 0 with erro. With lote, a save whose outcome was left
// unknown is looked up first (InsercaoIncerta): found stored, its id and its
// stored code are returned and nothing is written again.
int Criar(Connection &conexao, const NovoRespondente &novo, QString *codigo, QString *erro = nullptr,
          InsercaoIncerta *lote = nullptr);

// The access code of a respondent of the run (empty when it has none); no
// value when the stored code cannot be opened.
std::optional<QString> Codigo(Connection &conexao, int idRespondente);

// "ENTRAR" of the access panel: the typed code against the respondent's, with
// five wrong codes in a row locking that respondent for the session (audited).
EntradaArea ConferirCodigo(Connection &conexao, int idRespondente, const QString &digitado);

// ---------------------------------------------------------------- the page

// What the page of a respondent shows (the logo, its link and the chart
// library left to the caller). No value, with erro, for a respondent that is
// not there.
std::optional<DadosQuestionario> LerDadosQuestionario(Connection &conexao, int idRespondente,
                                                      QString *erro = nullptr);
// The person's data the invitation needs.
struct Pessoa
{
    QString nome;
    QString email;
    QString funcao;
};
std::optional<Pessoa> LerPessoa(Connection &conexao, int idRespondente);

// For each item of the page, in the page's order, the respondent's answer row
// of that item's question text (0 when it has none).
QList<int> RespostasDosItens(Connection &conexao, int idRespondente);

// Reads the answer file whole and stores its answers in one transaction.
// erro holds "linha " + n + ": " + the fault, or the database's error; once
// stored, cortadas names each observation that was cut to its column.
bool ImportarArquivo(Connection &conexao, int idRespondente, const QByteArray &bytes, QString *erro = nullptr,
                     QStringList *cortadas = nullptr);

// ---------------------------------------------------------------- answering

struct LinhaResposta
{
    int id = 0; // ID_RESPDIAGNOSTICO
    int ordem = 0;
    QString pergunta;
    QString explicacao; // DET_DIAGNOSTICO
    int nivel = 9;
    QString observacao;
};
// The respondent's answer rows in the run's order (nivel 9 only: by question text).
QList<LinhaResposta> Linhas(Connection &conexao, int idRespondente, bool soNaoRespondidas = false);
// Stores a level (1 to 6, or 9) and, when given, an observation (cut to 300).
bool GravarResposta(Connection &conexao, int idRespondente, int idResposta, int nivel,
                    const std::optional<QString> &observacao = std::nullopt, QString *erro = nullptr);
struct Totais
{
    int total = 0;
    int respondidas = 0; // below level 9
};
Totais ContarRespostas(Connection &conexao, int idRespondente);
// Today's date and status 1 on the respondent.
bool Finalizar(Connection &conexao, int idRespondente, const QDate &hoje, QString *erro = nullptr);

// ---------------------------------------------------------------- tabulation

// The counts of one question, by level 1, 2, 3, 4, 5, 6, 9.
using Contagens = std::array<int, 7>;
// The level taken: 1 first, then 2, 3, 4, 5, 6 and 9, each only with a count
// strictly greater than the one taken so far.
int NivelMaisFrequente(const Contagens &contagens);

struct LinhaTabulacao
{
    int chave = 0; // ID_CHAVEDIAGNOSTICO of one answer row of the question
    int ordem = 0;
    QString pergunta;
    QString observacao;
    Contagens contagens{};
    int maior = 1;
};
// One row per distinct question text of the run's answers, by ORDEM_RESPDIAGNOSTICO.
QList<LinhaTabulacao> Tabular(Connection &conexao, int idCenario);

struct Frequencia
{
    int nivel = 0;
    QString descricao;
    int frequencia = 0;
};
struct Resumo
{
    QList<Frequencia> frequencias; // one per level present
    int total = 0;                 // FREQTOTAL
    int naoRespondidas = 0;        // NAORESP
    int respondidas = 0;           // RESP
    int respondentes = 0;
};
Resumo Resumir(Connection &conexao, int idCenario);
// "##0,00%" of RESP over all answers; "0,00%" without answers.
QString PercentualRespondido(const Resumo &r);

// Writes each row's level into its item with the consolidated figures, in one
// transaction.
bool GravarTabulacao(Connection &conexao, int idCenario, const QList<LinhaTabulacao> &linhas,
                     QString *erro = nullptr);

// ---------------------------------------------------------------- printing

struct Participante
{
    int id = 0; // ID_TABDIAGNOSTICO
    QString nome;
    QString funcao;
    QDate envio;  // DTA_TABDIAGNOSTICO
    QDate limite; // DTALIM_TABDIAGNOSTICO
};
// The run's respondents in the order of the list (by name).
QList<Participante> Participantes(Connection &conexao, int idCenario);

struct RespostaImpressa
{
    int ordem = 0; // ORDEM_RESPDIAGNOSTICO
    QString pergunta;
    int nivel = 9;
    QString observacao;
};
// A respondent's answer rows as the database returns them (by key).
QList<RespostaImpressa> RespostasImpressas(Connection &conexao, int idRespondente);

} // namespace Respondentes
