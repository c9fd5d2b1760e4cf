// The shared dialogs: captcha confirmation, message window and terms of use,
// driven as a user would (typing, clicking by object name, answering prompts).

#include "Clock.h"
#include "Dialogs.h"
#include "uFormularios.h"
#include "uFuncoes.h"
#include "uMensagem.h"
#include "uTermoUso.h"
#include "ucaptchaText.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

namespace {

// Searches the form's whole child tree by object name and returns null when no button has that
// name, so callers must check the result before using it.
QPushButton *botaoDoForm(QWidget *form, const char *nome)
{
    return form->findChild<QPushButton *>(QLatin1String(nome));
}

// A missing or disabled button fails the test instead of being clicked. Without the enabled check,
// a click on a disabled button would silently do nothing. A failed QVERIFY2 returns only from this
// helper, and the calling test goes on.
void clicarNoForm(QWidget *form, const char *nome)
{
    QPushButton *b = botaoDoForm(form, nome);
    QVERIFY2(b, nome);
    QVERIFY2(b->isEnabled(), nome);
    QTest::mouseClick(b, Qt::LeftButton);
}

// The captcha's answer field, or null when the form has none; every typing step in the captcha
// tests goes through it.
QLineEdit *edtCap(QWidget *form)
{
    return form->findChild<QLineEdit *>(QStringLiteral("edtCap"));
}

// The control of that name on the form.
template <typename T> T *controle(const QWidget *form, const char *nome)
{
    return form->findChild<T *>(QLatin1String(nome));
}

// Converts the label's pixmap to a QImage so two pictures can be compared pixel by pixel with ==
// and !=.
QImage imagemMostrada(const TfrmCaptcha &frm)
{
    return controle<QLabel>(&frm, "Image1")->pixmap().toImage();
}

// Letters come out A, B, C, ... in order, one per draw; every other draw is
// the middle of its range.
void fonteSequencial()
{
    // The counter is captured by value, so each call starts again at zero, and init calls this
    // before every test. The first six draws of 26 give 0..5, which is ABCDEF. The next six give
    // 6..11, which is GHIJKL, the text the tests expect after a second show or a new image. Draws
    // from 30, 5 and 20 return 15, 2 and 10.
    Random::setSource([n = 0u](quint32 limite) mutable -> quint32 {
        if (limite == 26)
            return n++ % 26;
        return limite / 2;
    });
}

// Closes a modal window that a faulty form left open, so a failure does not
// hang the test run.
void vigiarModal(QDialog *janela)
{
    // The window is the timer's context object, so the callback is dropped if the window is
    // destroyed within the ten seconds. A window already closed by then is left alone.
    QTimer::singleShot(10000, janela, [janela] {
        if (janela->isVisible())
            janela->done(QDialog::Rejected);
    });
}

} // namespace

// Each slot ending in _data feeds the rows of the slot with the same name without the suffix. init
// and cleanup run around every row.
class tst_Dialogos : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void captchaCerto_data();
    void captchaCerto();
    void captchaErradoDepoisCerto_data();
    void captchaErradoDepoisCerto();
    void captchaSemConfirmar_data();
    void captchaSemConfirmar();
    void captchaNovaImagem();
    void captchaImagem();
    void captchaSextaLetra_data();
    void captchaSextaLetra();
    void captchaLinhaLonga_data();
    void captchaLinhaLonga();

    void confirmarCaptchaRespondido_data();
    void confirmarCaptchaRespondido();
    void confirmarCaptchaJanela_data();
    void confirmarCaptchaJanela();

    void mensagem();
    void termoUso();
};

// nEXCLUIR is global and the captcha raises it, so each test must start from zero. Each test also
// starts with a new sequential source, whose first captcha is ABCDEF.
void tst_Dialogos::init()
{
    nEXCLUIR = 0;
    fonteSequencial();
}

// An empty source puts the program's own generator back, so no test depends on the sequence a
// previous test consumed.
void tst_Dialogos::cleanup()
{
    Random::setSource({});
}

// Both rows type the same right answer; they differ only in how it is submitted.
void tst_Dialogos::captchaCerto_data()
{
    QTest::addColumn<bool>("comEnter");
    QTest::newRow("Confirmar") << false;
    QTest::newRow("Enter no campo") << true;
}

// The expected ABCDEF depends on init having just installed the sequential source. A right answer
// closes the form as Accepted, raises nEXCLUIR to 1 and shows no message.
void tst_Dialogos::captchaCerto()
{
    QFETCH(bool, comEnter);
    ScriptedResponder respostas;
    TfrmCaptcha frm;
    frm.show();
    QCOMPARE(frm.CaptchaText(), QStringLiteral("ABCDEF"));

    QTest::keyClicks(edtCap(&frm), QStringLiteral("ABCDEF"));
    if (comEnter)
        QTest::keyClick(edtCap(&frm), Qt::Key_Return);
    else
        clicarNoForm(&frm, "btnConfirmar");

    QCOMPARE(nEXCLUIR, 1);
    QVERIFY(!frm.isVisible());
    QCOMPARE(frm.result(), int(QDialog::Accepted));
    QVERIFY(respostas.texts().isEmpty());
}

// The comparison is exact. Case, one changed letter and blanks at either end all fail, with no
// trimming or case folding. The empty row types nothing at all.
void tst_Dialogos::captchaErradoDepoisCerto_data()
{
    QTest::addColumn<QString>("errado");
    QTest::newRow("letras minusculas") << QStringLiteral("abcdef");
    QTest::newRow("uma letra trocada") << QStringLiteral("ABCDEX");
    QTest::newRow("branco no fim") << QStringLiteral("ABCDEF ");
    QTest::newRow("branco no inicio") << QStringLiteral(" ABCDEF");
    QTest::newRow("vazio") << QString();
}

// A wrong answer shows one Information message and keeps the form open. The text and the picture
// stay the same, so a failed attempt does not draw a new captcha.
void tst_Dialogos::captchaErradoDepoisCerto()
{
    QFETCH(QString, errado);
    ScriptedResponder respostas;
    TfrmCaptcha frm;
    frm.show();
    const QImage antes = imagemMostrada(frm);

    QTest::keyClicks(edtCap(&frm), errado);
    clicarNoForm(&frm, "btnConfirmar");

    QCOMPARE(respostas.texts(), QStringList{QStringLiteral("CAPTCHA incorreto!")});
    QCOMPARE(respostas.records().first().request.kind, DialogKind::Information);
    QVERIFY(frm.isVisible());
    QCOMPARE(nEXCLUIR, 0);
    QCOMPARE(frm.CaptchaText(), QStringLiteral("ABCDEF"));
    QCOMPARE(imagemMostrada(frm), antes);

    // keyClicks appends to what the field holds, so the field must be cleared before the right
    // answer is typed.
    edtCap(&frm)->clear();
    QTest::keyClicks(edtCap(&frm), QStringLiteral("ABCDEF"));
    clicarNoForm(&frm, "btnConfirmar");
    QCOMPARE(nEXCLUIR, 1);
    QVERIFY(!frm.isVisible());
    // Still one message: the right answer adds none.
    QCOMPARE(respostas.texts().size(), 1);
}

void tst_Dialogos::captchaSemConfirmar_data()
{
    QTest::addColumn<QString>("saida");
    QTest::newRow("Cancelar") << QStringLiteral("Cancelar");
    QTest::newRow("fechar pela moldura") << QStringLiteral("moldura");
    QTest::newRow("Esc") << QStringLiteral("Esc");
}

// The first round uses ABCDEF and leaves nEXCLUIR at 1. Showing the form again resets the count,
// empties the field and draws the next six letters, GHIJKL.
void tst_Dialogos::captchaSemConfirmar()
{
    QFETCH(QString, saida);
    ScriptedResponder respostas;
    TfrmCaptcha frm;

    // An earlier captcha passed.
    frm.show();
    QTest::keyClicks(edtCap(&frm), frm.CaptchaText());
    clicarNoForm(&frm, "btnConfirmar");
    QCOMPARE(nEXCLUIR, 1);

    // The next show starts over: empty edit, no answer yet.
    frm.show();
    QCOMPARE(nEXCLUIR, 0);
    QVERIFY(edtCap(&frm)->text().isEmpty());
    QCOMPARE(frm.CaptchaText(), QStringLiteral("GHIJKL"));

    // Even the right text typed does not count without "Confirmar".
    QTest::keyClicks(edtCap(&frm), frm.CaptchaText());
    // The three ways out are the Cancel button, a close request on the window, and Escape typed in
    // the field. Each must leave the count at zero and show no message.
    if (saida == QLatin1String("Cancelar"))
        clicarNoForm(&frm, "btnCancelar");
    else if (saida == QLatin1String("moldura"))
        QVERIFY(frm.close());
    else
        QTest::keyClick(edtCap(&frm), Qt::Key_Escape);

    QVERIFY(!frm.isVisible());
    QCOMPARE(nEXCLUIR, 0);
    QVERIFY(respostas.texts().isEmpty());
}

// "ABC" is typed before asking for a new image to check that the new image leaves the field as
// typed.
void tst_Dialogos::captchaNovaImagem()
{
    ScriptedResponder respostas;
    TfrmCaptcha frm;
    frm.show();
    const QImage antes = imagemMostrada(frm);
    QTest::keyClicks(edtCap(&frm), QStringLiteral("ABC"));

    // The new draw continues the sequence: the letters after ABCDEF are GHIJKL.
    clicarNoForm(&frm, "btnGerarImagem");

    QCOMPARE(frm.CaptchaText(), QStringLiteral("GHIJKL"));
    QVERIFY(imagemMostrada(frm) != antes);
    QCOMPARE(edtCap(&frm)->text(), QStringLiteral("ABC"));
    QVERIFY(frm.isVisible());

    // The old text no longer passes; the new one does.
    edtCap(&frm)->clear();
    QTest::keyClicks(edtCap(&frm), QStringLiteral("ABCDEF"));
    clicarNoForm(&frm, "btnConfirmar");
    QCOMPARE(respostas.texts(), QStringList{QStringLiteral("CAPTCHA incorreto!")});
    edtCap(&frm)->clear();
    QTest::keyClicks(edtCap(&frm), QStringLiteral("GHIJKL"));
    clicarNoForm(&frm, "btnConfirmar");
    QCOMPARE(nEXCLUIR, 1);
}

// The real generator makes the letters unpredictable, so only their form is checked: six capitals.
void tst_Dialogos::captchaImagem()
{
    Random::setSource({}); // the program's own generator
    TfrmCaptcha frm;
    frm.show();

    QCOMPARE(frm.windowTitle(), QStringLiteral("CAPTCHAT Para Confirmação"));
    QCOMPARE(frm.size(), QSize(345, 295));
    QVERIFY(QRegularExpression(QStringLiteral("^[A-Z]{6}$")).match(frm.CaptchaText()).hasMatch());

    // The label is larger than the picture, is not scaled and is aligned top-left, so the 180x50
    // picture shows at its own size in the corner.
    QCOMPARE(controle<QLabel>(&frm, "Image1")->size(), QSize(248, 60));
    QVERIFY(!controle<QLabel>(&frm, "Image1")->hasScaledContents());
    QCOMPARE(controle<QLabel>(&frm, "Image1")->alignment(), Qt::AlignLeft | Qt::AlignTop);
    const QImage img = imagemMostrada(frm);
    // 150 pixels where the letters start, and the room of the last letter.
    QCOMPARE(img.size(), QSize(180, 50));
    int coloridos = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            coloridos += img.pixel(x, y) != qRgb(255, 255, 255);
    // More than 150 non-white pixels shows that letters were actually drawn on the white
    // background.
    QVERIFY2(coloridos > 150, qPrintable(QString::number(coloridos)));
}

// The expected xSexta in every row fits inicio + 5 × (20 + folga). The smallest draws give 0 + 5 ×
// 20 = 100, and the largest give 29 + 5 × 24 = 149.
void tst_Dialogos::captchaSextaLetra_data()
{
    QTest::addColumn<quint32>("inicio"); // first x, drawn from 30
    QTest::addColumn<quint32>("folga");  // extra gap, drawn from 5
    QTest::addColumn<quint32>("altura"); // y, drawn from 20
    QTest::addColumn<int>("xSexta");
    QTest::newRow("menores sorteios") << 0u << 0u << 0u << 100;
    QTest::newRow("maiores sorteios") << 29u << 4u << 19u << 149;
    QTest::newRow("inicio maior, folga menor") << 29u << 0u << 7u << 129;
    QTest::newRow("inicio menor, folga maior") << 0u << 4u << 12u << 120;
}

// Each limit maps to the row's draw. A draw from 26 always gives 25, so the text is ZZZZZZ, and
// any other limit draws 0.
void tst_Dialogos::captchaSextaLetra()
{
    QFETCH(quint32, inicio);
    QFETCH(quint32, folga);
    QFETCH(quint32, altura);
    QFETCH(int, xSexta);
    Random::setSource([=](quint32 limite) -> quint32 {
        switch (limite) {
        case 30:
            return inicio;
        case 5:
            return folga;
        case 20:
            return altura;
        case 26:
            return 25; // Z
        default:
            return 0;
        }
    });

    const ImagemCaptcha c = GerarImagemCaptcha();
    QCOMPARE(c.texto, QStringLiteral("ZZZZZZ"));
    QCOMPARE(c.posicoes.size(), 6);
    QCOMPARE(c.posicoes.first(), QPoint(int(inicio), int(altura)));
    QCOMPARE(c.posicoes.last(), QPoint(xSexta, int(altura)));
    // 100 and 149 are the positions given by the smallest and the largest draws, so every row must
    // land between them.
    QVERIFY(xSexta >= 100 && xSexta <= 149);
    // The sixth letter shows whole: drawn from its place on, and the picture's
    // last columns stay blank.
    const QImage &img = c.imagem;
    // Ink at or after xSexta shows the sixth letter is drawn from its own position. The two blank
    // last columns show it is not cut off at the picture's edge.
    int tinta = 0;
    for (int x = xSexta; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y)
            tinta += img.pixel(x, y) != qRgb(255, 255, 255);
    QVERIFY2(tinta > 30, qPrintable(QString::number(tinta)));
    for (int x = img.width() - 2; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y)
            QCOMPARE(img.pixel(x, y), qRgb(255, 255, 255));
}

// A controller's name of 80 characters, with blanks or without, on the
// captcha's second line: shown whole, every line fitting its label, the
// window as wide as ever and the picture at its size.
void tst_Dialogos::captchaLinhaLonga_data()
{
    // "WMW" repeated 26 times gives 78 characters, plus "WM" gives 80. With no blank in it, the
    // label can only wrap the name at break points the form adds.
    QTest::addColumn<QString>("nome");
    QTest::newRow("com espaços") << QStringLiteral(
        "COMPANHIA METROPOLITANA DE SANEAMENTO BÁSICO E AMBIENTAL DO INTERIOR DE SÃO JOÃO");
    QTest::newRow("uma palavra") << QStringLiteral("WMW").repeated(26) + QStringLiteral("WM");
}

// Perguntar runs modally, so the checks run from a zero-delay timer inside its event loop. The
// list starts with a failure, so a timer that never finds the captcha leaves the test failing.
void tst_Dialogos::captchaLinhaLonga()
{
    QFETCH(QString, nome);
    QCOMPARE(nome.size(), 80);
    TfrmCaptcha frm;
    QStringList falhas{QStringLiteral("o captcha não apareceu")};
    QTimer::singleShot(0, &frm, [&] {
        auto *w = qobject_cast<TfrmCaptcha *>(QApplication::activeModalWidget());
        // When another modal window is active, the captcha is rejected so the call returns. The
        // starting failure stays in the list.
        if (w != &frm) {
            frm.reject();
            return;
        }
        // Pending layout and resize events are applied first, so the label sizes measured below
        // are the final ones.
        QCoreApplication::processEvents();
        falhas.clear();
        for (const char *n : {"lblLinha1", "lblLinha2", "lblLinha3"}) {
            const auto *l = controle<QLabel>(w, n);
            const QRect area = l->contentsRect();
            // what the text needs when wrapped at its blanks and break points only
            const QRect precisa =
                l->fontMetrics().boundingRect(QRect(0, 0, area.width(), 100000), Qt::TextWordWrap, l->text());
            if (precisa.width() > area.width() || precisa.height() > area.height())
                falhas << QStringLiteral("%1 pede %2x%3, tem %4x%5")
                              .arg(QLatin1String(n))
                              .arg(precisa.width())
                              .arg(precisa.height())
                              .arg(area.width())
                              .arg(area.height());
        }
        // Zero-width spaces (U+200B) are removed before comparing, so break points inserted into
        // the name still count as the whole name.
        if (controle<QLabel>(w, "lblLinha2")->text().remove(QChar(0x200B)) != nome)
            falhas << QStringLiteral("o nome não está inteiro: ") + controle<QLabel>(w, "lblLinha2")->text();
        if (w->width() != 345)
            falhas << QStringLiteral("largura %1").arg(w->width());
        if (controle<QLabel>(w, "Image1")->size() != QSize(248, 60))
            falhas << QStringLiteral("a imagem mudou de tamanho");
        // Rejecting ends the modal call once every check has been recorded.
        frm.reject();
    });
    vigiarModal(&frm);
    frm.Perguntar({QStringLiteral("Você está solicitando a Abertura do AGENTE"), nome,
                   QStringLiteral("CERTIFIQUE-SE QUE É O AGENTE CORRETO")});
    QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(u'\n')));

    // short lines again: the window of three one-row lines
    QTimer::singleShot(0, &frm, [&] { frm.reject(); });
    vigiarModal(&frm);
    frm.Perguntar({QStringLiteral("Você está solicitando a exclusão"), QStringLiteral("de um Agente"),
                   QStringLiteral("TODOS OS LANÇAMENTOS SERÃO PERDIDOS")});
    // After the long name, short lines must bring the window back to its normal size.
    QCOMPARE(frm.size(), QSize(345, 295));
}

// The second row starts the count at 1, so a wrong answer must bring it back to 0.
void tst_Dialogos::confirmarCaptchaRespondido_data()
{
    QTest::addColumn<bool>("digitouCerto");
    QTest::addColumn<int>("antes");
    QTest::newRow("certo") << true << 0;
    QTest::newRow("errado apos um certo") << false << 1;
}

// The responder answers the captcha with no window. The test checks that exactly one Captcha
// request was made, with the three lines in the order they were passed.
void tst_Dialogos::confirmarCaptchaRespondido()
{
    QFETCH(bool, digitouCerto);
    QFETCH(int, antes);
    nEXCLUIR = antes;
    ScriptedResponder respostas;
    respostas.answerCaptcha(digitouCerto);

    const QStringList linhas{QStringLiteral("EXCLUSÃO DO AGENTE DE TRATAMENTO"),
                             QStringLiteral("0001 - EMPRESA"),
                             QStringLiteral("DIGITE O CAPTCHA e CONFIRME A EXCLUSÃO")};
    QCOMPARE(ConfirmarCaptcha(linhas[0], linhas[1], linhas[2]), digitouCerto);
    QCOMPARE(nEXCLUIR, digitouCerto ? 1 : 0);
    QCOMPARE(respostas.records().size(), 1);
    QCOMPARE(respostas.records().first().request.kind, DialogKind::Captcha);
    QCOMPARE(respostas.records().first().request.lines, linhas);
    QCOMPARE(respostas.unexpected(), 0);
}

void tst_Dialogos::confirmarCaptchaJanela_data()
{
    QTest::addColumn<bool>("errarAntes");
    QTest::addColumn<bool>("cancelar");
    QTest::addColumn<bool>("esperado");
    QTest::newRow("certo") << false << false << true;
    QTest::newRow("errado, depois certo") << true << false << true;
    QTest::newRow("cancelado") << false << true << false;
}

void tst_Dialogos::confirmarCaptchaJanela()
{
    QFETCH(bool, errarAntes);
    QFETCH(bool, cancelar);
    QFETCH(bool, esperado);
    Random::setSource({});
    // On the cancel row the count starts at 1, so the final 0 shows the count from before did not
    // survive.
    nEXCLUIR = cancelar ? 1 : 0;

    TfrmCaptcha frm;
    // ConfirmarCaptcha is expected to use this registered form, which the timer below looks for as
    // the active modal window.
    RegistrarCaptcha(&frm);
    // The captcha goes on to the real window; the messages it shows are recorded.
    DialogBackend *janelas = Dialogs::backend();
    ScriptedResponder respostas;
    respostas.answerWith([janelas](const DialogRequest &r) { return janelas->prompt(r); });

    bool achou = false;
    QStringList linhasVistas;
    QTimer::singleShot(0, &frm, [&] {
        auto *w = qobject_cast<TfrmCaptcha *>(QApplication::activeModalWidget());
        if (w != &frm) {
            frm.reject();
            return;
        }
        achou = true;
        linhasVistas = {controle<QLabel>(w, "lblLinha1")->text(), controle<QLabel>(w, "lblLinha2")->text(),
                        controle<QLabel>(w, "lblLinha3")->text()};
        if (errarAntes) {
            // Lowercase is always wrong, since the comparison keeps case. The text comes from the
            // window because the real generator is in use.
            QTest::keyClicks(edtCap(w), w->CaptchaText().toLower());
            clicarNoForm(w, "btnConfirmar");
            edtCap(w)->clear();
        }
        if (cancelar) {
            clicarNoForm(w, "btnCancelar");
        } else {
            QTest::keyClicks(edtCap(w), w->CaptchaText());
            clicarNoForm(w, "btnConfirmar");
        }
    });
    vigiarModal(&frm);

    const bool ok =
        ConfirmarCaptcha(QStringLiteral("ABERTURA DO AGENTE DE TRATAMENTO"), QStringLiteral("EMPRESA"),
                         QStringLiteral("DIGITE O CAPTCHA e CONFIRME A ABERTURA"));

    // achou shows the timer really found this form, not another modal window.
    QVERIFY(achou);
    QCOMPARE(linhasVistas,
             (QStringList{QStringLiteral("ABERTURA DO AGENTE DE TRATAMENTO"), QStringLiteral("EMPRESA"),
                          QStringLiteral("DIGITE O CAPTCHA e CONFIRME A ABERTURA")}));
    QCOMPARE(ok, esperado);
    QCOMPARE(nEXCLUIR, esperado ? 1 : 0);
    QVERIFY(!frm.isVisible());
    QCOMPARE(respostas.texts(DialogKind::Information),
             errarAntes ? QStringList{QStringLiteral("CAPTCHA incorreto!")} : QStringList{});
}

void tst_Dialogos::mensagem()
{
    TfrmMensagens frm;
    // Constructing the form points the global frmMensagens at it.
    QCOMPARE(frmMensagens, &frm);
    // The program's message window is the one of the forms' tables.
    Formularios::registrar(QStringLiteral("frmMensagens"), &frm);
    // The guard removes the registration even when a failed check returns early.
    const auto sai = qScopeGuard([] { Formularios::remover(QStringLiteral("frmMensagens")); });
    QCOMPARE(frm.windowTitle(), QStringLiteral("MENSAGENS"));
    QCOMPARE(frm.size(), QSize(580, 324));
    QVERIFY(controle<QTextEdit>(&frm, "mmMSG")->isReadOnly());
    QCOMPARE(controle<QTextEdit>(&frm, "mmMSG")->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    // Not modal, centred: the call returns with the window open.
    MostrarMensagem(QStringLiteral("ATIVIDADES SEM RESPONSÁVEL"),
                    {QStringLiteral("Coleta de currículos"), QStringLiteral("<b>Folha</b> de pagamento"),
                     QStringLiteral("Portaria\rVisitantes")},
                    false, Qt::AlignCenter);
    // With modal false the call returns while the window is still open.
    QVERIFY(frm.isVisible());
    QCOMPARE(controle<QLabel>(&frm, "pnlCAB")->text(), QStringLiteral("ATIVIDADES SEM RESPONSÁVEL"));
    // The lines are joined with newlines. "\r" inside a line starts a new paragraph, and the
    // markup stays literal text.
    QCOMPARE(controle<QTextEdit>(&frm, "mmMSG")->toPlainText(),
             QStringLiteral("Coleta de currículos\n<b>Folha</b> de pagamento\nPortaria\nVisitantes"));
    for (QTextBlock b = controle<QTextEdit>(&frm, "mmMSG")->document()->begin(); b.isValid(); b = b.next())
        QCOMPARE(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    clicarNoForm(&frm, "btnVoltar");
    QVERIFY(!frm.isVisible());

    // Modal: the next caller's text replaces the last one; "Voltar" ends the call.
    QString vistoTitulo, vistoTexto;
    bool modal = false;
    // The modal call only returns after Voltar, so the window is read and closed from a timer
    // inside its loop.
    QTimer::singleShot(0, &frm, [&] {
        modal = QApplication::activeModalWidget() == &frm;
        vistoTitulo = controle<QLabel>(&frm, "pnlCAB")->text();
        vistoTexto = controle<QTextEdit>(&frm, "mmMSG")->toPlainText();
        clicarNoForm(&frm, "btnVoltar");
    });
    vigiarModal(&frm);
    MostrarMensagem(QStringLiteral("AVISO"), {QStringLiteral("Uma linha só")});
    QVERIFY(modal);
    QCOMPARE(vistoTitulo, QStringLiteral("AVISO"));
    QCOMPARE(vistoTexto, QStringLiteral("Uma linha só"));
    // Without an alignment argument the text is left-aligned, replacing the centring of the
    // previous call.
    QCOMPARE(controle<QTextEdit>(&frm, "mmMSG")->document()->begin().blockFormat().alignment() &
                 Qt::AlignHorizontal_Mask,
             Qt::AlignLeft);
    QVERIFY(!frm.isVisible());
}

// The terms window has no frame and a fixed size. Its header label is found by text among all its
// labels.
void tst_Dialogos::termoUso()
{
    TfrmTermoUso frm;
    frm.show();
    QVERIFY(frm.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(frm.size(), QSize(651, 514));

    bool cabecalho = false;
    const QList<QLabel *> rotulos = frm.findChildren<QLabel *>();
    for (const QLabel *l : rotulos)
        cabecalho = cabecalho || l->text() == QLatin1String("TERMO DE USO DO SISTEMA PRIVANTO");
    QVERIFY(cabecalho);

    const QString texto = controle<QPlainTextEdit>(&frm, "mmTermo")->toPlainText();
    QCOMPARE(texto, TextoTermoUso());
    // The topic literals contain accented characters and are read as UTF-8 before searching the
    // text.
    for (const char *tema :
         {"DADOS COLETADOS NO CADASTRO", "FINALIDADES", "COMPARTILHAMENTO", "MEDIDAS DE SEGURANÇA",
          "DIREITOS DO TITULAR", "REVOGAÇÃO", "ALTERAÇÕES", "CANAIS DE CONTATO", "ACEITAÇÃO", "13.709/2018"})
        QVERIFY2(texto.contains(QString::fromUtf8(tema)), tema);

    // Typing into it changes nothing.
    QVERIFY(controle<QPlainTextEdit>(&frm, "mmTermo")->isReadOnly());
    QTest::keyClicks(controle<QPlainTextEdit>(&frm, "mmTermo"), QStringLiteral("xyz"));
    QCOMPARE(controle<QPlainTextEdit>(&frm, "mmTermo")->toPlainText(), texto);

    clicarNoForm(&frm, "btnVoltar");
    QVERIFY(!frm.isVisible());
}

QTEST_MAIN(tst_Dialogos)
#include "tst_dialogos.moc"
