// The model exchange file on its own: the bytes written for a model, built by
// hand from the file's position table, and what the reader makes of good and
// broken files (the broken ones in data/).

#include <QFile>
#include <QTest>

#include "ArquivoModelo.h"
#include "Cp1252.h"

using namespace ArquivoModelo;

// Registers the record enum as a metatype so that the data-driven tests can use it as a column
// type in QTest::addColumn and read it back with QFETCH.
Q_DECLARE_METATYPE(ArquivoModelo::Falha::Registro)

namespace {

// Pads a field with blanks on the right up to its column width. The field must be no longer than
// the width. For example, "Multa" has 5 bytes, so a width of 600 appends 595 spaces.
QByteArray preenchido(const QByteArray &bytes, int largura)
{
    return bytes + QByteArray(largura - bytes.size(), ' ');
}

QByteArray dados(const QString &nome)
{
    // Fixtures are read from the directory named by the environment variable. A missing or
    // unreadable file stops the whole run through qFatal, rather than failing a single row.
    QFile f(qEnvironmentVariable("PRIVANTO_TEST_DATA") + QLatin1Char('/') + nome);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("fixture %s missing", qPrintable(nome));
    return f.readAll();
}

// The base model for most tests: one area holding two controls. The first control fills every
// field. The second has only a question, so its numbers stay zero and its plan stays empty.
Modelo modeloExemplo()
{
    Modelo m;
    m.titulo = QStringLiteral("Avaliação LGPD");
    m.descricao = QStringLiteral("Descrição do modelo");
    // The strategy is written into the header line, but the reader gives back 0 for it.
    m.estrategia = 1;
    Area a;
    a.nome = QStringLiteral("Governança");
    a.descricao = QStringLiteral("Área de governança");
    Controle c;
    c.pergunta = QStringLiteral("Existe um encarregado?");
    c.explicacao = QStringLiteral("Explicação");
    c.consequencia = QStringLiteral("Multa");
    c.sugestao = QStringLiteral("Nomear");
    c.escopo = 12;
    c.probabilidade = 2;
    c.impacto = 3;
    c.risco = 6;
    c.plano = QStringLiteral("abc");
    a.controles.append(c);
    Controle vazio; // every number empty, no plan
    vazio.pergunta = QStringLiteral("Há política?");
    a.controles.append(vazio);
    m.areas.append(a);
    return m;
}

// Aborts the run on any refusal, so it is only for models that are expected to export. Tests that
// expect a Falha call Escrever directly.
QByteArray escrito(const Modelo &m)
{
    const auto r = Escrever(m);
    if (const Falha *f = std::get_if<Falha>(&r))
        qFatal("refused: %s", qPrintable(f->texto()));
    return std::get<QByteArray>(r);
}

// Like escrito: a refusal aborts the run. Tests that expect a refused file call Ler directly.
QList<Modelo> lido(const QByteArray &arquivo)
{
    const auto r = Ler(arquivo);
    if (const Falha *f = std::get_if<Falha>(&r))
        qFatal("refused: %s", qPrintable(f->texto()));
    return std::get<QList<Modelo>>(r);
}

} // namespace

class TestArquivoModelo : public QObject
{
    Q_OBJECT

private slots:
    void escreveAsPosicoesDaTabela()
    {
        // The rules spelled out below: the title is padded to 100 and the description to 300, both
        // on record 0. The area name is padded to 100, and the area description is left unpadded.
        // The question is padded to 300, and each of the three texts to 600. Scope, probability
        // and impact are left-aligned in 3 columns, with the risk last and unpadded. The plan is
        // the upper-case hex of its bytes, with "abc" giving 616263. Every line ends in CR LF.
        const QByteArray esperado = "0|" + preenchido("Avalia\xE7\xE3o LGPD", 100) + "|" +
                                    preenchido("Descri\xE7\xE3o do modelo", 300) +
                                    "|1\r\n"
                                    "1|" +
                                    preenchido("Governan\xE7"
                                               "a",
                                               100) +
                                    "|\xC1rea de governan\xE7"
                                    "a\r\n"
                                    "2|" +
                                    preenchido("Existe um encarregado?", 300) + "\r\n3|" +
                                    preenchido("Explica\xE7\xE3o", 600) + "\r\n3|" +
                                    preenchido("Multa", 600) + "\r\n3|" + preenchido("Nomear", 600) +
                                    "\r\n"
                                    "3|12 |2  |3  |6\r\n"
                                    "4|616263\r\n"
                                    "2|" +
                                    preenchido("H\xE1 pol\xEDtica?", 300) + "\r\n3|" + QByteArray(600, ' ') +
                                    "\r\n3|" + QByteArray(600, ' ') + "\r\n3|" + QByteArray(600, ' ') +
                                    "\r\n"
                                    "3|0  |0  |0  |0\r\n"
                                    "4|\r\n"
                                    "* FIM DO ARQUIVO *\r\n";
        const QByteArray bytes = escrito(modeloExemplo());
        QCOMPARE(bytes, esperado);
        // The separators where the table puts them (positions from 1).
        QCOMPARE(bytes.at(103 - 1), '|');
        QCOMPARE(bytes.at(404 - 1), '|');
    }

    void leDeVoltaOQueEscreveu()
    {
        const Modelo m = modeloExemplo();
        const QList<Modelo> lidos = lido(escrito(m));
        QCOMPARE(lidos.size(), 1);
        const Modelo &l = lidos.first();
        QCOMPARE(l.titulo, m.titulo);
        QCOMPARE(l.descricao, m.descricao);
        // Written as 1 by modeloExemplo, yet the reader leaves the default 0.
        QCOMPARE(l.estrategia, 0); // the strategy is not read
        QCOMPARE(l.areas.size(), 1);
        QCOMPARE(l.areas[0].nome, m.areas[0].nome);
        QCOMPARE(l.areas[0].descricao, m.areas[0].descricao);
        QCOMPARE(l.areas[0].controles.size(), 2);
        const Controle &c = l.areas[0].controles[0];
        QCOMPARE(c.pergunta, QStringLiteral("Existe um encarregado?"));
        QCOMPARE(c.explicacao, QStringLiteral("Explicação"));
        QCOMPARE(c.consequencia, QStringLiteral("Multa"));
        QCOMPARE(c.sugestao, QStringLiteral("Nomear"));
        QCOMPARE((QList<int>{c.escopo, c.probabilidade, c.impacto, c.risco}), (QList<int>{12, 2, 3, 6}));
        QCOMPARE(c.plano, QStringLiteral("abc"));
        // The second control's empty "4|" line must read back as an empty plan, not a failure.
        QVERIFY(l.areas[0].controles[1].plano.isEmpty());
    }

    void textosLongosEQuebrasDeLinha()
    {
        Modelo m = modeloExemplo();
        // Mixes a CR LF pair with a bare LF. The expected result shows that each break becomes a
        // single blank.
        m.descricao = QStringLiteral("Primeira linha\r\nsegunda linha\nterceira");
        Controle &c = m.areas[0].controles[0];
        // 580 characters fit inside the 600 column. The read-back length shows that the padding
        // blanks are trimmed without cutting the text itself.
        c.explicacao = QString(580, QLatin1Char('x'));
        // The plan travels as hex of its bytes, so its CR LF survives where the other texts lose
        // their breaks.
        c.plano = QStringLiteral("Passo 1\r\nPasso 2: ação"); // the plan keeps its lines
        const Modelo l = lido(escrito(m)).first();
        QCOMPARE(l.descricao, QStringLiteral("Primeira linha segunda linha terceira"));
        QCOMPARE(l.areas[0].controles[0].explicacao.size(), 580);
        QCOMPARE(l.areas[0].controles[0].plano, c.plano);
    }

    void variosModelosLinhasDesconhecidasESemFim()
    {
        Modelo outro = modeloExemplo();
        outro.titulo = QStringLiteral("Segundo");
        QByteArray a = escrito(modeloExemplo());
        // Removes the end marker and its CR LF, so the second model's "0|" line follows with
        // nothing in between.
        a.chop(FimDoArquivo.size() + 2);
        QByteArray b = escrito(outro);
        b.chop(FimDoArquivo.size() + 2); // no end line at all
        // An unknown "9|" record sits between the models and is skipped. A new "0|" starts a
        // second model, and a file without the end line is still read whole.
        const QList<Modelo> lidos = lido(a + "9|linha de outra versao\r\n" + b);
        QCOMPARE(lidos.size(), 2);
        QCOMPARE(lidos[1].titulo, QStringLiteral("Segundo"));
        QCOMPARE(lidos[0].areas[0].controles.size(), 2);
        QCOMPARE(lidos[1].areas[0].controles.size(), 2);
    }

    void exportacaoRecusaNumeroQueNaoCabe_data()
    {
        QTest::addColumn<int>("escopo");
        QTest::addColumn<int>("probabilidade");
        QTest::addColumn<QString>("motivo");
        // 1000 needs four digits, but the scope column holds three.
        QTest::newRow("artigo 1000") << 1000 << 2 << QStringLiteral("a chave do artigo (1000)");
        // The scope of 999 still fits, so the refusal here comes from the probability alone.
        QTest::newRow("probabilidade 1234") << 999 << 1234 << QStringLiteral("a probabilidade (1234)");
    }
    void exportacaoRecusaNumeroQueNaoCabe()
    {
        QFETCH(int, escopo);
        QFETCH(int, probabilidade);
        QFETCH(QString, motivo);
        Modelo m = modeloExemplo();
        m.areas[0].controles[0].escopo = escopo;
        m.areas[0].controles[0].probabilidade = probabilidade;
        const auto r = Escrever(m);
        const Falha *f = std::get_if<Falha>(&r);
        QVERIFY(f);
        QCOMPARE(f->registro, Falha::DoControle);
        // The refusal names the control by its question in quotes.
        QVERIFY2(f->texto().contains(QStringLiteral("\"Existe um encarregado?\"")), qPrintable(f->texto()));
        QVERIFY2(f->texto().contains(motivo), qPrintable(f->texto()));
    }

    // A character Windows-1252 has no byte for would come out as "?": the
    // model is refused naming the record, the field and the first such
    // character, in every text of the file; characters of the page pass.
    void exportacaoRecusaCaractereForaDoArquivo_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<ArquivoModelo::Falha::Registro>("registro");
        QTest::addColumn<QString>("motivo");
        const QString modelo = QStringLiteral("modelo \"Avaliação LGPD\": ");
        const QString controle = QStringLiteral("controle \"Existe um encarregado?\": ");
        // When the title itself carries the bad character, the model is named by that new title.
        // The other rows keep the prefix with the untouched title.
        QTest::newRow("título ≥") << "titulo"
                                  << "Nota ≥ 3" << Falha::DoModelo
                                  << "modelo \"Nota ≥ 3\": o título tem o caractere \"≥\" (U+2265)";
        QTest::newRow("descrição do modelo ✓")
            << "descricao"
            << "Feito ✓" << Falha::DoModelo << modelo + "a descrição tem o caractere \"✓\" (U+2713)";
        QTest::newRow("nome da área →")
            << "area"
            << "A → B" << Falha::DaArea << "área de atenção \"A → B\": o nome tem o caractere \"→\" (U+2192)";
        // Two characters outside the code page are present, and only the first one, Ω, is
        // reported.
        QTest::newRow("explicação, o primeiro de dois")
            << "explicacao"
            << "Ω → ≥" << Falha::DoControle << controle + "a explicação tem o caractere \"Ω\" (U+03A9)";
        QTest::newRow("sugestão com emoji")
            << "sugestao"
            << "Fazer já 😀" << Falha::DoControle << controle + "a sugestão tem o caractere \"😀\" (U+1F600)";
        QTest::newRow("plano →") << "plano"
                                 << "1. Mapear → 2. Tratar" << Falha::DoControle
                                 << controle + "o plano tem o caractere \"→\" (U+2192)";
        // These characters exist in Windows-1252, so an empty reason marks a row that must export.
        // The record value is not checked on this path.
        QTest::newRow("€ e aspas curvas passam") << "plano"
                                                 << "Custo € 10 “ok” — fim" << Falha::DoModelo << "";
    }
    void exportacaoRecusaCaractereForaDoArquivo()
    {
        QFETCH(QString, campo);
        QFETCH(QString, texto);
        QFETCH(ArquivoModelo::Falha::Registro, registro);
        QFETCH(QString, motivo);
        Modelo m = modeloExemplo();
        Controle &c = m.areas[0].controles[0];
        // Picks the field that the row's text replaces. Any name not listed falls through to the
        // plan.
        QString *alvo = campo == QLatin1String("titulo")       ? &m.titulo
                        : campo == QLatin1String("descricao")  ? &m.descricao
                        : campo == QLatin1String("area")       ? &m.areas[0].nome
                        : campo == QLatin1String("explicacao") ? &c.explicacao
                        : campo == QLatin1String("sugestao")   ? &c.sugestao
                                                               : &c.plano;
        *alvo = texto;
        const auto r = Escrever(m);
        const Falha *f = std::get_if<Falha>(&r);
        if (motivo.isEmpty()) {
            QVERIFY2(!f, f ? qPrintable(f->texto()) : "");
            // On an accepted export, the plan must also come back equal to the text that was put
            // in.
            QCOMPARE(lido(std::get<QByteArray>(r)).first().areas[0].controles[0].plano, texto);
            return;
        }
        QVERIFY(f);
        QCOMPARE(f->registro, registro);
        QVERIFY2(f->texto().startsWith(motivo), qPrintable(f->texto()));
    }

    void arquivosRecusados_data()
    {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<ArquivoModelo::Falha::Registro>("registro");
        QTest::addColumn<int>("linha");
        QTest::newRow("controle truncado por um 1|") << "controle_truncado.wmq" << Falha::DoControle << 6;
        QTest::newRow("letra na probabilidade") << "probabilidade_letra.wmq" << Falha::DoControle << 7;
        QTest::newRow("risco de 12 dígitos") << "risco_12_digitos.wmq" << Falha::DoControle << 7;
        QTest::newRow("plano ímpar") << "plano_impar.wmq" << Falha::DoControle << 8;
        QTest::newRow("plano não hexadecimal") << "plano_nao_hex.wmq" << Falha::DoControle << 8;
        QTest::newRow("plano maior que a coluna") << "plano_grande.wmq" << Falha::DoControle << 8;
        QTest::newRow("1| antes do 0|") << "area_antes_do_modelo.wmq" << Falha::DoModelo << 1;
        QTest::newRow("arquivo vazio") << "vazio.wmq" << Falha::DoModelo << 1;
        QTest::newRow("texto que não é modelo") << "texto_qualquer.wmq" << Falha::DoModelo << 1;
        QTest::newRow("descrição de área longa") << "area_descricao_longa.wmq" << Falha::DaArea << 2;
        QTest::newRow("byte que o Windows-1252 não define") << "byte_indefinido.wmq" << Falha::DoModelo << 5;
        // UTF-8 whose "ê" of line 5 lost a byte: refused at that line, not at
        // the "Á" of line 2 (C3 81, a byte Windows-1252 leaves undefined)...
        QTest::newRow("UTF-8 com uma letra partida") << "utf8_letra_partida.wmq" << Falha::DoModelo << 5;
        // ...nor read whole as Windows-1252 when no such byte is there
        QTest::newRow("UTF-8 com uma letra partida, nada indefinido no Windows-1252")
            << "utf8_letra_partida_sem_indefinido.wmq" << Falha::DoModelo << 5;
    }
    void arquivosRecusados()
    {
        QFETCH(QString, arquivo);
        QFETCH(ArquivoModelo::Falha::Registro, registro);
        QFETCH(int, linha);
        const auto r = Ler(dados(arquivo));
        const Falha *f = std::get_if<Falha>(&r);
        // On an unexpected success, the message shows the first model's title. value(0) returns an
        // empty model if nothing was read.
        QVERIFY2(f, f ? "" : qPrintable(std::get<QList<Modelo>>(r).value(0).titulo));
        QCOMPARE(f->registro, registro);
        QCOMPARE(f->linha, linha);
        // Each refusal text starts with the line where the reader stopped.
        QVERIFY(f->texto().startsWith(QStringLiteral("linha %1: ").arg(linha)));
    }

    void controleSemAreaDoSeuModelo()
    {
        // A model with an area, then a second model whose control comes first.
        QByteArray a = escrito(modeloExemplo());
        // The first model loses its end line, which leaves 14 lines: "0|", then "1|", then two
        // groups of question, three texts, numbers and plan.
        a.chop(FimDoArquivo.size() + 2);
        const QByteArray b = escrito(modeloExemplo());
        const int area = b.indexOf("\r\n1|");
        const int controle = b.indexOf("\r\n2|");
        // Cuts from the CR LF before "1|" up to the CR LF before "2|". This removes the area line
        // and keeps a single line break.
        const QByteArray semArea = b.left(area) + b.mid(controle);
        const auto r = Ler(a + semArea);
        const Falha *f = std::get_if<Falha>(&r);
        QVERIFY(f);
        QCOMPARE(f->registro, Falha::DaArea);
        QCOMPARE(f->linha, 16);
    }

    // An editor's re-save as UTF-8 converts the text lines and keeps the
    // plan's hexadecimal as it was written, in Windows-1252: a plan whose
    // bytes are no UTF-8 reads as written.
    void planoDeArquivoRegravadoEmUtf8()
    {
        Modelo m = modeloExemplo();
        m.titulo = QStringLiteral("Gestão");
        for (const QString &plano :
             {QStringLiteral("Passo 2: ação"), QStringLiteral("Treinar a “IRMÃ” – já")}) {
            m.areas[0].controles[0].plano = plano;
            // Decoding the Windows-1252 export and re-encoding it as UTF-8 converts the title. The
            // plan's hex digits are ASCII, so they stay the Windows-1252 bytes they encoded.
            const QList<Modelo> l = lido(Cp1252::decode(escrito(m)).toUtf8());
            QCOMPARE(l.first().titulo, m.titulo);
            // The second plan holds pairs that the other test file notes could also read as UTF-8
            // characters. The whole plan must still come back as written.
            QCOMPARE(l.first().areas[0].controles[0].plano, plano);
        }
    }

    // One model saved in Windows-1252 and re-saved as UTF-8 with and without
    // the byte-order mark: the same texts in their columns. Quotes, "|" and
    // ";" in a title are text like any other.
    void arquivosAceitos_data()
    {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("UTF-8") << "utf8.wmq" << QStringLiteral("Gestão de dados");
        QTest::newRow("UTF-8 com BOM") << "utf8_bom.wmq" << QStringLiteral("Modelo de teste");
        // A UTF-16 file with its byte-order mark is accepted as well, giving the same texts as the
        // UTF-8 copies.
        QTest::newRow("UTF-16 com BOM") << "utf16.wmq" << QStringLiteral("Gestão de dados");
        QTest::newRow("Windows-1252")
            << "titulo_com_aspas.wmq" << QStringLiteral("Modelo \"A\" | B; C'); DROP TABLE x; --");
    }
    void arquivosAceitos()
    {
        QFETCH(QString, arquivo);
        QFETCH(QString, titulo);
        const QList<Modelo> m = lido(dados(arquivo));
        QCOMPARE(m.size(), 1);
        QCOMPARE(m[0].titulo, titulo);
        QCOMPARE(m[0].descricao, QStringLiteral("Descrição"));
        QCOMPARE(m[0].areas.size(), 1);
        QCOMPARE(m[0].areas[0].nome, QStringLiteral("Governança"));
        QCOMPARE(m[0].areas[0].descricao, QStringLiteral("Área de governança"));
        QCOMPARE(m[0].areas[0].controles.size(), 1);
        const Controle &c = m[0].areas[0].controles[0];
        QCOMPARE(c.explicacao, QStringLiteral("Explicação"));
        QCOMPARE(c.consequencia, QStringLiteral("Consequência"));
        QCOMPARE(c.sugestao, QStringLiteral("Sugestão"));
        QCOMPARE(c.risco, 6);
        QCOMPARE(c.plano, QStringLiteral("abc"));
    }

    // Columns count characters, an emoji being one: the description after a
    // title with an emoji starts at its position, and a description of
    // exactly its 300 characters, an emoji among them, fits.
    void colunasContamCaracteres()
    {
        const QList<Modelo> m = lido(dados(QStringLiteral("utf8_emoji.wmq")));
        QCOMPARE(m.size(), 1);
        QCOMPARE(m[0].titulo, QStringLiteral("Modelo 😀 de teste"));
        QCOMPARE(m[0].descricao, QStringLiteral("Descrição"));
        QCOMPARE(m[0].areas.size(), 1);
        QCOMPARE(m[0].areas[0].nome, QStringLiteral("Governança"));
        // toUcs4 counts code points, so each emoji is one letter here, whereas QString::size would
        // count it as two UTF-16 units.
        const QList<uint> letras = QStringLiteral("Área de governança 🙂 ").repeated(20).toUcs4();
        const QString descricao =
            QString::fromUcs4(reinterpret_cast<const char32_t *>(letras.constData()), 299) + u'.';
        QCOMPARE(m[0].areas[0].descricao, descricao);
        QCOMPARE(m[0].areas[0].controles.size(), 1);
        // A value that is read correctly after the emoji-bearing columns shows that the later
        // records were not shifted.
        QCOMPARE(m[0].areas[0].controles[0].risco, 6);
    }
};

// Runs the tests without a GUI application object, since nothing here draws.
QTEST_GUILESS_MAIN(TestArquivoModelo)
#include "tst_arquivomodelo.moc"
