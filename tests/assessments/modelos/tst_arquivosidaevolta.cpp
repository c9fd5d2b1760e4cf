// Every file the program writes in a form it also reads, read back by the
// program's own reader: the model exchange file, the rich text the text tools
// save (opened again by them and by the document analyser), the workbook of a
// grid export (opened by the analyser), the answer form of a request (its
// code page named on the mail that carries it, its page opened by the
// analyser) and the 360-degree view's page (opened by the analyser). The texts are those whose Windows-1252
// bytes also form UTF-8 characters ("É”" is the UTF-8 of "ɔ"), and one the code page lacks.

#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include "ArquivoModelo.h"
#include "Cp1252.h"
#include "FormularioResposta.h"
#include "LeitoresZIRADoc.h"
#include "Pagina360.h"
#include "PlanilhaEscrita.h"
#include "Rtf.h"
#include "TextoWeb.h"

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
    QTest::newRow("emoji") << QStringLiteral("Revisão anual 😀") << false;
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
};

QTEST_MAIN(TestArquivosIdaEVolta)
#include "tst_arquivosidaevolta.moc"
