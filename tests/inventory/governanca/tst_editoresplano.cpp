// The action-plan items the governance editors make through their windows:
// for each editor, the settings switch on or off, a row made by "Novo" or
// opened by "Editar", its attention check box ticked or clear; the item's
// title and description, or none. Also: two editors open at once keep their
// own new-row state.
//
// An editor joins the table with one line of kEditores: how its window is
// filled, the check box of its flag, the title its item gets and its rule.

#include "TelasGovernanca.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

namespace {

// A catalogue row the editor's box offers, made when missing.
void noCatalogo(TelasGovernanca &t, const QString &tabela, const QString &campo, const QString &texto,
                Dataset *catalogo)
{
    if (t.base.conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :T").arg(tabela, campo),
                     {{QStringLiteral("T"), texto}}) == 0) {
        t.base.inserir(tabela, {{QStringLiteral("ID_LICENCIADO"), 1}, {campo, texto}});
        catalogo->refresh();
    }
}

struct EditorPlano
{
    const char *nome;
    const char *form;
    const char *caixaFlag; // "" when the editor has none
    const char *titulo;    // of the row preencher makes
    bool (*gera)(bool novo, bool marcada);
    // Fills the detail page of a row in edit; detalhe goes where the item's description comes from.
    void (*preencher)(TelasGovernanca &t, QWidget *janela, const QString &detalhe);
    // The item's description made of detalhe; none: detalhe itself.
    QString (*descricao)(const QString &detalhe) = nullptr;
};

const EditorPlano kEditores[] = {
    {"bases legais", "frmBLProcesso", "chkOK_BLPROCESSO",
     "DETALHAR ATRIBUIÇÃO DA BASE LEGAL: ART. 7º, I - CONSENTIMENTO",
     [](bool novo, bool marcada) { return novo && !marcada; },
     [](TelasGovernanca &, QWidget *j, const QString &detalhe) {
         escolhe(j, "cbxBL", QStringLiteral("ART. 7º, I - CONSENTIMENTO"));
         digita(j, "mmoDET_BLPROCESSO", detalhe);
     }},
    {"riscos", "frmRPProcesso", "", "AVALIAR A IMPLEMENTAÇÃO DAS SUGESTÕES SOBRE O RISCO: VAZAMENTO DE DADOS",
     [](bool, bool) { return true; }, // every save, new or edited; no check box
     [](TelasGovernanca &, QWidget *j, const QString &detalhe) {
         escolhe(j, "cbxRP", QStringLiteral("VAZAMENTO DE DADOS"));
         digita(j, "mmoDET_RPPROCESSO", detalhe);
     }},
    {"medidas", "frmMSProcesso", "chkOK_MSPROCESSO", "", [](bool, bool) { return false; }, // only its button
     [](TelasGovernanca &, QWidget *j, const QString &detalhe) {
         escolhe(j, "cbxMS", QStringLiteral("CRIPTOGRAFIA"));
         digita(j, "mmoDET_MSPROCESSO", detalhe);
     }},
    {"transferencias", "frmGTProcesso", "chkOK_GTPROCESSO",
     " AVALIAR OS TERMOS DE GARANTIA DE TRANSFERÊNCIA INTERNACIONAL DE: ACME GMBH",
     [](bool novo, bool marcada) { return novo && !marcada; },
     [](TelasGovernanca &t, QWidget *j, const QString &detalhe) {
         noCatalogo(t, QStringLiteral("garantiatransferencia"), QStringLiteral("DESC_GT"),
                    QStringLiteral("CLÁUSULAS PADRÃO"), DadosAtividade::instancia().qryTERMOS);
         digita(j, "edtORGANIZACAO_GT", QStringLiteral("ACME GMBH"));
         escolhe(j, "cbxPAISES", QStringLiteral("ALEMANHA"));
         escolhe(j, "cbxGT", QStringLiteral("CLÁUSULAS PADRÃO"));
         digita(j, "mmoCOMPORG_GT", detalhe);
     }},
    // the service is one line; the due date follows it on a line of its own
    {"terceiros", "frmTERProcesso", "chkLGPD_TERPROCESSO", "REVISÃO DE CONTRATO: NUVEM LTDA",
     [](bool novo, bool marcada) { return novo && !marcada; },
     [](TelasGovernanca &, QWidget *j, const QString &detalhe) {
         digita(j, "edtORG_TERPROCESSO", QStringLiteral("NUVEM LTDA"));
         digita(j, "edtSERV_TERPROCESSO", detalhe.simplified());
         digita(j, "edtVENCTO_TERPROCESSO", QStringLiteral("31122026"));
     },
     [](const QString &detalhe) {
         return detalhe.simplified() + QStringLiteral("\rVENCIMENTO DO CONTRATO: 31/12/2026");
     }},
    {"compartilhamentos", "frmCOMProcesso", "chkOK_COMPROCESSO",
     " PONTO DE ATENÇÃO DO COMPARTILHAMENTO COM: RECEITA FEDERAL",
     [](bool novo, bool marcada) { return novo && marcada; },
     [](TelasGovernanca &, QWidget *j, const QString &detalhe) {
         digita(j, "edtORG_COMPROCESSO", QStringLiteral("RECEITA FEDERAL"));
         digita(j, "mmoFIN_COMPROCESSO", detalhe);
     }},
    {"acessos", "frmACProcesso", "chkOK_ACPROCESSO", " PONTO DE ATENÇÃO DE ACESSO: RH",
     [](bool novo, bool marcada) { return novo && marcada; },
     [](TelasGovernanca &t, QWidget *j, const QString &detalhe) {
         noCatalogo(t, QStringLiteral("acesso"), QStringLiteral("DESC_ACESSO"), QStringLiteral("RH"),
                    DadosAtividade::instancia().qryACESSO);
         escolhe(j, "cbxACESSO", QStringLiteral("RH"));
         digita(j, "mmoDET_ACPROCESSO", detalhe);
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
        aperta(j, "spbNovo");
        e.preencher(m_t, j, detalhe);
        if (*e.caixaFlag)
            marca(j, e.caixaFlag, marcada);
        aperta(j, "spbSalvar");
    }

private slots:
    void initTestCase()
    {
        m_t.umaVez = true; // one program for every function
        QVERIFY(m_t.preparar(QStringLiteral("edplano")));
    }
    void cleanupTestCase() { m_t.descartar(); }
    void init() { QVERIFY(m_t.iniciarAtividade()); }
    void cleanup()
    {
        m_t.fecharJanelas();
        QCOMPARE(m_t.m_r->unexpected(), 0);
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
            aperta(j, "spbEditar");
            e.preencher(m_t, j, detalhe);
            m_t.chaves(ligada);
            if (*e.caixaFlag)
                marca(j, e.caixaFlag, marcada);
            aperta(j, "spbSalvar");
        } else {
            m_t.chaves(ligada);
            novaLinha(j, e, detalhe, marcada);
        }
        QCOMPARE(j->dataset()->state(), Dataset::Browse);
        QCOMPARE(m_t.m_r->texts(), QStringList());
        const bool gera = ligada && e.gera(novo, marcada);
        const QString descricao = e.descricao ? e.descricao(detalhe) : detalhe;
        QCOMPARE(m_t.planos(), gera ? QStringList{QString::fromUtf8(e.titulo) + u'|' + descricao +
                                                  QStringLiteral("|A FAZER")}
                                    : QStringList());
    }

    // Each window keeps its own new-row state: "Editar" in one while a row
    // made by "Novo" is pending in the other changes nothing for it, both
    // ways (the plan item of a new legal basis; the measures of a new risk).
    void twoEditorsKeepTheirNewRowState()
    {
        m_t.chaves(true);
        const EditorPlano &bases = editor(QStringLiteral("bases legais"));
        const EditorPlano &riscos = editor(QStringLiteral("riscos"));
        auto medidas = [this] {
            return m_t.base.conta(QStringLiteral("SELECT COUNT(*) FROM medidasrpprocesso"));
        };
        EditorGovernanca *rp = m_t.abrir(riscos.form);
        novaLinha(rp, riscos, QStringLiteral("risco"), false);
        QCOMPARE(medidas(), 2);
        EditorGovernanca *bl = m_t.abrir(bases.form);
        QVERIFY(rp->isVisible() && bl->isVisible());

        aperta(bl, "spbNovo");
        bases.preencher(m_t, bl, QStringLiteral("base nova"));
        aperta(rp, "spbEditar");
        aperta(bl, "spbSalvar");
        aperta(rp, "spbSalvar");
        QCOMPARE(medidas(), 2); // the edited risk gets none again

        aperta(rp, "spbNovo");
        escolhe(rp, "cbxRP", QStringLiteral("ACESSO INDEVIDO"));
        aperta(bl, "spbEditar");
        aperta(rp, "spbSalvar");
        aperta(bl, "spbSalvar");
        QCOMPARE(medidas(), 3); // the new risk got its suggestion

        QStringList titulos;
        for (const QString &p : m_t.planos())
            titulos << p.section(u'|', 0, 0);
        const QString risco = QStringLiteral("AVALIAR A IMPLEMENTAÇÃO DAS SUGESTÕES SOBRE O RISCO: ");
        QCOMPARE(titulos,
                 (QStringList{risco + QStringLiteral("VAZAMENTO DE DADOS"), QString::fromUtf8(bases.titulo),
                              risco + QStringLiteral("VAZAMENTO DE DADOS"),
                              risco + QStringLiteral("ACESSO INDEVIDO")}));
        QCOMPARE(m_t.m_r->texts(), QStringList());
    }
};

QTEST_MAIN(TestEditoresPlano)
#include "tst_editoresplano.moc"
