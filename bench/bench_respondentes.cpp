// The respondents of a 500-item diagnostic run: the questionnaire page of one
// respondent (read and written), the import of that respondent's answer file
// (read whole, checked, stored in one transaction), and the cross tabulation of
// 20 respondents (shown, then written back into the run's items). Prints the
// median of five rounds of each.

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <vector>

#include "BenchBanco.h"
#include "FuncoesBase.h"
#include "Respondentes.h"
#include "Resultado.h"
#include "Scripts.h"

namespace {
constexpr int Itens = 500;
constexpr int Pessoas = 20;
constexpr int Rodadas = 5;

// Runs f once per round and returns mediana of the seconds. f's side effects repeat each round, so
// the import below runs five times for the same respondent.
template <typename F> double medir(F &&f)
{
    std::vector<double> tempos;
    for (int r = 0; r < Rodadas; ++r) {
        QElapsedTimer t;
        t.start();
        f();
        tempos.push_back(double(t.nsecsElapsed()) / 1e9);
    }
    return mediana(tempos);
}

// The file the page saves for a respondent who answered every question.
QByteArray arquivoResposta(const QString &email)
{
    // Indexed by i % 6, so item 1 gets INFORMAL and item 6 gets NÃO IMPLEMENTADO.
    static const char *palavras[] = {"NÃO IMPLEMENTADO", "INFORMAL",  "DEFINIDO",
                                     "MENSURÁVEL",       "OTIMIZADO", "NÃO SE APLICA"};
    QString t = QStringLiteral("Dados do Respondente:\nNome:  Pessoa\nE-mail:  %1\nDepartamento:  Área\n\n"
                               "Respostas do Questionário:\n")
                    .arg(email);
    // The padded number replaces both %1 markers, so item 7 is written as Pergunta 0007 and
    // Observações Pergunta 0007, while %3 keeps the plain 7.
    for (int i = 1; i <= Itens; ++i)
        t += QStringLiteral("Pergunta %1: %2\nObservações Pergunta %1: observação da pergunta %3\n"
                            "segunda linha\n\n")
                 .arg(i, 4, 10, QLatin1Char('0'))
                 .arg(QString::fromUtf8(palavras[i % 6]))
                 .arg(i);
    return t.toUtf8();
}
} // namespace

int main(int argc, char **argv)
{
    InicioBench<QCoreApplication> banco(argc, argv, QStringLiteral("bench_resp"));
    qputenv("PRIVANTO_SEAL_KEY", "chave de sigilo do benchmark");
    nID_Licenciado = 1;
    if (!banco.abrir())
        return 1;
    Connection &c = banco.organizacao();
    // Chained with ||, so the first failed insert returns 1 with no message, and later inserts are
    // not run.
    if (!c.execRaw(QStringLiteral("INSERT INTO controlador (ID_CONTROLADOR, NME_CONTROLADOR, ID_LICENCIADO) "
                                  "VALUES (1, 'ALFA', 1)")) ||
        !c.execRaw(
            QStringLiteral("INSERT INTO lotediagnostico (ID_LOTEDIAGNOSTICO, ID_LICENCIADO, ID_CONTROLADOR, "
                           "TITULO_LOTEDIAGNOSTICO) VALUES (1, 1, 1, 'Diagnóstico')")) ||
        !inserirEmLotes(
            c,
            QStringLiteral("INSERT INTO itemdiagnostico (ID_LICENCIADO, ID_CONTROLADOR, "
                           "ID_LOTEDIAGNOSTICO, ID_GRUDIAGNOSTICO, ID_SUBGRUDIAGNOSTICO, "
                           "ITEM_DIAGNOSTICO, DESCSUG_DIAGNOSTICO, ID_MATURIDADE, PROB_DIAGNOSTICO, "
                           "IMPAC_DIAGNOSTICO, RISCO_DIAGNOSTICO, ID_ACAO, ORDEM) VALUES "),
            Itens,
            [](int i) {
                // i / 50 puts 50 items in each of 10 subgroups. The doubled quote is SQL's escape
                // for one apostrophe in the stored text.
                return QStringLiteral("(1, 1, 1, 7, %1, 'Existe o controle número %2 d''Água "
                                      "</script>?', 'Sugestão %2', 9, 2, 4, 8, 5, %2)")
                    .arg(i / 50)
                    .arg(i + 1);
            }) ||
        !inserirEmLotes(
            c,
            QStringLiteral("INSERT INTO grupoapoio (ID_LICENCIADO, ID_CONTROLADOR, NME_GRUPOAPOIO, "
                           "EMAIL_GRUPOAPOIO, FUNCAO_GRUPOAPOIO) VALUES "),
            Pessoas,
            [](int i) { return QStringLiteral("(1, 1, 'Pessoa %1', 'p%1@exemplo.com.br', 'Área')").arg(i); }))
        return 1;
    // One respondent is created per value 1 to 20, and the ids are kept in creation order. A
    // failed Criar prints its error and ends the run.
    QList<int> respondentes;
    for (int p = 1; p <= Pessoas; ++p) {
        QString codigo, erro;
        const int id =
            Respondentes::Criar(c, {1, p, QDate(2026, 3, 1), QDate(2026, 3, 9), {}, 0}, &codigo, &erro);
        if (id <= 0) {
            std::fprintf(stderr, "bench: %s\n", qPrintable(erro));
            return 1;
        }
        respondentes << id;
    }
    // Read once, outside the timed span, and put into each round's data.
    const QByteArray grafico = Scripts::bibliotecaGraficos();
    qsizetype bytes = 0;
    // bytes keeps the size of the last round's page.
    const double pagina = medir([&] {
        std::optional<DadosQuestionario> d = Respondentes::LerDadosQuestionario(c, respondentes.at(0));
        d->grafico = grafico;
        bytes = EscreverPaginaQuestionario(*d).size();
    });
    std::printf("page: %d items, %lld bytes\n", Itens, static_cast<long long>(bytes));
    relatar("questionnaire page of a 500-item run", pagina, "s", Alvo::ate(0.5));

    const QByteArray arquivo = arquivoResposta(QStringLiteral("p0@exemplo.com.br"));
    bool ok = true;
    const double importacao = medir([&] {
        QString erro;
        // The call sits left of && so it runs every round even after an earlier failure. ok ends
        // false if any round failed.
        ok = Respondentes::ImportarArquivo(c, respondentes.at(0), arquivo, &erro) && ok;
    });
    relatar("import of its answer file", importacao, "s", Alvo::ate(2));
    // Every respondent answers: one statement.
    if (!ok ||
        !c.execRaw(QStringLiteral("UPDATE respdiagnostico SET ID_MATURIDADE = 1 + (ID_RESPDIAGNOSTICO * 7 + "
                                  "ID_TABDIAGNOSTICO) % 6")))
        return 1;
    // Holds the last round's tabulation, which is what GravarTabulacao writes back.
    QList<Respondentes::LinhaTabulacao> linhas;
    const double tabulacao = medir([&] {
        linhas = Respondentes::Tabular(c, 1);
        Respondentes::Resumir(c, 1);
    });
    relatar("tabulation of 20 respondents shown", tabulacao, "s", Alvo::ate(1));
    // Same ordering as the import: the write runs in every round, and ok collects any failures.
    const double gravacao = medir([&] { ok = Respondentes::GravarTabulacao(c, 1, linhas) && ok; });
    relatar("tabulation written back", gravacao, "s", Alvo::ate(3));
    // Exit 1 if any import or write-back round failed.
    return ok ? 0 : 1;
}
