// The action-plan items the governance editors make through their windows:
// for each editor, the settings switch on or off, a row made by "Novo" or
// opened by "Editar", its attention check box ticked or clear; the item's
// title and description, or none.
//
// An editor joins the table with one line of kEditores: how its window is
// filled, the check box of its flag, the title its item gets and its rule.

#include "TelasGovernanca.h"

#include <QCheckBox>

namespace {

struct EditorPlano
{
    const char *nome;
    const char *form;
    const char *caixaFlag; // "" when the editor has none
    const char *titulo;    // of the row preencher makes
    bool (*gera)(bool novo, bool marcada);
    // Fills the detail page of a row in edit; detalhe goes where the item's description comes from.
    void (*preencher)(TelasGovernanca &t, QWidget *janela, const QString &detalhe);
};

const EditorPlano kEditores[] = {
    {"bases legais", "frmBLProcesso", "chkOK_BLPROCESSO",
     "DETALHAR ATRIBUIÇÃO DA BASE LEGAL: ART. 7º, I - CONSENTIMENTO",
     [](bool novo, bool marcada) { return novo && !marcada; },
     [](TelasGovernanca &, QWidget *j, const QString &detalhe) {
         TelasGovernanca::escolhe(j, "cbxBL", QStringLiteral("ART. 7º, I - CONSENTIMENTO"));
         TelasGovernanca::digita(j, "mmoDET_BLPROCESSO", detalhe);
     }},
};

const EditorPlano &editor(const QString &nome)
{
    for (const EditorPlano &e : kEditores)
        if (nome == QString::fromUtf8(e.nome))
            return e;
    qFatal("no editor %s", qPrintable(nome));
}

} // namespace

class TestEditoresPlano : public QObject
{
    Q_OBJECT

    TelasGovernanca m_t;

    // "Novo", the row filled, the flag set and "Salvar".
    void novaLinha(QWidget *j, const EditorPlano &e, const QString &detalhe, bool marcada)
    {
        TelasGovernanca::aperta(j, "spbNovo");
        e.preencher(m_t, j, detalhe);
        if (*e.caixaFlag)
            TelasGovernanca::marca(j, e.caixaFlag, marcada);
        TelasGovernanca::aperta(j, "spbSalvar");
    }

private slots:
    void initTestCase() { QVERIFY(m_t.preparar(QStringLiteral("edplano"))); }
    void cleanupTestCase() { m_t.descartar(); }
    void init() { QVERIFY(m_t.iniciarAtividade()); }
    void cleanup()
    {
        m_t.fecharJanelas();
        QCOMPARE(m_t.r->unexpected(), 0);
        m_t.terminar();
    }

    void planItemOfEachSave_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<bool>("ligada");
        QTest::addColumn<bool>("novo");
        QTest::addColumn<bool>("marcada");
        for (const EditorPlano &e : kEditores)
            for (const bool ligada : {true, false})
                for (const bool novo : {true, false})
                    for (const bool marcada : {false, true}) {
                        if (marcada && !*e.caixaFlag)
                            continue;
                        QTest::addRow("%s %s %s %s", e.nome, ligada ? "ligada" : "desligada",
                                      novo ? "novo" : "editado", marcada ? "marcada" : "desmarcada")
                            << QString::fromUtf8(e.nome) << ligada << novo << marcada;
                    }
    }

    void planItemOfEachSave()
    {
        QFETCH(QString, editor);
        QFETCH(bool, ligada);
        QFETCH(bool, novo);
        QFETCH(bool, marcada);
        const EditorPlano &e = ::editor(editor);
        const QString detalhe = QStringLiteral("Parecer com 'aspas', 100% e acentuação\nsegunda linha");

        EditorGovernanca *j = m_t.abrir(e.form);
        if (!novo) { // a stored row, flag the other way, opened with "Editar"
            novaLinha(j, e, QStringLiteral("antigo"), !marcada);
            QCOMPARE(j->dataset()->state(), Dataset::Browse);
            TelasGovernanca::aperta(j, "spbEditar");
            e.preencher(m_t, j, detalhe);
            m_t.chaves(ligada);
            if (*e.caixaFlag)
                TelasGovernanca::marca(j, e.caixaFlag, marcada);
            TelasGovernanca::aperta(j, "spbSalvar");
        } else {
            m_t.chaves(ligada);
            novaLinha(j, e, detalhe, marcada);
        }
        QCOMPARE(j->dataset()->state(), Dataset::Browse);
        QCOMPARE(m_t.r->texts(), QStringList());
        const bool gera = ligada && e.gera(novo, marcada);
        QCOMPARE(m_t.planos(),
                 gera ? QStringList{QString::fromUtf8(e.titulo) + u'|' + detalhe + QStringLiteral("|A FAZER")}
                      : QStringList());
    }
};

QTEST_MAIN(TestEditoresPlano)
#include "tst_editoresplano.moc"
