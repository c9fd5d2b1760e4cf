#include "CamposTexto.h"

#include "Caracteres.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QValidator>

#include <algorithm>

namespace {

// QLineEdit's own "no limit".
constexpr int kSemLimite = 32767;
const char *const kPropriedadeLimite = "limiteCaracteres";

// Where the edit that turned `antes` into `depois` lies in `depois`: what it
// kept before [inicio, fim) and after it, at whole code points.
struct Trecho
{
    qsizetype inicio = 0;
    qsizetype fim = 0;
};

Trecho trechoNovo(const QString &antes, const QString &depois)
{
    const qsizetype n = std::min(antes.size(), depois.size());
    qsizetype p = 0;
    while (p < n && antes.at(p) == depois.at(p))
        ++p;
    qsizetype s = 0;
    while (s < n - p && antes.at(antes.size() - 1 - s) == depois.at(depois.size() - 1 - s))
        ++s;
    if (p > 0 && depois.at(p - 1).isHighSurrogate())
        --p;
    qsizetype fim = depois.size() - s;
    if (fim < depois.size() && fim > 0 && depois.at(fim).isLowSurrogate())
        ++fim;
    return {p, std::max(p, fim)};
}

// The limit of a box in characters, as a validator: it runs before the box
// tells anyone of its new text, so a binding, a counter or a handler never
// sees more than the limit. Another validator the box had answers first.
class LimiteValidador : public QValidator
{
public:
    LimiteValidador(QLineEdit *caixa, const QValidator *outro)
        : QValidator(caixa), m_outro(outro), m_anterior(caixa->text())
    {
        setObjectName(QStringLiteral("limiteCaracteres"));
        connect(caixa, &QLineEdit::textChanged, this, [this](const QString &t) { m_anterior = t; });
    }

    void setLimite(int limite) { m_limite = limite; }
    const QValidator *outro() const { return m_outro; }

    State validate(QString &texto, int &pos) const override
    {
        State estado = Acceptable;
        if (m_outro) {
            estado = m_outro->validate(texto, pos);
            if (estado == Invalid)
                return estado;
        }
        if (Caracteres::contar(texto) <= m_limite)
            return estado;
        const Trecho t = trechoNovo(m_anterior, texto);
        const QString antes = texto.left(t.inicio);
        const QString depois = texto.mid(t.fim);
        const qsizetype resta = m_limite - Caracteres::contar(antes) - Caracteres::contar(depois);
        if (pos == t.fim && resta >= 0) {
            // Typed or pasted at the cursor: what fits of it, in whole characters.
            const QString cabe = Caracteres::cortar(texto.mid(t.inicio, t.fim - t.inicio), resta);
            texto = antes + cabe + depois;
            pos = int(t.inicio + cabe.size());
        } else {
            // Set by the program: its start, up to the limit.
            texto = Caracteres::cortar(texto, m_limite);
            pos = std::min(pos, int(texto.size()));
        }
        return estado;
    }

    void fixup(QString &texto) const override
    {
        if (m_outro)
            m_outro->fixup(texto);
    }

private:
    QPointer<const QValidator> m_outro;
    QString m_anterior;
    int m_limite = kSemLimite;
};

LimiteValidador *limitador(const QLineEdit *caixa)
{
    return dynamic_cast<LimiteValidador *>(const_cast<QValidator *>(caixa->validator()));
}

// Every line box takes over its limit when it is first polished and each time
// it is shown: a limit a form sets in code before showing it is kept too.
class AdotaLimites : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override
    {
        if (evento->type() == QEvent::Polish || evento->type() == QEvent::Show)
            if (auto *e = qobject_cast<QLineEdit *>(alvo))
                LimiteCaracteres(e);
        return false;
    }
};

void instalarAdocaoDeLimites()
{
    if (auto *app = QCoreApplication::instance())
        app->installEventFilter(new AdotaLimites(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(instalarAdocaoDeLimites)

void ManterMaiusculas(QLineEdit *caixa)
{
    QObject::connect(caixa, &QLineEdit::textEdited, caixa, [caixa](const QString &texto) {
        const QString maiusculas = texto.toUpper();
        if (maiusculas == texto)
            return;
        const int pos = caixa->cursorPosition();
        caixa->setText(maiusculas);
        caixa->setCursorPosition(qMin(pos, int(caixa->text().size())));
    });
}

void LimitarCaracteres(QLineEdit *caixa, int limite)
{
    if (!caixa)
        return;
    LimiteValidador *v = limitador(caixa);
    if (limite <= 0) {
        caixa->setProperty(kPropriedadeLimite, QVariant());
        if (v) {
            caixa->setValidator(v->outro());
            v->deleteLater();
        }
        return;
    }
    caixa->setProperty(kPropriedadeLimite, limite);
    if (!v) {
        v = new LimiteValidador(caixa, caixa->validator());
        caixa->setValidator(v);
    }
    v->setLimite(limite);
    if (caixa->maxLength() != kSemLimite)
        caixa->setMaxLength(kSemLimite);
    // A text already longer than the new limit is cut to it.
    if (Caracteres::contar(caixa->text()) > limite)
        caixa->setText(Caracteres::cortar(caixa->text(), limite));
}

int LimiteCaracteres(QLineEdit *caixa)
{
    if (!caixa)
        return 0;
    if (caixa->inputMask().isEmpty() && caixa->maxLength() < kSemLimite) {
        // A limit set since: it replaces the one kept.
        LimitarCaracteres(caixa, caixa->maxLength());
    } else if (const int limite = caixa->property(kPropriedadeLimite).toInt();
               limite > 0 && !limitador(caixa)) {
        // The form gave the box another validator: the limit goes on over it.
        LimitarCaracteres(caixa, limite);
    }
    return caixa->property(kPropriedadeLimite).toInt();
}

const QValidator *ValidadorDaCaixa(const QLineEdit *caixa)
{
    if (!caixa)
        return nullptr;
    const LimiteValidador *v = limitador(caixa);
    return v ? v->outro() : caixa->validator();
}

void LimitarTexto(QPlainTextEdit *editor, QLabel *contador, int limite)
{
    editor->setProperty(kPropriedadeLimite, limite);
    QObject::connect(editor, &QPlainTextEdit::textChanged, editor, [editor, contador, limite] {
        const QString texto = editor->toPlainText();
        const qsizetype tamanho = Caracteres::contar(texto);
        if (tamanho > limite) {
            // Drop what was just typed past the limit (just before the cursor),
            // in whole characters; failing that, the end past the limit.
            QTextCursor c = editor->textCursor();
            const qsizetype ate = c.position();
            const QString antes = texto.left(ate);
            const qsizetype resta = limite - Caracteres::contar(QStringView(texto).mid(ate));
            const QString fica = Caracteres::cortar(antes, resta);
            if (resta >= 0 && fica.size() < antes.size()) {
                c.setPosition(int(fica.size()));
                c.setPosition(int(ate), QTextCursor::KeepAnchor);
            } else {
                c.setPosition(int(Caracteres::cortar(texto, limite).size()));
                c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            }
            c.removeSelectedText();
            return; // the removal changes the text again
        }
        if (contador)
            contador->setText(QString::number(limite - tamanho));
    });
    if (contador)
        contador->setText(QString::number(limite));
}
