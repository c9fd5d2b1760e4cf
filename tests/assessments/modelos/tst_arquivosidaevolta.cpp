// Every file the program writes in a form it also reads, read back by the
// program's own reader: the model exchange file, the rich text the text tools
// save (opened again by them and by the document analyser), the workbook of a
// grid export (opened by the analyser), the answer form of a request (its
// code page named on the mail that carries it, its page opened by the
// analyser) and the 360-degree view's page (opened by the analyser). The texts are those whose Windows-1252
// bytes also form UTF-8 characters ("É”" is the UTF-8 of "ɔ"), and one the code page lacks.
//
// Then the same pairs, and the answer file of a respondent's questionnaire
// page, with a few hundred texts drawn at random from each writer's whole
// alphabet (TextosAleatorios, a fixed seed) in every field; and the same texts
// saved from outside in the other code page, each read as written or refused.

#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include "ArquivoModelo.h"
#include "Caracteres.h"
#include "Cp1252.h"
#include "FormularioResposta.h"
#include "LeitoresZIRADoc.h"
#include "Pagina360.h"
#include "Planilha.h"
#include "PlanilhaEscrita.h"
#include "Pontuacao.h"
#include "QuestionarioRespondente.h"
#include "Rtf.h"
#include "TextoWeb.h"
#include "TextosAleatorios.h"

#include <QFile>

using namespace ArquivoModelo;

namespace {

ArquivoModelo::Modelo modeloCom(const QString &texto)
{
    Modelo m;
    m.titulo = texto;
    m.descricao = texto;
    Area a;
    a.nome = texto;
    a.descricao = texto;
    Controle c;
    c.pergunta = texto + QLatin1Char('?');
    c.explicacao = texto;
    c.consequencia = texto;
    c.sugestao = texto;
    c.plano = texto;
    a.controles.append(c);
    m.areas.append(a);
    return m;
}

bool gravar(const QString &caminho, const QByteArray &bytes)
{
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The texts every file is written with.
void textos()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("windows1252"); // the code page has a byte for every character
    QTest::newRow("aspas depois de maiúscula acentuada") << QStringLiteral("AVALIAÇÃO “ATÉ” 2027") << true;
    QTest::newRow("reticências depois de Ê") << QStringLiteral("Ê…") << true;
    QTest::newRow("travessão depois de Ó") << QStringLiteral("Ó—") << true;
    QTest::newRow("travessão curto depois de É, com acentos")
        << QStringLiteral("PROTEÇÃO – É–SÓ “Ú” Õ… ÇÃO") << true;
    // "Ã" before a closing quote, an ellipsis or a dash is also one UTF-8 character
    QTest::newRow("plano com “IRMÃ”") << QStringLiteral("Treinar a equipe (“IRMÃ” do programa)") << true;
    QTest::newRow("“CIDADÃ” sem outros acentos") << QStringLiteral("PROGRAMA “CIDADÃ”") << true;
    QTest::newRow("AMANHÃ… – 2027") << QStringLiteral("PLANO DE AMANHÃ… – 2027") << true;
    QTest::newRow("emoji") << QStringLiteral("Revisão anual 😀") << false;
}

// Where two texts part, as a message: the position and the code points of
// each from there.
QString ondeDifere(const QString &escrito, const QString &lido)
{
    qsizetype i = 0;
    while (i < escrito.size() && i < lido.size() && escrito.at(i) == lido.at(i))
        ++i;
    const auto pontos = [i](const QString &t) {
        QStringList p;
        for (const char32_t c : t.mid(i, 8).toUcs4())
            p << QString::number(c, 16);
        return p.join(u' ');
    };
    return QStringLiteral("na posição %1 de %2, escrito [%3], lido [%4] (de %5)")
        .arg(i)
        .arg(escrito.size())
        .arg(pontos(escrito), pontos(lido))
        .arg(lido.size());
}

// What the document analyser shows of a text read in its right code page.
QString comoNoAnalisador(const QString &texto)
{
    return Rtf::toPlainText(texto.toUtf8());
}

// How many texts each generated round trip draws.
constexpr int kSorteios = 300;

// A field as the model file gives it back: its line breaks as blanks (the
// plan keeps them) and without the blanks that pad its column.
QString comoNoArquivo(QString texto)
{
    texto.replace(QLatin1Char('\n'), QLatin1Char(' '));
    while (texto.endsWith(QLatin1Char(' ')))
        texto.chop(1);
    return texto;
}

// The model file as another program would write it in UTF-8: the same
// columns, counted in characters, the plan's bytes in UTF-8.
QByteArray modeloEmUtf8(const Modelo &m)
{
    const auto col = [](const QString &t, int largura) {
        QString linha = t;
        linha.replace(QLatin1Char('\n'), QLatin1Char(' '));
        const qsizetype n = linha.toUcs4().size();
        return linha + QString(std::max<qsizetype>(0, largura - n), QLatin1Char(' '));
    };
    QStringList l;
    l << QStringLiteral("0|") + col(m.titulo, 100) + u'|' + col(m.descricao, 300) + u'|' +
             QString::number(m.estrategia);
    for (const Area &a : m.areas) {
        l << QStringLiteral("1|") + col(a.nome, 100) + u'|' + col(a.descricao, 0);
        for (const Controle &c : a.controles) {
            l << QStringLiteral("2|") + col(c.pergunta, 300);
            for (const QString *t : {&c.explicacao, &c.consequencia, &c.sugestao})
                l << QStringLiteral("3|") + col(*t, 600);
            l << QStringLiteral("3|%1|%2|%3|%4")
                     .arg(c.escopo, -3)
                     .arg(c.probabilidade, -3)
                     .arg(c.impacto, -3)
                     .arg(c.risco);
            l << QStringLiteral("4|") + QString::fromLatin1(c.plano.toUtf8().toHex().toUpper());
        }
    }
    l << QStringLiteral("* FIM DO ARQUIVO *");
    return (l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

// A model with random texts in every field, two areas of two controls.
Modelo modeloSorteado(TextosAleatorios &g, TextosAleatorios::Alfabeto alfabeto)
{
    Modelo m;
    m.titulo = g.texto(alfabeto, 100);
    m.descricao = g.texto(alfabeto, 300, true);
    for (int i = 0; i < 2; ++i) {
        Area a;
        a.nome = g.texto(alfabeto, 100);
        a.descricao = g.texto(alfabeto, 300);
        for (int k = 0; k < 2; ++k) {
            Controle c;
            c.pergunta = g.texto(alfabeto, 300);
            c.explicacao = g.texto(alfabeto, 600, true);
            c.consequencia = g.texto(alfabeto, 600);
            c.sugestao = g.texto(alfabeto, 600);
            c.escopo = g.numero(0, 999);
            c.probabilidade = g.numero(0, 999);
            c.impacto = g.numero(0, 999);
            c.risco = g.numero(0, 99999);
            c.plano = g.texto(alfabeto, 200, true);
            a.controles.append(c);
        }
        m.areas.append(a);
    }
    return m;
}

// Every field of a model read back against the one written; empty when equal.
QString diferenca(const Modelo &escrito, const Modelo &lido)
{
    const auto campo = [](const char *nome, const QString &a, const QString &b) {
        return a == b ? QString()
                      : QStringLiteral("%1: \"%2\" lido como \"%3\"").arg(QLatin1String(nome), a, b);
    };
    QStringList d{campo("título", comoNoArquivo(escrito.titulo), lido.titulo),
                  campo("descrição", comoNoArquivo(escrito.descricao), lido.descricao)};
    if (lido.areas.size() != escrito.areas.size())
        return QStringLiteral("áreas: %1 lidas").arg(lido.areas.size());
    for (qsizetype i = 0; i < escrito.areas.size(); ++i) {
        const Area &a = escrito.areas.at(i);
        const Area &b = lido.areas.at(i);
        d << campo("área", comoNoArquivo(a.nome), b.nome)
          << campo("descrição da área", comoNoArquivo(a.descricao), b.descricao);
        if (a.controles.size() != b.controles.size())
            return QStringLiteral("controles: %1 lidos").arg(b.controles.size());
        for (qsizetype k = 0; k < a.controles.size(); ++k) {
            const Controle &x = a.controles.at(k);
            const Controle &y = b.controles.at(k);
            d << campo("pergunta", comoNoArquivo(x.pergunta), y.pergunta)
              << campo("explicação", comoNoArquivo(x.explicacao), y.explicacao)
              << campo("consequência", comoNoArquivo(x.consequencia), y.consequencia)
              << campo("sugestão", comoNoArquivo(x.sugestao), y.sugestao) << campo("plano", x.plano, y.plano);
            if (x.escopo != y.escopo || x.probabilidade != y.probabilidade || x.impacto != y.impacto ||
                x.risco != y.risco)
                d << QStringLiteral("números");
        }
    }
    d.removeAll(QString());
    return d.join(QStringLiteral("; "));
}

// The answer file a respondent's page saves (its script's salvarRespostas),
// as the browser writes it: UTF-8 without a mark, lines ended by LF.
QString arquivoDeRespostas(const QString &nome, const QString &email, const QString &setor,
                           const QList<std::pair<QString, QString>> &respostas)
{
    QString t = QStringLiteral("Dados do Respondente:\nNome: ") + nome + QStringLiteral("\nE-mail: ") +
                email + QStringLiteral("\nDepartamento: ") + setor +
                QStringLiteral("\n\nRespostas do Questionário:\n");
    for (qsizetype i = 0; i < respostas.size(); ++i) {
        const QString n = QString::number(i + 1).rightJustified(4, u'0');
        t += QStringLiteral("Pergunta ") + n + QStringLiteral(": ") + respostas.at(i).first + u'\n';
        t += QStringLiteral("Observações Pergunta ") + n + QStringLiteral(": ") + respostas.at(i).second +
             QStringLiteral("\n\n");
    }
    return t;
}

} // namespace

class TestArquivosIdaEVolta : public QObject
{
    Q_OBJECT

    QTemporaryDir m_pasta;

    QString caminho(const QString &nome) const { return m_pasta.filePath(nome); }

private slots:
    void initTestCase() { QVERIFY(m_pasta.isValid()); }

    // Exported, then imported: every field as it was; a character the file
    // cannot carry refuses the export, naming it, rather than writing "?".
    void modelo_data() { textos(); }
    void modelo()
    {
        QFETCH(QString, texto);
        QFETCH(bool, windows1252);
        const Modelo original = modeloCom(texto);
        const auto escrito = Escrever(original);
        if (!windows1252) {
            const Falha *f = std::get_if<Falha>(&escrito);
            QVERIFY(f);
            QVERIFY2(f->motivo.contains(QStringLiteral("😀")), qPrintable(f->motivo));
            return;
        }
        QVERIFY(std::holds_alternative<QByteArray>(escrito));
        const auto lido = Ler(std::get<QByteArray>(escrito));
        if (const Falha *f = std::get_if<Falha>(&lido))
            QFAIL(qPrintable(f->texto()));
        const QList<Modelo> modelos = std::get<QList<Modelo>>(lido);
        QCOMPARE(modelos.size(), 1);
        const Modelo &m = modelos.first();
        QCOMPARE(m.titulo, original.titulo);
        QCOMPARE(m.descricao, original.descricao);
        QCOMPARE(m.areas.size(), 1);
        QCOMPARE(m.areas.first().nome, texto);
        QCOMPARE(m.areas.first().descricao, texto);
        QCOMPARE(m.areas.first().controles.size(), 1);
        const Controle &c = m.areas.first().controles.first();
        QCOMPARE(c.pergunta, texto + QLatin1Char('?'));
        QCOMPARE(c.explicacao, texto);
        QCOMPARE(c.consequencia, texto);
        QCOMPARE(c.sugestao, texto);
        QCOMPARE(c.plano, texto);
    }

    // A model saved as UTF-8 by another program whose only letters beyond
    // ASCII are of other alphabets ("ک" is "Ú©" read as Windows-1252): every
    // field as written, the columns after it in place; and the document
    // analyser shows the same text.
    void modeloEmUtf8DeFora_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::newRow("persa") << QStringLiteral("ک");
        QTest::newRow("pinyin") << QStringLiteral("mǎ duǒ");
        QTest::newRow("cirílico") << QStringLiteral("Ӓ");
        QTest::newRow("Ó e aspas simples em UTF-8") << QStringLiteral("CONTROLE Ӓ");
    }
    void modeloEmUtf8DeFora()
    {
        QFETCH(QString, texto);
        Modelo m = modeloCom(texto);
        m.descricao = QStringLiteral("Descricao"); // no other letter beyond ASCII
        const auto lido = Ler(modeloEmUtf8(m));
        if (const Falha *f = std::get_if<Falha>(&lido))
            QFAIL(qPrintable(f->texto()));
        const QString d = diferenca(m, std::get<QList<Modelo>>(lido).value(0));
        QVERIFY2(d.isEmpty(), qPrintable(d));

        const QString arquivo = caminho(QStringLiteral("de_fora.txt"));
        QVERIFY(gravar(arquivo, texto.toUtf8()));
        QString lidoAnalisador;
        QString erro;
        QVERIFY2(LeitoresZIRADoc::texto(arquivo, &lidoAnalisador, &erro), qPrintable(erro));
        QCOMPARE(lidoAnalisador, texto);
    }

    // A letter typed as its base and a combining accent ("e" + U+0301, as
    // some editors and mail programs write "é") is the code page's one
    // character: exported composed; what stays outside the code page is refused.
    void modeloComAcentoCombinado()
    {
        Modelo m = modeloCom(QStringLiteral("Avaliac\u0327a\u0303o e\u0301tica"));
        const auto escrito = Escrever(m);
        if (const Falha *f = std::get_if<Falha>(&escrito))
            QFAIL(qPrintable(f->texto()));
        const auto lido = Ler(std::get<QByteArray>(escrito));
        QVERIFY(std::holds_alternative<QList<Modelo>>(lido));
        const Modelo &l = std::get<QList<Modelo>>(lido).first();
        QCOMPARE(l.titulo, QStringLiteral("Avaliação ética"));
        QCOMPARE(l.areas.first().controles.first().plano, QStringLiteral("Avaliação ética"));

        m.titulo = QStringLiteral("q\u0301"); // no composed "q́" exists
        const auto recusado = Escrever(m);
        const Falha *f = std::get_if<Falha>(&recusado);
        QVERIFY(f);
        QVERIFY2(f->motivo.contains(QStringLiteral("(U+0301)")), qPrintable(f->motivo));
    }

    // A page that names its code page is read in it by the document
    // analyser, whatever its bytes would suggest on their own.
    void paginaDeclaraCodigo_data()
    {
        QTest::addColumn<QByteArray>("pagina");
        QTest::addColumn<QString>("texto"); // empty when refused
        QTest::newRow("UTF-8 declarado, só um par ambíguo")
            << QByteArray("<html><head><meta charset=\"utf-8\"></head><body>\xd3\x97</body></html>")
            << QStringLiteral("ӗ");
        QTest::newRow("Windows-1252 declarado que também é UTF-8")
            << QByteArray("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                          "charset=windows-1252\"></head><body>PROGRAMA CIDAD\xc3\x94</body></html>")
            << QStringLiteral("PROGRAMA CIDADÃ”");
        QTest::newRow("UTF-8 declarado em Windows-1252: recusado")
            << QByteArray("<html><head><meta charset=utf-8></head>\n<body>a\xe7\xe3o</body></html>")
            << QString();
    }
    void paginaDeclaraCodigo()
    {
        QFETCH(QByteArray, pagina);
        QFETCH(QString, texto);
        const QString arquivo = caminho(QStringLiteral("declarada.html"));
        QVERIFY(gravar(arquivo, pagina));
        QString lida;
        QString erro;
        const bool ok = LeitoresZIRADoc::html(arquivo, &lida, &erro);
        if (texto.isEmpty()) {
            QVERIFY(!ok);
            QVERIFY2(erro.startsWith(QStringLiteral("linha 2: ")), qPrintable(erro));
            return;
        }
        QVERIFY2(ok, qPrintable(erro));
        QCOMPARE(lida, texto);
    }

    // Saved by the text tools as rich text, opened again by them and by the
    // document analyser.
    void textoRico_data() { textos(); }
    void textoRico()
    {
        QFETCH(QString, texto);
        QTextDocument original;
        original.setPlainText(texto + QStringLiteral("\nsegunda linha: ") + texto);
        const QString arquivo = caminho(QStringLiteral("texto.rtf"));
        QVERIFY(gravar(arquivo, Rtf::fromDocument(&original)));

        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QTextDocument reaberto;
        Rtf::setContent(&reaberto, f.readAll());
        QCOMPARE(reaberto.toPlainText(), original.toPlainText());

        QString lido;
        QString erro;
        QVERIFY2(LeitoresZIRADoc::texto(arquivo, &lido, &erro), qPrintable(erro));
        QCOMPARE(lido.trimmed(), original.toPlainText());
    }

    // A grid export's workbook, opened by the document analyser.
    void planilha_data() { textos(); }
    void planilha()
    {
        QFETCH(QString, texto);
        PlanilhaEscrita p;
        p.escreverLinha(1, {texto, QStringLiteral("B")});
        const QString arquivo = caminho(QStringLiteral("grade.xlsx"));
        QString erro;
        QVERIFY2(p.salvar(arquivo, &erro), qPrintable(erro));
        QString lido;
        QVERIFY2(LeitoresZIRADoc::planilha(arquivo, &lido, &erro), qPrintable(erro));
        QCOMPARE(lido, texto + QStringLiteral("\t\nB\t"));
    }

    // The answer form of a request: the mail that carries it names the code
    // page it was written in (read by the rule of every imported text), and
    // the document analyser opens the page with every text where it was put.
    void formularioResposta_data() { textos(); }
    void formularioResposta()
    {
        QFETCH(QString, texto);
        DadosFormulario d;
        d.controlador = texto;
        d.responsavel = texto;
        d.protocolo = QStringLiteral("2027-0001");
        d.nome = texto;
        d.direito = texto;
        d.categoria = texto;
        d.observacoes = texto;
        d.pedido = QDate(2027, 1, 5);
        const QByteArray bytes = EscreverFormularioResposta(d);
        const Cp1252::ImportedText lido = Cp1252::decodeImported(bytes);
        QVERIFY2(lido.ok(), qPrintable(lido.message()));
        QCOMPARE(lido.charset, QByteArray("windows-1252"));
        QCOMPARE(lido.text, Cp1252::decode(bytes));
        QVERIFY(lido.text.contains(QStringLiteral("var solicitacao = '") + TextoWeb::js(texto) +
                                   QStringLiteral("';")));

        const QString arquivo = caminho(QStringLiteral("formulario.html"));
        QVERIFY(gravar(arquivo, bytes));
        QString pagina;
        QString erro;
        QVERIFY2(LeitoresZIRADoc::html(arquivo, &pagina, &erro), qPrintable(erro));
        QVERIFY2(pagina.contains(TextoWeb::html(texto)), qPrintable(pagina.left(400)));
    }

    // The 360-degree view's page, opened by the document analyser: the
    // organisation's name in its footer as it was put there.
    void pagina360_data() { textos(); }
    void pagina360()
    {
        QFETCH(QString, texto);
        Pagina360 p;
        p.diagrama = Diagrama360::Rastreabilidade;
        p.item = texto;
        p.licenciado = texto;
        p.linhas = {{texto, QStringLiteral("Atividade")}};
        const QByteArray bytes = EscreverPagina360(p);
        const Cp1252::ImportedText lido = Cp1252::decodeImported(bytes);
        QVERIFY2(lido.ok(), qPrintable(lido.message()));
        QCOMPARE(lido.text, Cp1252::decode(bytes));
        const QString arquivo = caminho(QStringLiteral("pagina360.html"));
        QVERIFY(gravar(arquivo, bytes));
        QString pagina;
        QString erro;
        QVERIFY2(LeitoresZIRADoc::html(arquivo, &pagina, &erro), qPrintable(erro));
        QVERIFY2(pagina.contains(TextoWeb::html(texto)), qPrintable(pagina.right(400)));
    }

    // The model file: Windows-1252 models exported and imported whole; the
    // same files re-written as UTF-8 by another program, with texts from
    // every alphabet, read as written or refused, never read as other text.
    void modeloSorteado()
    {
        TextosAleatorios g;
        for (int i = 0; i < kSorteios; ++i) {
            const Modelo m = ::modeloSorteado(g, TextosAleatorios::Windows1252);
            const auto escrito = Escrever(m);
            if (const Falha *f = std::get_if<Falha>(&escrito))
                QFAIL(qPrintable(QStringLiteral("sorteio %1: %2").arg(i).arg(f->texto())));
            const auto lido = Ler(std::get<QByteArray>(escrito));
            if (const Falha *f = std::get_if<Falha>(&lido))
                QFAIL(qPrintable(QStringLiteral("sorteio %1: %2").arg(i).arg(f->texto())));
            const QString d = diferenca(m, std::get<QList<Modelo>>(lido).value(0));
            QVERIFY2(d.isEmpty(), qPrintable(QStringLiteral("sorteio %1: %2").arg(i).arg(d)));
        }
        for (const auto alfabeto : {TextosAleatorios::Windows1252, TextosAleatorios::Unicode}) {
            int lidos = 0;
            for (int i = 0; i < kSorteios; ++i) {
                const Modelo m = ::modeloSorteado(g, alfabeto);
                const auto lido = Ler(modeloEmUtf8(m));
                if (std::holds_alternative<Falha>(lido))
                    continue;
                const QString d = diferenca(m, std::get<QList<Modelo>>(lido).value(0));
                QVERIFY2(d.isEmpty(), qPrintable(QStringLiteral("UTF-8, sorteio %1: %2").arg(i).arg(d)));
                ++lidos;
            }
            QCOMPARE(lidos, kSorteios); // the columns decide: none is refused
        }
    }

    // The answer file of a respondent's page: the browser writes UTF-8; an
    // editor may save it again in Windows-1252. Observations from every
    // alphabet, with line breaks, read as written (or, re-saved, refused).
    void respostasSorteadas()
    {
        TextosAleatorios g;
        const QString email = QStringLiteral("respondente@example.com");
        for (const bool reGravado : {false, true}) {
            const auto alfabeto = reGravado ? TextosAleatorios::Windows1252 : TextosAleatorios::Unicode;
            int lidos = 0;
            for (int i = 0; i < kSorteios; ++i) {
                QList<std::pair<QString, QString>> respostas;
                for (int k = 0; k < 3; ++k)
                    respostas.append(
                        {Pontuacao::palavraQuestionario(g.numero(1, 6)), g.texto(alfabeto, 300, true)});
                const QString texto =
                    arquivoDeRespostas(g.texto(alfabeto, 60), email, g.texto(alfabeto, 60), respostas);
                const QByteArray bytes = reGravado ? Cp1252::encode(texto) : texto.toUtf8();
                const LeituraQuestionario r = LerArquivoQuestionario(bytes, email, 3);
                if (!r.ok() && reGravado)
                    continue;
                QVERIFY2(r.ok(), qPrintable(QStringLiteral("sorteio %1: %2").arg(i).arg(r.mensagem())));
                QCOMPARE(r.respostas.size(), 3);
                for (int k = 0; k < 3; ++k) {
                    // its lines joined by CR LF, cut to its column, without the breaks that close it
                    QString obs = respostas.at(k).second;
                    obs.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
                    while (obs.endsWith(QLatin1Char('\n')) || obs.endsWith(QLatin1Char('\r')))
                        obs.chop(1);
                    obs = Caracteres::cortar(obs, TAMANHO_OBSERVACAO);
                    while (obs.endsWith(QLatin1Char('\n')) || obs.endsWith(QLatin1Char('\r')))
                        obs.chop(1);
                    QVERIFY2(r.respostas.at(k).observacao == obs,
                             qPrintable(QStringLiteral("sorteio %1, resposta %2: %3")
                                            .arg(i)
                                            .arg(k)
                                            .arg(ondeDifere(obs, r.respostas.at(k).observacao))));
                    QCOMPARE(r.respostas.at(k).nivel, *Pontuacao::nivelDaPalavra(respostas.at(k).first));
                }
                ++lidos;
            }
            if (!reGravado)
                QCOMPARE(lidos, kSorteios);
        }
    }

    // Rich text: saved by the text tools, opened again by them and by the
    // document analyser; then the same texts as a plain file saved from
    // outside in UTF-8 or in Windows-1252, opened by the analyser.
    void textoRicoSorteado()
    {
        TextosAleatorios g;
        const QString arquivo = caminho(QStringLiteral("sorteado.rtf"));
        for (int i = 0; i < kSorteios; ++i) {
            const QString texto = g.texto(TextosAleatorios::Unicode, 120, true);
            QTextDocument original;
            original.setPlainText(texto);
            const QByteArray rtf = Rtf::fromDocument(&original);
            QTextDocument reaberto;
            Rtf::setContent(&reaberto, rtf);
            QVERIFY2(reaberto.toPlainText() == original.toPlainText(),
                     qPrintable(QStringLiteral("sorteio %1: \"%2\" lido como \"%3\"")
                                    .arg(i)
                                    .arg(original.toPlainText(), reaberto.toPlainText())));
            QVERIFY(gravar(arquivo, rtf));
            QString lido;
            QString erro;
            QVERIFY2(LeitoresZIRADoc::texto(arquivo, &lido, &erro), qPrintable(erro));
            QCOMPARE(lido, original.toPlainText());
        }
        const QString txt = caminho(QStringLiteral("sorteado.txt"));
        for (const auto alfabeto : {TextosAleatorios::Unicode, TextosAleatorios::Windows1252}) {
            int lidos = 0;
            int ambiguos = 0;
            for (int i = 0; i < kSorteios; ++i) {
                const QString texto = g.texto(alfabeto, 120, true);
                const QByteArray bytes =
                    alfabeto == TextosAleatorios::Unicode ? texto.toUtf8() : Cp1252::encode(texto);
                // Windows-1252 whose bytes beyond ASCII all pair into UTF-8
                // ("Þª" is "ު") reads either way: with nothing else to go by,
                // the rule decides, as measured against a detector
                if (alfabeto == TextosAleatorios::Windows1252 && Cp1252::readingsOf(bytes).size() > 1) {
                    ++ambiguos;
                    continue;
                }
                QVERIFY(gravar(txt, bytes));
                QString lido;
                QString erro;
                if (!LeitoresZIRADoc::texto(txt, &lido, &erro))
                    continue;
                QTextDocument esperado;
                esperado.setPlainText(texto);
                QVERIFY2(lido == esperado.toPlainText(),
                         qPrintable(
                             QStringLiteral("sorteio %1: \"%2\" lido como \"%3\"").arg(i).arg(texto, lido)));
                ++lidos;
            }
            qInfo("texto simples %s: %d de %d lidos, %d que também são UTF-8 lidos pela regra, os outros "
                  "recusados",
                  alfabeto == TextosAleatorios::Unicode ? "UTF-8" : "Windows-1252", lidos, kSorteios,
                  ambiguos);
        }
    }

    // A grid export's workbook, every cell a random text, read back cell by cell.
    void planilhaSorteada()
    {
        TextosAleatorios g;
        const QString arquivo = caminho(QStringLiteral("sorteada.xlsx"));
        PlanilhaEscrita p;
        QList<QStringList> linhas;
        for (int i = 0; i < kSorteios; ++i) {
            QStringList linha;
            for (int k = 0; k < 3; ++k)
                linha << g.texto(TextosAleatorios::Unicode, 80, true);
            p.escreverLinha(i + 1, linha);
            linhas << linha;
        }
        QString erro;
        QVERIFY2(p.salvar(arquivo, &erro), qPrintable(erro));
        Planilha lida;
        QVERIFY2(lida.abrir(arquivo, &erro), qPrintable(erro));
        for (int i = 0; i < kSorteios; ++i)
            for (int k = 0; k < 3; ++k)
                QVERIFY2(lida.celula(1, i + 1, QString(QChar(u'A' + k))) == linhas.at(i).at(k),
                         qPrintable(
                             QStringLiteral("linha %1: \"%2\" lido como \"%3\"")
                                 .arg(i + 1)
                                 .arg(linhas.at(i).at(k), lida.celula(1, i + 1, QString(QChar(u'A' + k))))));
    }

    // The request answer form and the 360 page: Windows-1252 pages whose
    // texts come from every alphabet (what the code page lacks as a
    // reference); read in the code page they were written in, every text
    // where it was put.
    void paginasSorteadas()
    {
        TextosAleatorios g;
        const QString arquivo = caminho(QStringLiteral("sorteada.html"));
        int ambiguas = 0;
        for (int i = 0; i < kSorteios; ++i) {
            const auto t = [&] { return g.texto(TextosAleatorios::Unicode, 60, true); };
            DadosFormulario d;
            d.controlador = t();
            d.responsavel = t();
            d.protocolo = t();
            d.nome = t();
            d.sobrenome = t();
            d.email = t();
            d.categoria = t();
            d.direito = t();
            d.observacoes = t();
            d.pedido = QDate(2027, 1, 5);
            Pagina360 p;
            p.diagrama = Diagrama360::Rastreabilidade;
            p.item = t();
            p.licenciado = t();
            p.linhas = {{t(), t()}};
            DadosQuestionario q;
            q.agente = t();
            q.titulo = t();
            q.nome = t();
            q.email = t();
            q.setor = t();
            q.itens = {{t(), t(), t()}};
            const QByteArray questionario = EscreverPaginaQuestionario(q); // UTF-8 with its mark
            QVERIFY(gravar(arquivo, questionario));
            QString lidaQuestionario;
            QString erroQuestionario;
            QVERIFY2(LeitoresZIRADoc::html(arquivo, &lidaQuestionario, &erroQuestionario),
                     qPrintable(erroQuestionario));
            QCOMPARE(lidaQuestionario,
                     LeitoresZIRADoc::semMarcacao(comoNoAnalisador(QString::fromUtf8(questionario.mid(3)))));

            const QByteArray paginas[] = {EscreverFormularioResposta(d), EscreverPagina360(p)};
            for (const QByteArray &bytes : paginas) {
                // A 360 page whose every byte beyond ASCII comes from data
                // that pairs into UTF-8 reads either way; with no charset on
                // the page, the rule decides, and may take it for UTF-8 (the
                // answer form's own words always settle it)
                if (const QList<Cp1252::ImportedText> r = Cp1252::readingsOf(bytes);
                    r.size() > 1 && r.constFirst().charset != "windows-1252") {
                    QVERIFY(&bytes != &paginas[0]);
                    ++ambiguas;
                    continue;
                }
                const Cp1252::ImportedText lido = Cp1252::decodeImported(bytes);
                QVERIFY2(lido.ok(), qPrintable(QStringLiteral("sorteio %1: %2").arg(i).arg(lido.message())));
                // (a page of ASCII alone reads alike in both)
                QVERIFY2(lido.text == Cp1252::decode(bytes),
                         qPrintable(QStringLiteral("sorteio %1, página %2: lida em %3")
                                        .arg(i)
                                        .arg(&bytes - paginas)
                                        .arg(QString::fromLatin1(lido.charset))));
                QVERIFY(gravar(arquivo, bytes));
                QString pagina;
                QString erro;
                QVERIFY2(LeitoresZIRADoc::html(arquivo, &pagina, &erro), qPrintable(erro));
                QCOMPARE(pagina, LeitoresZIRADoc::semMarcacao(comoNoAnalisador(Cp1252::decode(bytes))));
            }
        }
        qInfo("páginas 360 que também são UTF-8 e a regra leu como UTF-8: %d de %d", ambiguas, kSorteios);
    }
};

QTEST_MAIN(TestArquivosIdaEVolta)
#include "tst_arquivosidaevolta.moc"
