// Every text box with a limit, on every form of the subsystems' tables as the
// program built them, counts characters as its column does (code points, an
// emoji one character) and never holds part of one. Each form is polished as
// its first showing does, then each limited line box (found on the form, not
// listed here): no limit in 16-bit units is left on it; a text the program sets
// at the limit ending in an emoji shows whole; typed at the limit, a text
// ending in an emoji and one ending in a letter with a combining accent are
// whole, and one more character is refused; and the limit is not above its
// column's. Each plain-text editor with a limit (LimitarTexto) is typed and set
// the same way. The activity editor's title and responsible are then edited and
// saved as a person does and read back from the row, byte for byte.

#include "../inventory/atividades/TelasAtividades.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "CamposTexto.h"
#include "Caracteres.h"
#include "Dataset.h"
#include "Modulos.h"
#include "TextosAtividades.h"
#include "uEditarAtividade.h"
#include "uFormularios.h"
#include "uGridAtividade.h"

namespace {

const QString EMOJI = QStringLiteral("\U0001F600"); // 4 bytes in UTF-8, two 16-bit halves
const QString ACENTO = QStringLiteral("e\u0301");   // a letter and its combining accent
constexpr int kSemLimite = 32767;

// Boxes that take a number as typed (with its dots and dashes) and store its digits.
const QStringList kGuardaDigitos{
    QStringLiteral("frmDesignacaoDPO / edtCNPJCPFDPO")}; // QLineEdit's own "no limit"

// One key press carrying the text, as a keyboard or an input method gives it
// (a character outside the 16-bit range comes whole); into a box a person
// cannot reach as it stands (shut, read-only), the same insertion at the cursor.
void tecla(QLineEdit *e, const QString &texto)
{
    if (e->isEnabled() && !e->isReadOnly())
        QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, texto, Qt::NoModifier);
    else
        e->insert(texto);
}

bool igual(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0; // a box may keep capitals
}

QString hex(const QString &texto)
{
    return QString::fromLatin1(texto.toUtf8().toHex().toUpper());
}

} // namespace

class TestLimitesTexto : public QObject
{
    Q_OBJECT

    TelasInventario m_t;

    // The greatest length of the columns of that name (0: none has one).
    int coluna(const QString &nome)
    {
        return m_t.base
            .valor(QStringLiteral("SELECT MAX(CHARACTER_MAXIMUM_LENGTH) FROM information_schema.COLUMNS "
                                  "WHERE TABLE_SCHEMA = DATABASE() AND COLUMN_NAME = :N"),
                   {{QStringLiteral("N"), nome}})
            .toInt();
    }

    // What is wrong with one limited box, one line per fault.
    QStringList examinar(QLineEdit *e, int limite)
    {
        QStringList falhas;
        const QString noLimite = QString(limite - 1, u'x') + EMOJI;
        e->setText(noLimite);
        if (e->text() != noLimite)
            falhas << QStringLiteral("set at the limit, shows %1 (%2)")
                          .arg(e->text().right(3), hex(e->text().right(3)));
        if (ValidadorDaCaixa(e))
            return falhas; // what it takes is the form's validator's: set by the program only
        const auto digitado = [&](const QStringList &teclas, const QString &esperado, const char *como) {
            e->clear();
            e->setFocus();
            for (const QString &t : teclas)
                tecla(e, t);
            if (!igual(e->text(), esperado))
                falhas << QStringLiteral("typed %1: holds ...%2 (%3 characters)")
                              .arg(QLatin1String(como), e->text().right(3))
                              .arg(Caracteres::contar(e->text()));
            tecla(e, QStringLiteral("y"));
            if (!igual(e->text(), esperado))
                falhas << QStringLiteral("typed %1: took one more").arg(QLatin1String(como));
        };
        digitado({QString(limite - 1, u'x'), EMOJI}, noLimite, "ending in an emoji");
        if (limite >= 2)
            digitado({QString(limite - 2, u'x'), ACENTO.left(1), ACENTO.mid(1)},
                     QString(limite - 2, u'x') + ACENTO, "ending in an accented letter");
        return falhas;
    }

    // The same for a limited plain-text editor.
    static QStringList examinar(QPlainTextEdit *e, int limite)
    {
        QStringList falhas;
        const QString noLimite = QString(limite - 1, u'x') + EMOJI;
        e->setPlainText(noLimite);
        if (e->toPlainText() != noLimite)
            falhas << QStringLiteral("set at the limit, shows ...%1").arg(e->toPlainText().right(3));
        const auto digita = [e](const QString &t) {
            if (e->isEnabled() && !e->isReadOnly())
                QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, t, Qt::NoModifier);
            else
                e->insertPlainText(t);
        };
        const auto digitado = [&](const QStringList &teclas, const QString &esperado, const char *como) {
            e->clear();
            for (const QString &t : teclas)
                digita(t);
            digita(QStringLiteral("y"));
            if (!igual(e->toPlainText(), esperado))
                falhas << QStringLiteral("typed %1: holds ...%2 (%3 characters)")
                              .arg(QLatin1String(como), e->toPlainText().right(3))
                              .arg(Caracteres::contar(e->toPlainText()));
        };
        digitado({QString(limite - 1, u'x'), EMOJI}, noLimite, "ending in an emoji");
        digitado({QString(limite - 2, u'x'), ACENTO.left(1), ACENTO.mid(1)},
                 QString(limite - 2, u'x') + ACENTO, "ending in an accented letter");
        return falhas;
    }

    // Opens the activity the way the list does, and starts its edit.
    TfrmEditarAtividade *editar(int atv)
    {
        frmGridAtividade->show();
        frmGridAtividade->AtualizarLista();
        if (!frmGridAtividade->qryAtividadeGrid->locate(QStringLiteral("ID_PROCESSO"), atv))
            qWarning("activity %d not listed", atv);
        clica(frmGridAtividade, "spbAbrir");
        QCoreApplication::processEvents();
        clica(frmEditarAtividade, "spbEditar");
        return frmEditarAtividade;
    }

private slots:
    void initTestCase()
    {
        m_t.umaVez = true;
        QVERIFY(m_t.preparar(QStringLiteral("limitestexto")));
    }
    void cleanupTestCase() { m_t.descartar(); }
    void init() { QVERIFY(m_t.iniciar()); }
    void cleanup()
    {
        if (frmEditarAtividade && frmEditarAtividade->isVisible())
            frmEditarAtividade->close();
        if (frmGridAtividade && frmGridAtividade->isVisible())
            clica(frmGridAtividade, "spbVoltar"); // the next row's list is read afresh
        m_t.terminar();
    }

    // The activity editor: a stored text at the limit ending in an emoji shows
    // whole and, one letter changed, is stored whole; typed at the limit, a
    // text ending in an emoji or in an accented letter is stored whole.
    void activityEditorSavesWholeCharacters_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("gravado");     // before
        QTest::addColumn<bool>("trocarPrimeira"); // else the box emptied first
        QTest::addColumn<QStringList>("teclas");
        QTest::addColumn<QString>("esperado");
        for (const auto &[caixa, coluna] : {std::pair{"edtTITULO_PROCESSO", "TITULO_PROCESSO"},
                                            std::pair{"edtRESP_PROCESSO", "RESP_PROCESSO"}}) {
            const QString a59 = QString(59, u'a') + EMOJI;
            QTest::addRow("%s: stored at the limit, one letter changed", caixa)
                << caixa << coluna << a59 << true << QStringList{QStringLiteral("B")}
                << QStringLiteral("B") + a59.mid(1);
            QTest::addRow("%s: typed at the limit ending in an emoji", caixa)
                << caixa << coluna << QStringLiteral("Folha") << false
                << QStringList{QString(59, u'x'), EMOJI, QStringLiteral("z")} << QString(59, u'x') + EMOJI;
            QTest::addRow("%s: typed at the limit ending in an accented letter", caixa)
                << caixa << coluna << QStringLiteral("Folha") << false
                << QStringList{QString(58, u'x'), ACENTO.left(1), ACENTO.mid(1), EMOJI}
                << QString(58, u'x') + ACENTO;
        }
    }
    void activityEditorSavesWholeCharacters()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, coluna);
        QFETCH(QString, gravado);
        QFETCH(bool, trocarPrimeira);
        QFETCH(QStringList, teclas);
        QFETCH(QString, esperado);
        QVariantMap extra{{QStringLiteral("RESP_PROCESSO"), QStringLiteral("Ana")}};
        QString titulo = QStringLiteral("Folha de pagamento");
        if (coluna == u"TITULO_PROCESSO")
            titulo = gravado;
        else
            extra[coluna] = gravado;
        const int atv = m_t.base.atividade(m_t.area, titulo, QStringLiteral("Pagar os salários"), extra);
        TfrmEditarAtividade *f = editar(atv);
        QCOMPARE(m_t.m_r->texts(), QStringList{TextosAtividades::SEM_PASTA_VERSOES});
        m_t.m_r->clear();
        auto *e = w<QLineEdit>(f, qPrintable(caixa));
        QCOMPARE(e->text(), gravado);
        QVERIFY(e->isEnabled() && !e->isReadOnly());
        e->setFocus();
        if (trocarPrimeira) {
            e->setCursorPosition(0);
            QTest::keyClick(e, Qt::Key_Delete);
        } else {
            e->selectAll();
            QTest::keyClick(e, Qt::Key_Backspace);
        }
        for (const QString &t : std::as_const(teclas))
            tecla(e, t);
        QCOMPARE(e->text(), esperado);
        clica(f, "spbSalvar");
        QCOMPARE(m_t.m_r->texts(), QStringList());
        const QString lido = QString::fromUtf8(
            m_t.base
                .valor(QStringLiteral("SELECT %1 FROM loteprocesso WHERE ID_PROCESSO = :P").arg(coluna),
                       {{QStringLiteral("P"), atv}})
                .toByteArray());
        QCOMPARE(hex(lido), hex(esperado));
        clica(f, "spbVoltar");
    }

    // Last: typing into the boxes of forms not opened may leave their rows in edit.
    void everyLimitedBoxCountsCharacters()
    {
        QStringList falhas, vistas;
        QSet<QLineEdit *> feitas;
        QSet<QPlainTextEdit *> feitos;
        QStringList editores;
        for (const Modulos::Modulo &m : Modulos::todos())
            for (const Modulos::Form &f : m.forms) {
                QWidget *form = Formularios::form(f.nome);
                if (!form)
                    continue;
                form->ensurePolished(); // as its first showing does
                for (QLineEdit *e : form->findChildren<QLineEdit *>()) {
                    if (feitas.contains(e) || !e->inputMask().isEmpty())
                        continue;
                    feitas.insert(e);
                    const QString nome = f.nome + QStringLiteral(" / ") + e->objectName();
                    if (e->maxLength() != kSemLimite) {
                        falhas << nome +
                                      QStringLiteral(": a limit of %1 in 16-bit units").arg(e->maxLength());
                        continue;
                    }
                    const int limite = LimiteCaracteres(e);
                    if (limite <= 0)
                        continue;
                    QString campo = e->property("dbField").toString();
                    if (campo.isEmpty())
                        campo = e->objectName().mid(3); // edtNOME_COLUNA, dbeNOME_COLUNA
                    const int n = coluna(campo);
                    if (n > 0 && limite > n && !kGuardaDigitos.contains(nome))
                        falhas << nome + QStringLiteral(": takes %1 characters, its column %2 %3")
                                             .arg(limite)
                                             .arg(campo)
                                             .arg(n);
                    const QString antes = e->text();
                    const bool somenteLeitura = e->isReadOnly();
                    for (const QString &falha : examinar(e, limite))
                        falhas << nome + QStringLiteral(": ") + falha;
                    e->setReadOnly(somenteLeitura);
                    e->setText(antes);
                    vistas << QStringLiteral("%1 (%2)").arg(nome).arg(limite);
                    m_t.m_r->clear();
                }
                for (QPlainTextEdit *e : form->findChildren<QPlainTextEdit *>()) {
                    const int limite = e->property("limiteCaracteres").toInt();
                    if (feitos.contains(e) || limite < 2)
                        continue;
                    feitos.insert(e);
                    const QString nome = f.nome + QStringLiteral(" / ") + e->objectName();
                    const QString antes = e->toPlainText();
                    for (const QString &falha : examinar(e, limite))
                        falhas << nome + QStringLiteral(": ") + falha;
                    e->setPlainText(antes);
                    editores << QStringLiteral("%1 (%2)").arg(nome).arg(limite);
                    m_t.m_r->clear();
                }
            }
        qInfo("%d limited boxes walked: %s", int(vistas.size()),
              qPrintable(vistas.join(QStringLiteral(", "))));
        qInfo("%d limited text editors walked: %s", int(editores.size()),
              qPrintable(editores.join(QStringLiteral(", "))));
        QVERIFY2(vistas.size() > 50, "the walk found too few limited boxes");
        QVERIFY2(editores.size() > 20, "the walk found too few limited text editors");
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(u'\n')));
    }
};

QTEST_MAIN(TestLimitesTexto)
#include "tst_limitestexto.moc"
