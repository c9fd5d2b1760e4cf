/*
 * Tests the Dialogs facade, which sends each information, warning, error, question, captcha and
 * file-picker prompt to a swappable DialogBackend. Several tests install a ScriptedResponder. On
 * construction it becomes the backend; it queues typed answers, records each request with the
 * answer given, counts prompts it had no fitting answer for, and puts back the previous backend
 * when it goes out of scope. Other tests swap in a recording NullBackend through setBackend,
 * exercise the default backend's captcha hook, or drive the real QMessageBox through a polling
 * timer that answers the box once it is modal and visible. cleanup resets the shared parent widget
 * and captcha hook after each test and checks that the default backend is back.
 */
#include "Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QtTest>

// Registers DialogKind with the meta-type system so QTest::addColumn<DialogKind> and QFETCH can
// store and read it in data rows.
Q_DECLARE_METATYPE(DialogKind)

namespace {

// Calls the Dialogs function of a kind with fixed arguments; returns the answer
// the caller sees (invalid for messages).
QVariant callDialogs(DialogKind kind)
{
    // Message kinds return an invalid QVariant, so a row's expected answer can be QVariant(); the
    // other kinds pass back whatever the active backend answered.
    switch (kind) {
    case DialogKind::Information:
        Dialogs::information(QStringLiteral("info"));
        return {};
    case DialogKind::Warning:
        Dialogs::warning(QStringLiteral("warn"));
        return {};
    case DialogKind::Error:
        Dialogs::error(QStringLiteral("err"));
        return {};
    case DialogKind::Question:
        return Dialogs::question(QStringLiteral("q?"));
    case DialogKind::Captcha:
        return Dialogs::captcha(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
    case DialogKind::OpenFile:
        return Dialogs::openFile(QStringLiteral("open"));
    case DialogKind::SaveFile:
        return Dialogs::saveFile(QStringLiteral("save"));
    case DialogKind::Folder:
        return Dialogs::folder(QStringLiteral("dir"));
    }
    // Reached only for a value outside the listed kinds, giving the same invalid QVariant as a
    // message.
    return {};
}

// Records each request and answers every kind with one fixed string, so a test can tell the answer
// came from this backend and not the default one.
class NullBackend : public DialogBackend
{
public:
    QList<DialogRequest> seen;
    QVariant prompt(const DialogRequest &request) override
    {
        seen << request;
        return QStringLiteral("from null backend");
    }
};

} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT

    DialogBackend *defaultBackend = nullptr;
    // Guarded pointer: it becomes null once the timer deletes itself through deleteLater, so
    // cleanup can delete it whether or not a box was answered.
    QPointer<QTimer> boxWatcher;

    // The real backend's exec() waits for a person; this answers the box once
    // it is on screen.
    void whenBoxShows(std::function<void(QMessageBox *)> act)
    {
        // Polls every 10 ms from inside the event loop the modal box runs, since the backend's
        // call does not return until the box is closed.
        boxWatcher = new QTimer(this);
        boxWatcher->setInterval(10);
        connect(boxWatcher, &QTimer::timeout, this, [this, act] {
            // On a given tick there may be no modal widget, one that is not a QMessageBox, or a
            // box not yet shown; the tick then does nothing and the next one looks again.
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            // Stopped and scheduled for deletion before act runs, so the box is answered once; in
            // these tests act clicks or presses a key, which closes the box and lets the backend
            // call return.
            boxWatcher->deleteLater();
            boxWatcher->stop();
            act(box);
        });
        boxWatcher->start();
    }

private slots:
    // Saved before any test swaps backends; the later checks compare against this pointer.
    void initTestCase() { defaultBackend = Dialogs::backend(); }

    // Runs after each test function and each data row. The parent widget and captcha hook are
    // global to Dialogs, so one left set would change what the next test's real box or captcha
    // call sees.
    void cleanup()
    {
        delete boxWatcher;
        Dialogs::setParentWidget(nullptr);
        Dialogs::setCaptchaHook({});
        QCOMPARE(Dialogs::backend(), defaultBackend); // no test leaves a responder behind
    }

    // The responder keeps each prompt's text exactly as passed, carriage returns and markup
    // included. The queue holds a yes, a path and a captcha answer; the question, the save picker
    // and the captcha consume them in that order, while the three messages take none.
    void mixedPromptsRecordedWordForWord()
    {
        const QString leave = QStringLiteral("ATENÇÃO! \rDeseja sair do PRIVANTO?");
        ScriptedResponder r;
        r.answerYes();
        r.answerPath(QStringLiteral("/tmp/relatorio.pdf"));
        r.answerCaptcha(true);

        Dialogs::information(QStringLiteral("Registro salvo."));
        QVERIFY(Dialogs::question(leave, QStringLiteral("Sair")));
        Dialogs::warning(QStringLiteral("linha 1\r\nlinha 2"));
        QCOMPARE(Dialogs::saveFile(QStringLiteral("Salvar PDF"), QStringLiteral("/tmp"),
                                   QStringLiteral("PDF (*.pdf)")),
                 QStringLiteral("/tmp/relatorio.pdf"));
        QVERIFY(Dialogs::captcha(QStringLiteral("EXCLUIR"), QStringLiteral("Controlador X"),
                                 QStringLiteral("DIGITE O CAPTCHA e CONFIRME A EXCLUSÃO")));
        Dialogs::error(QStringLiteral("Erro ao gravar: <tabela>"));

        // A captcha's three lines are recorded joined with "\n" as one text, while its request
        // keeps them separately (three lines, checked below).
        QCOMPARE(
            r.texts(),
            (QStringList{QStringLiteral("Registro salvo."), leave, QStringLiteral("linha 1\r\nlinha 2"),
                         QStringLiteral("Salvar PDF"),
                         QStringLiteral("EXCLUIR\nControlador X\nDIGITE O CAPTCHA e CONFIRME A EXCLUSÃO"),
                         QStringLiteral("Erro ao gravar: <tabela>")}));
        const QList<DialogRecord> &rec = r.records();
        QCOMPARE(rec.size(), 6);
        const QList<DialogKind> kinds{DialogKind::Information, DialogKind::Question, DialogKind::Warning,
                                      DialogKind::SaveFile,    DialogKind::Captcha,  DialogKind::Error};
        // Messages are recorded with an invalid answer, matching the invalid QVariant their
        // callers get.
        const QList<QVariant> answers{QVariant(), true,      QVariant(), QStringLiteral("/tmp/relatorio.pdf"),
                                      true,       QVariant()};
        for (int i = 0; i < rec.size(); ++i) {
            QCOMPARE(rec[i].request.kind, kinds[i]);
            QCOMPARE(rec[i].answer, answers[i]);
        }
        QCOMPARE(rec[1].request.title, QStringLiteral("Sair"));
        QCOMPARE(rec[3].request.directory, QStringLiteral("/tmp"));
        QCOMPARE(rec[3].request.filter, QStringLiteral("PDF (*.pdf)"));
        QCOMPARE(rec[4].request.lines.size(), 3);
        // Given a kind, texts filters by it, so only the one question text comes back.
        QCOMPARE(r.texts(DialogKind::Question), QStringList{leave});
        QCOMPARE(r.unexpected(), 0);
        QCOMPARE(r.pending(), 0);

        // displayText turns the lone "\r" into "\n", yet the record above still holds the "\r".
        QCOMPARE(Dialogs::displayText(leave), QStringLiteral("ATENÇÃO! \nDeseja sair do PRIVANTO?"));

        // Checks that one queued No is consumed, that a second question with an empty queue counts
        // as unexpected and logs a warning, and that clear then drops the records, the leftover No
        // and the unexpected count.
        r.answerNo();
        Dialogs::question(QStringLiteral("sem resposta?")); // consumes the No
        // The warning must be announced to QTest before it is emitted, or it is reported as stray
        // output; QTest also fails the test if an announced message never arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unexpected")));
        Dialogs::question(QStringLiteral("sem resposta?")); // unexpected
        r.answerNo();
        r.clear();
        QVERIFY(r.records().isEmpty());
        QCOMPARE(r.pending(), 0);
        QCOMPARE(r.unexpected(), 0);
    }

    // Each row gives raw text and what displayText should return. "\r\n" counts as one break and
    // each other "\r" becomes "\n"; a run longer than twenty visible characters gets a zero-width
    // space after each twenty.
    void displayText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("cr") << QStringLiteral("a\rb") << QStringLiteral("a\nb");
        QTest::newRow("crlf is one break") << QStringLiteral("a\r\nb") << QStringLiteral("a\nb");
        QTest::newRow("cr cr lf") << QStringLiteral("a\r\r\nb") << QStringLiteral("a\n\nb");
        QTest::newRow("lf cr is two") << QStringLiteral("a\n\rb") << QStringLiteral("a\n\nb");
        QTest::newRow("trailing cr") << QStringLiteral("fim\r") << QStringLiteral("fim\n");
        QTest::newRow("plain") << QStringLiteral("a\nb c") << QStringLiteral("a\nb c");
        const QString z(QChar(0x200B));
        // The 45 Ws after the break get a zero-width space after the 20th and after the 40th,
        // leaving 5 before " fim"; the space ends the run, so " fim" is untouched.
        QTest::newRow("long word") << QStringLiteral("de\r") + QString(45, u'W') + QStringLiteral(" fim")
                                   << QStringLiteral("de\n") + QString(20, u'W') + z + QString(20, u'W') + z +
                                          QString(5, u'W') + QStringLiteral(" fim");
        // Exactly twenty characters is not long; a break is only inserted once a twenty-first
        // follows.
        QTest::newRow("twenty is not long") << QString(20, u'x') << QString(20, u'x');
        // The count and the breaks go by the characters a person sees.
        const QString emoji = QStringLiteral("\U0001F600");
        // Nineteen x's plus one emoji make twenty, so the space goes between the two emoji and
        // never inside one emoji's surrogate pair.
        QTest::newRow("emoji at the break")
            << QString(19, u'x') + emoji + emoji << QString(19, u'x') + emoji + z + emoji;
        QTest::newRow("twenty emoji are not long") << emoji.repeated(20) << emoji.repeated(20);
        // "e" plus a combining acute is one visible character, the twentieth, so the space follows
        // the accent, not the "e".
        const QString acento = QStringLiteral("e\u0301");
        QTest::newRow("accent at the break") << QString(19, u'x') + acento + QStringLiteral("ab")
                                             << QString(19, u'x') + acento + z + QStringLiteral("ab");
        // Two regional indicators form one flag, the twenty-first character, so the space goes
        // before the whole flag rather than between its halves.
        const QString bandeira = QStringLiteral("\U0001F1E7\U0001F1F7");
        QTest::newRow("flag is one character")
            << QString(20, u'x') + bandeira << QString(20, u'x') + z + bandeira;
    }
    void displayText()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(Dialogs::displayText(text), shown);
    }

    // One queued answer (or none), one prompt: what the caller gets, and what
    // the responder counts.
    void scriptedAnswers_data()
    {
        // queued names what to queue: yes, no, captcha1 (typed right), captcha0 (typed wrong),
        // path or cancel; an empty value queues nothing. unexpected and pending are the counts the
        // responder should report after the one prompt.
        QTest::addColumn<QString>("queued");
        QTest::addColumn<DialogKind>("kind");
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<int>("unexpected");
        QTest::addColumn<int>("pending");

        const QString path = QStringLiteral("/home/u/Área de trabalho/x.xlsx");
        QTest::newRow("yes") << "yes" << DialogKind::Question << QVariant(true) << 0 << 0;
        QTest::newRow("no") << "no" << DialogKind::Question << QVariant(false) << 0 << 0;
        QTest::newRow("captcha typed right") << "captcha1" << DialogKind::Captcha << QVariant(true) << 0 << 0;
        QTest::newRow("captcha typed wrong")
            << "captcha0" << DialogKind::Captcha << QVariant(false) << 0 << 0;
        QTest::newRow("open path") << "path" << DialogKind::OpenFile << QVariant(path) << 0 << 0;
        QTest::newRow("save path") << "path" << DialogKind::SaveFile << QVariant(path) << 0 << 0;
        QTest::newRow("folder path") << "path" << DialogKind::Folder << QVariant(path) << 0 << 0;
        QTest::newRow("open cancelled") << "cancel" << DialogKind::OpenFile << QVariant(QString()) << 0 << 0;
        // A message never takes a queued answer, so the yes stays pending. With nothing queued, a
        // message is not counted as unexpected.
        QTest::newRow("message takes nothing") << "yes" << DialogKind::Warning << QVariant() << 0 << 1;
        // With no fitting answer, a question or captcha gets false and a picker an empty string,
        // and the prompt counts as unexpected.
        QTest::newRow("nothing queued: question") << "" << DialogKind::Question << QVariant(false) << 1 << 0;
        QTest::newRow("nothing queued: captcha") << "" << DialogKind::Captcha << QVariant(false) << 1 << 0;
        QTest::newRow("nothing queued: folder") << "" << DialogKind::Folder << QVariant(QString()) << 1 << 0;
        QTest::newRow("nothing queued: message") << "" << DialogKind::Error << QVariant() << 0 << 0;
        // A queued answer of the wrong type is not consumed: the prompt gets its fallback and
        // counts as unexpected, while the answer stays pending.
        QTest::newRow("path for a question") << "path" << DialogKind::Question << QVariant(false) << 1 << 1;
        QTest::newRow("yes for a captcha") << "yes" << DialogKind::Captcha << QVariant(false) << 1 << 1;
        QTest::newRow("captcha for a question")
            << "captcha1" << DialogKind::Question << QVariant(false) << 1 << 1;
        QTest::newRow("yes for a picker") << "yes" << DialogKind::SaveFile << QVariant(QString()) << 1 << 1;
    }
    void scriptedAnswers()
    {
        QFETCH(QString, queued);
        QFETCH(DialogKind, kind);
        QFETCH(QVariant, answer);
        QFETCH(int, unexpected);
        QFETCH(int, pending);

        ScriptedResponder r;
        if (queued == QLatin1String("yes"))
            r.answerYes();
        else if (queued == QLatin1String("no"))
            r.answerNo();
        else if (queued == QLatin1String("captcha1"))
            r.answerCaptcha(true);
        else if (queued == QLatin1String("captcha0"))
            r.answerCaptcha(false);
        else if (queued == QLatin1String("path"))
            r.answerPath(QStringLiteral("/home/u/Área de trabalho/x.xlsx"));
        else if (queued == QLatin1String("cancel"))
            r.answerCancel();

        // Only rows expecting an unexpected prompt announce the warning, since an announced
        // message that never arrives fails the row.
        if (unexpected)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unexpected")));
        QCOMPARE(callDialogs(kind), answer);
        QCOMPARE(r.unexpected(), unexpected);
        QCOMPARE(r.pending(), pending);
        // Each prompt is recorded once, whether answered, left without an answer or a message.
        QCOMPARE(r.records().size(), 1);
        QCOMPARE(r.records().first().request.kind, kind);
        QCOMPARE(r.records().first().answer, answer);
    }

    // A wrong-type answer stays queued for the prompt it was written for.
    void wrongTypeAnswerWaitsForItsPrompt()
    {
        ScriptedResponder r;
        r.answerPath(QStringLiteral("/tmp/a.csv"));
        // The warning names the kind and the prompt's text, which the pattern checks.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("unexpected question.*Continuar")));
        QVERIFY(!Dialogs::question(QStringLiteral("Continuar?")));
        // The path skipped by the question is consumed here, so the queue ends empty.
        QCOMPARE(Dialogs::openFile(QStringLiteral("Importar")), QStringLiteral("/tmp/a.csv"));
        QCOMPARE(r.unexpected(), 1);
        QCOMPARE(r.pending(), 0);
    }

    void callbackAnswer()
    {
        ScriptedResponder r;
        int calls = 0;
        // A callback answers the next non-message prompt with whatever it returns; it gets the
        // request and here builds the path from its directory.
        r.answerWith([&](const DialogRequest &req) {
            ++calls;
            // Recorded before the callback runs, as a person would see it on screen.
            const DialogRecord last = r.records().last();
            // QCOMPARE and QVERIFY return from the enclosing function on failure; this callback
            // returns a QVariant, so they run in an inner lambda that returns void.
            [&] {
                QCOMPARE(last.request.text, QStringLiteral("Salvar como"));
                QVERIFY(!last.answer.isValid());
            }();
            // A message opened while the callback runs is recorded after the save prompt and
            // leaves the second callback queued.
            Dialogs::information(QStringLiteral("aberto por cima")); // a prompt while this one is up
            return QVariant(req.directory + QStringLiteral("/saida.pdf"));
        });
        // Queued behind the first callback; it answers true only for a question.
        r.answerWith([](const DialogRequest &req) { return QVariant(req.kind == DialogKind::Question); });

        Dialogs::warning(QStringLiteral("antes")); // a message leaves the callbacks queued
        QCOMPARE(r.pending(), 2);
        QCOMPARE(Dialogs::saveFile(QStringLiteral("Salvar como"), QStringLiteral("/tmp")),
                 QStringLiteral("/tmp/saida.pdf"));
        QVERIFY(Dialogs::question(QStringLiteral("De novo?")));
        // The second callback answered the question but does not touch calls.
        QCOMPARE(calls, 1);
        QCOMPARE(r.texts(), (QStringList{QStringLiteral("antes"), QStringLiteral("Salvar como"),
                                         QStringLiteral("aberto por cima"), QStringLiteral("De novo?")}));
        // The save prompt's record gets the callback's answer once the callback returns.
        QCOMPARE(r.records()[1].answer, QVariant(QStringLiteral("/tmp/saida.pdf")));
        QCOMPARE(r.unexpected(), 0);
    }

    // Constructing a responder makes it the backend, and destroying it puts back the backend that
    // was there before.
    void nestedResponderRestoresOuter()
    {
        ScriptedResponder outer;
        outer.answerYes();
        {
            ScriptedResponder inner;
            QCOMPARE(Dialogs::backend(), &inner);
            inner.answerNo();
            QVERIFY(!Dialogs::question(QStringLiteral("interna?")));
            QCOMPARE(inner.texts(), QStringList{QStringLiteral("interna?")});
        }
        QCOMPARE(Dialogs::backend(), &outer);
        // The inner question went to the inner responder only, and the outer yes is still queued.
        QVERIFY(outer.records().isEmpty());
        QVERIFY(Dialogs::question(QStringLiteral("externa?")));
        QCOMPARE(outer.texts(), QStringList{QStringLiteral("externa?")});
        QCOMPARE(outer.pending(), 0);
    }

    void setBackendRoutesAndNullRestoresDefault()
    {
        // setBackend returns the backend it replaces.
        NullBackend custom;
        QCOMPARE(Dialogs::setBackend(&custom), defaultBackend);
        QCOMPARE(Dialogs::backend(), &custom);
        QCOMPARE(Dialogs::openFile(QStringLiteral("x"), QStringLiteral("/d"), QStringLiteral("*.txt")),
                 QStringLiteral("from null backend"));
        QCOMPARE(custom.seen.size(), 1);
        QCOMPARE(custom.seen[0].kind, DialogKind::OpenFile);
        QCOMPARE(custom.seen[0].filter, QStringLiteral("*.txt"));

        // Passing nullptr puts back the default backend and returns the custom one, so custom is
        // no longer current when it is destroyed at the end of this scope.
        QCOMPARE(Dialogs::setBackend(nullptr), &custom);
        QCOMPARE(Dialogs::backend(), defaultBackend);
        QVERIFY(defaultBackend != nullptr);
    }

    void defaultBackendCallsCaptchaHook()
    {
        // With no hook set, the default backend answers a captcha with false.
        QVERIFY(!Dialogs::captcha(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"))); // no hook

        QStringList seen;
        bool typedRight = true;
        // The hook gets the three lines, and its return value is the captcha's answer. It captures
        // typedRight by reference, so changing typedRight later changes the answer.
        Dialogs::setCaptchaHook([&](const QStringList &lines) {
            seen = lines;
            return typedRight;
        });
        const QStringList lines{QStringLiteral("EXCLUSÃO DO CONTROLADOR"), QStringLiteral("Empresa Ltda"),
                                QStringLiteral("DIGITE O CAPTCHA e CONFIRME A ATUALIZAÇÃO")};
        QVERIFY(Dialogs::captcha(lines[0], lines[1], lines[2]));
        QCOMPARE(seen, lines);
        typedRight = false;
        QVERIFY(!Dialogs::captcha(lines[0], lines[1], lines[2]));

        {
            // While a responder is installed, the default backend is not asked, so the hook is not
            // called and seen stays empty.
            ScriptedResponder r; // a responder answers in place of the hook
            r.answerCaptcha(true);
            seen.clear();
            QVERIFY(Dialogs::captcha(lines[0], lines[1], lines[2]));
            QVERIFY(seen.isEmpty());
        }
    }

    // An empty title falls back to a title for each kind; a given title is shown as is. icon holds
    // the QMessageBox::Icon value as an int to compare with box->icon().
    void realMessageBox_data()
    {
        QTest::addColumn<DialogKind>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shownTitle");
        QTest::addColumn<int>("icon");
        QTest::newRow("information") << DialogKind::Information << QString() << QStringLiteral("Informação")
                                     << int(QMessageBox::Information);
        QTest::newRow("warning") << DialogKind::Warning << QString() << QStringLiteral("Atenção")
                                 << int(QMessageBox::Warning);
        QTest::newRow("error") << DialogKind::Error << QString() << QStringLiteral("Erro")
                               << int(QMessageBox::Critical);
        QTest::newRow("own title") << DialogKind::Warning << QStringLiteral("LGPD") << QStringLiteral("LGPD")
                                   << int(QMessageBox::Warning);
    }
    void realMessageBox()
    {
        QFETCH(DialogKind, kind);
        QFETCH(QString, title);
        QFETCH(QString, shownTitle);
        QFETCH(int, icon);

        // The box is expected to take this widget, given through setParentWidget, as its parent.
        QWidget window;
        Dialogs::setParentWidget(&window);
        QString seenTitle, seenText;
        int seenIcon = -1, buttons = 0;
        Qt::TextFormat format = Qt::AutoText;
        QWidget *seenParent = nullptr;
        // The values are read inside the callback while the box still exists; clicking Ok then
        // closes it.
        whenBoxShows([&](QMessageBox *box) {
            seenTitle = box->windowTitle();
            seenText = box->text();
            format = box->textFormat();
            seenIcon = box->icon();
            buttons = int(box->buttons().size());
            seenParent = box->parentWidget();
            box->button(QMessageBox::Ok)->click();
        });
        const QString text = QStringLiteral("Dados <b>não</b> salvos.\rVerifique.");
        // Dialogs::ask takes a whole request; the three trailing fields are left empty for a
        // message.
        Dialogs::ask({kind, title, text, {}, {}, {}});

        QCOMPARE(seenTitle, shownTitle);
        // The "\r" is shown as a line break.
        QCOMPARE(seenText, QStringLiteral("Dados <b>não</b> salvos.\nVerifique."));
        QCOMPARE(format, Qt::PlainText); // the "<b>" is shown as typed
        QCOMPARE(seenIcon, icon);
        QCOMPARE(buttons, 1);
        QCOMPARE(seenParent, &window);
    }

    // Each row names a button caption to click, or Esc or Enter. Esc answers No, and Enter answers
    // with the default button.
    void realQuestion_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<bool>("answer");
        QTest::newRow("Sim") << QStringLiteral("Sim") << true;
        QTest::newRow("Não") << QStringLiteral("Não") << false;
        QTest::newRow("Esc") << QStringLiteral("Esc") << false;
        QTest::newRow("Enter takes the default") << QStringLiteral("Enter") << true;
    }
    void realQuestion()
    {
        QFETCH(QString, press);
        QFETCH(bool, answer);

        QStringList captions;
        QString defaultCaption, title;
        // Captions, default button and title are read before the press closes the box.
        whenBoxShows([&](QMessageBox *box) {
            title = box->windowTitle();
            for (QAbstractButton *b : box->buttons())
                captions << b->text();
            defaultCaption = box->defaultButton() ? box->defaultButton()->text() : QString();
            if (press == QLatin1String("Esc")) {
                QTest::keyClick(box, Qt::Key_Escape);
            } else if (press == QLatin1String("Enter")) {
                // Return goes where a person's keyboard goes: the focused button.
                QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
            } else {
                for (QAbstractButton *b : box->buttons()) {
                    if (b->text() == press)
                        b->click();
                }
            }
        });
        QCOMPARE(Dialogs::question(QStringLiteral("Deseja sair?")), answer);
        // Sorted so the check does not depend on the order in which the box lays out its buttons.
        captions.sort();
        QCOMPARE(captions, (QStringList{QStringLiteral("Não"), QStringLiteral("Sim")}));
        QCOMPARE(defaultCaption, QStringLiteral("Sim"));
        QCOMPARE(title, QStringLiteral("Confirmação"));
    }
};

// QTEST_MAIN supplies a main that creates the QApplication the widget tests need.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
