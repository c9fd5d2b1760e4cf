// The committee's printouts from the register: the listing of the members and
// the nomination term, and the "Termo" button that opens the term's editor.

#include <QDialog>
#include <QTest>
#include <QTimer>

#include "Clock.h"
#include "ComiteTeste.h"
#include "Dataset.h"
#include "uControladorAtual.h"
#include "uFormularios.h"
#include "uRelComite.h"
#include "uRelTermoDPO.h"

// Each test starts from abrirProgramaComite, and cleanup fails the test if the scripted responder
// met a dialog it was not told to expect.
class TestRelComite : public ComiteTeste
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_pedido.senhaAdmin = QStringLiteral("segredo");
        QVERIFY(provisionar(QStringLiteral("relcomite")));
    }

    void cleanupTestCase() { descartar(); }

    void init() { abrirProgramaComite(); }

    void cleanup()
    {
        // The count is taken before restaurar and compared after it, so a failing QCOMPARE, which
        // returns at once, still leaves the program restored for the next test.
        const int inesperados = m_r->unexpected();
        restaurar();
        QCOMPARE(inesperados, 0);
    }

    void tipoComite()
    {
        // Type codes 0, 1 and 2 map to the three labels; any other code, and a null QVariant, give
        // an empty string.
        QCOMPARE(TfrmGrupoApoio::TipoComite(0), QStringLiteral("COMITE LGPD"));
        QCOMPARE(TfrmGrupoApoio::TipoComite(1), QStringLiteral("COLABORADOR EXT"));
        QCOMPARE(TfrmGrupoApoio::TipoComite(2), QStringLiteral("COLABORADOR INT"));
        QCOMPARE(TfrmGrupoApoio::TipoComite(3), QString());
        QCOMPARE(TfrmGrupoApoio::TipoComite(QVariant()), QString());
    }

    void listagem()
    {
        // The last value is the type code, so these three members carry the three labels the
        // listing is expected to print.
        membro(m_ctl, {QStringLiteral("MEMBRO COMITE"), 1, 0});
        membro(m_ctl, {QStringLiteral("MEMBRO EXTERNO"), 2, 1});
        membro(m_ctl, {QStringLiteral("MEMBRO INTERNO"), 3, 2});
        // A member of another controller must not reach the listing, which is limited to the open
        // controller.
        membro(m_outro, {QStringLiteral("MEMBRO ALHEIO"), 1, 0});
        TfrmGrupoApoio *f = abre();
        clica(f, "spbImprimir");
        QVERIFY(m_doc);
        QCOMPARE(m_doc->title, QStringLiteral("LISTAGEM GERAL"));
        // The document's text pieces are joined into one string so each expected phrase can be
        // searched wherever it falls.
        const QString texto = m_doc->texts().join(u'\n');
        for (const char *t :
             {"MEMBRO COMITE", "MEMBRO EXTERNO", "MEMBRO INTERNO", "COMITE LGPD", "COLABORADOR EXT",
              "COLABORADOR INT", "COMITÊ DE PRIVACIDADE", "CONTROLADOR UM"})
            QVERIFY2(texto.contains(QString::fromUtf8(t)), t);
        QVERIFY(!texto.contains(QStringLiteral("MEMBRO ALHEIO")));
        // Log rows are read as "action|detail"; printing must write exactly this pair.
        QVERIFY(logs().contains(QStringLiteral(
            "IMPRIMIU LISTAGEM COMITE DE PRIVACIDADE|Acesso ao Cadastro de Equipe de Trabalho")));
    }

    void termo()
    {
        membro(m_ctl, {QStringLiteral("MEMBRO COMITE"), 1, 0});
        membro(m_ctl, {QStringLiteral("MEMBRO EXTERNO"), 2, 1});
        TfrmGrupoApoio *f = abre();
        // The editor's unsaved text is not printed.
        Dataset *reg = ControladorAtual::instancia().registro();
        // The register row is put in edit and given a new term before Preparar runs, then
        // cancelled, so the check shows Preparar reads the stored value rather than the pending
        // one.
        QVERIFY(reg->edit());
        reg->setValue(QStringLiteral("TXTCOMITE_CONTROLADOR"), QStringLiteral("TEXTO NAO GRAVADO"));
        QString erro;
        m_doc = frmRelTermoNomeacao->Preparar(&erro);
        reg->cancel();
        QVERIFY2(m_doc, qPrintable(erro));
        const QString texto = m_doc->texts().join(u'\n');
        QVERIFY(texto.contains(QStringLiteral("TEXTO GRAVADO DO TERMO")));
        QVERIFY(!texto.contains(QStringLiteral("TEXTO NAO GRAVADO")));
        QVERIFY(texto.contains(QStringLiteral("MEMBROS DO COMITE")));
        QVERIFY(texto.contains(QStringLiteral("MEMBRO COMITE")));
        // The external member (type 1) is absent: the term lists only type 0 members, while the
        // listing above printed all types.
        QVERIFY(!texto.contains(QStringLiteral("MEMBRO EXTERNO")));
        const QString data = TfrmRelTermoDPO::DataPorExtenso(Clock::today());
        QVERIFY(texto.contains(data));
        // The stamp is rebuilt from the same identifier and long-form date, so any change to
        // either format shows up here.
        QVERIFY(texto.contains(TfrmRelTermoDPO::CarimboDocumento(QStringLiteral("11222333000181"), data)));
        // Preparar narrows nothing it leaves behind: both members are still in the register's list
        // afterwards.
        QCOMPARE(f->qryGA->recordCount(), 2); // the register's list is left whole
    }

    // "Termo" shows the term editor with the list narrowed to the committee.
    void botaoTermo()
    {
        membro(m_ctl, {QStringLiteral("C"), 1, 0});
        membro(m_ctl, {QStringLiteral("E"), 2, 1});
        QDialog editor;
        Formularios::registrar(QStringLiteral("frmEditarTermosComite"), &editor);
        TfrmGrupoApoio *f = abre();
        int durante = -1;
        // The zero timer is expected to fire while the registered editor is up; it records the
        // list's size at that moment (1, only the committee member), then accepts so the click
        // returns.
        QTimer::singleShot(0, &editor, [&] {
            durante = f->qryGA->recordCount();
            editor.accept();
        });
        clica(f, "spbTermo");
        // The editor is a local whose address was registered, so the entry is removed before it
        // goes out of scope.
        Formularios::remover(QStringLiteral("frmEditarTermosComite"));
        QCOMPARE(durante, 1);
        // After the editor closes, the list is whole again with both members.
        QCOMPARE(f->qryGA->recordCount(), 2);
    }
};

QTEST_MAIN(TestRelComite)
#include "tst_relcomite.moc"
