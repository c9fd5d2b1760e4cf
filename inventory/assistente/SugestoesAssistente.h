#pragma once
// The assistant's suggestions of functional areas, business areas and
// activities turned into rows: how each window cleans the answer, how a line
// "NAME = purpose" is read, and the inserts of "Salvar". Blank lines make no
// rows; a name longer than its column is cut to the column's width. Each
// "Salvar" is one transaction, through the window's record (registro): after
// an outcome left unknown, the next "Salvar" looks the first row up and, found
// stored, stores nothing again.

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

class Connection;
class InsercaoIncerta;

enum class JanelaSugestao
{
    AreasFuncionais,
    AreasNegocio,
    Atividades
};

// The answer as the window shows it: every run of asterisks and then of
// number signs removed (functional areas, activities), or only such a run
// directly followed by a hyphen, with the hyphen (business areas).
QString LimparSugestao(JanelaSugestao janela, const QString &resposta);

struct NomeFinalidade
{
    QString nome;
    QString finalidade;
};
// A line "NAME = purpose": the trimmed text before the first "=" and the
// trimmed text after it (later "=" stay in the purpose). Nothing for a blank
// line or a line without "=".
std::optional<NomeFinalidade> LerNomeFinalidade(const QString &linha);

// A functional area's name from an answer line: the letters a to z in
// capitals, every other character as it is (as the Windows code page keeps it).
QString NomeAreaFuncional(const QString &linha);

struct ResultadoSugestoes
{
    int inseridas = 0;
    QString erro; // empty when everything was stored
    bool ok() const { return erro.isEmpty(); }
};

// One functional area per non-blank line, of the controller.
ResultadoSugestoes InserirAreasFuncionais(Connection &conexao, InsercaoIncerta &registro, int idControlador,
                                          const QStringList &linhas, const QDate &hoje);

// One business area per "NAME = purpose" line, in the functional area; each
// new area gets its WHY subgroup in the 5W2H catalogue.
ResultadoSugestoes InserirAreasNegocio(Connection &conexao, InsercaoIncerta &registro, int idLicenciado,
                                       int idControlador, int idDep, const QStringList &linhas);

// One activity per "NAME = purpose" line, in the business area, numbered after
// the area's last activity, under the area's WHY subgroup.
ResultadoSugestoes InserirAtividades(Connection &conexao, InsercaoIncerta &registro, int idLicenciado,
                                     int idControlador, int idLotemap, const QStringList &linhas,
                                     const QDate &hoje);
