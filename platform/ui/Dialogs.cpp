#include "Dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTextBoundaryFinder>
#include <QThread>
#include <QWidget>

#include <deque>

namespace {

// Shows real widgets. Needs a QApplication; without one (a console tool) the
// prompt is logged and refused instead of crashing on widget creation.
class WidgetBackend : public DialogBackend
{
public:
    QVariant prompt(const DialogRequest &request) override;
};

WidgetBackend defaultBackend;
DialogBackend *currentBackend = nullptr; // nullptr: defaultBackend
Dialogs::CaptchaHook captchaHook;
QPointer<QWidget> parentWidget;

void assertUiThread()
{
    Q_ASSERT_X(!QCoreApplication::instance() ||
                   QThread::currentThread() == QCoreApplication::instance()->thread(),
               "Dialogs", "prompts are shown from the UI thread only");
}

QVariant refusal(DialogKind kind)
{
    switch (kind) {
    case DialogKind::Information:
    case DialogKind::Warning:
    case DialogKind::Error:
        return {};
    case DialogKind::Question:
    case DialogKind::Captcha:
        return false;
    case DialogKind::OpenFile:
    case DialogKind::SaveFile:
    case DialogKind::Folder:
        return QString();
    }
    return {};
}

const char *kindName(DialogKind kind)
{
    switch (kind) {
    case DialogKind::Information:
        return "information";
    case DialogKind::Warning:
        return "warning";
    case DialogKind::Error:
        return "error";
    case DialogKind::Question:
        return "question";
    case DialogKind::Captcha:
        return "captcha";
    case DialogKind::OpenFile:
        return "open-file";
    case DialogKind::SaveFile:
        return "save-file";
    case DialogKind::Folder:
        return "folder";
    }
    return "?";
}

QString recordText(const DialogRequest &request)
{
    return request.kind == DialogKind::Captcha ? request.lines.join(QLatin1Char('\n')) : request.text;
}

QWidget *dialogParent()
{
    // The window the user works in owns the box: closed, the box hands the
    // focus back to it. Owned by the main window instead, the box would bring
    // the main window up over a window of its own that asked (a result that
    // comes in while that window is in front, say).
    if (QWidget *ativa = QApplication::activeWindow(); ativa && ativa->isVisible())
        return ativa;
    return parentWidget;
}

QVariant WidgetBackend::prompt(const DialogRequest &request)
{
    // The captcha window is a widget of its own that registers a hook; no
    // widget is made here, so it works without a QApplication too.
    if (request.kind == DialogKind::Captcha)
        return captchaHook ? captchaHook(request.lines) : false;

    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        qWarning("Dialogs: no QApplication, %s refused: %s", kindName(request.kind),
                 qUtf8Printable(recordText(request)));
        return refusal(request.kind);
    }

    QWidget *parent = dialogParent();
    switch (request.kind) {
    case DialogKind::Information:
    case DialogKind::Warning:
    case DialogKind::Error: {
        QMessageBox::Icon icon = QMessageBox::Information;
        QString title = QStringLiteral("Informação");
        if (request.kind == DialogKind::Warning) {
            icon = QMessageBox::Warning;
            title = QStringLiteral("Atenção");
        } else if (request.kind == DialogKind::Error) {
            icon = QMessageBox::Critical;
            title = QStringLiteral("Erro");
        }
        if (!request.title.isEmpty())
            title = request.title;
        QMessageBox box(icon, title, Dialogs::displayText(request.text), QMessageBox::Ok, parent);
        box.setTextFormat(Qt::PlainText); // a "<" in a message is a character, not markup
        box.exec();
        return {};
    }
    case DialogKind::Question: {
        const QString title = request.title.isEmpty() ? QStringLiteral("Confirmação") : request.title;
        QMessageBox box(QMessageBox::Question, title, Dialogs::displayText(request.text),
                        QMessageBox::Yes | QMessageBox::No, parent);
        box.setTextFormat(Qt::PlainText);
        QAbstractButton *yes = box.button(QMessageBox::Yes);
        QAbstractButton *no = box.button(QMessageBox::No);
        yes->setText(QStringLiteral("Sim"));
        no->setText(QStringLiteral("Não"));
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(no); // Esc and the close box mean No
        box.exec();
        return box.clickedButton() == yes;
    }
    case DialogKind::OpenFile:
        return QFileDialog::getOpenFileName(parent, request.text, request.directory, request.filter);
    case DialogKind::SaveFile:
        return QFileDialog::getSaveFileName(parent, request.text, request.directory, request.filter);
    case DialogKind::Folder:
        return QFileDialog::getExistingDirectory(parent, request.text, request.directory);
    case DialogKind::Captcha:
        break; // handled above
    }
    return refusal(request.kind);
}

} // namespace

// ---------------------------------------------------------------------------
// Dialogs

void Dialogs::information(const QString &text, const QString &title)
{
    ask({DialogKind::Information, title, text, {}, {}, {}});
}

void Dialogs::warning(const QString &text, const QString &title)
{
    ask({DialogKind::Warning, title, text, {}, {}, {}});
}

void Dialogs::done(const QString &text, const QStringList &notes)
{
    if (notes.isEmpty())
        information(text);
    else
        warning(text + QStringLiteral("\n\n") + notes.join(QLatin1Char('\n')));
}

void Dialogs::error(const QString &text, const QString &title)
{
    ask({DialogKind::Error, title, text, {}, {}, {}});
}

bool Dialogs::question(const QString &text, const QString &title)
{
    return ask({DialogKind::Question, title, text, {}, {}, {}}).toBool();
}

bool Dialogs::captcha(const QString &line1, const QString &line2, const QString &line3)
{
    return ask({DialogKind::Captcha, {}, {}, {line1, line2, line3}, {}, {}}).toBool();
}

QString Dialogs::openFile(const QString &caption, const QString &directory, const QString &filter)
{
    return ask({DialogKind::OpenFile, {}, caption, {}, directory, filter}).toString();
}

QString Dialogs::saveFile(const QString &caption, const QString &directory, const QString &filter)
{
    return ask({DialogKind::SaveFile, {}, caption, {}, directory, filter}).toString();
}

QString Dialogs::folder(const QString &caption, const QString &directory)
{
    return ask({DialogKind::Folder, {}, caption, {}, directory, {}}).toString();
}

void Dialogs::setCaptchaHook(CaptchaHook hook)
{
    captchaHook = std::move(hook);
}

void Dialogs::setParentWidget(QWidget *parent)
{
    parentWidget = parent;
}

DialogBackend *Dialogs::setBackend(DialogBackend *backend)
{
    DialogBackend *previous = Dialogs::backend();
    currentBackend = backend == &defaultBackend ? nullptr : backend;
    return previous;
}

DialogBackend *Dialogs::backend()
{
    return currentBackend ? currentBackend : &defaultBackend;
}

QString Dialogs::displayText(const QString &text)
{
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // A word longer than a line may be (a name without blanks) gets an unseen
    // break point every LongWord characters: the box wraps it and sizes itself
    // for every line, instead of cutting the word or the lines after it. The
    // characters are counted as the eye sees them: a break never falls between
    // the halves of an emoji or between a letter and its accent.
    constexpr int LongWord = 20;
    QString out;
    out.reserve(shown.size() + shown.size() / LongWord);
    int run = 0;
    QTextBoundaryFinder limites(QTextBoundaryFinder::Grapheme, shown);
    for (qsizetype inicio = 0; inicio < shown.size();) {
        qsizetype fim = limites.toNextBoundary();
        if (fim <= inicio)
            fim = shown.size();
        if (shown.at(inicio).isSpace()) {
            run = 0;
        } else if (++run > LongWord) {
            out += QChar(0x200B); // zero width space
            run = 1;
        }
        out += QStringView(shown).sliced(inicio, fim - inicio);
        inicio = fim;
    }
    return out;
}

namespace {

Dialogs::AskObserver &askObserver()
{
    static Dialogs::AskObserver observer;
    return observer;
}

} // namespace

void Dialogs::setAskObserver(AskObserver observer)
{
    askObserver() = std::move(observer);
}

QVariant Dialogs::ask(const DialogRequest &request)
{
    assertUiThread();
    if (askObserver())
        askObserver()(request);
    return backend()->prompt(request);
}

// ---------------------------------------------------------------------------
// ScriptedResponder

namespace {

enum class AnswerFor
{
    Question,
    Captcha,
    Picker,
    Any
};

struct QueuedAnswer
{
    AnswerFor fits;
    QVariant value; // unless fn is set
    std::function<QVariant(const DialogRequest &)> fn;
};

bool needsAnswer(DialogKind kind)
{
    return kind != DialogKind::Information && kind != DialogKind::Warning && kind != DialogKind::Error;
}

bool fits(AnswerFor answer, DialogKind kind)
{
    switch (answer) {
    case AnswerFor::Any:
        return true;
    case AnswerFor::Question:
        return kind == DialogKind::Question;
    case AnswerFor::Captcha:
        return kind == DialogKind::Captcha;
    case AnswerFor::Picker:
        return kind == DialogKind::OpenFile || kind == DialogKind::SaveFile || kind == DialogKind::Folder;
    }
    return false;
}

} // namespace

struct ScriptedResponder::Impl
{
    DialogBackend *previous = nullptr;
    std::deque<QueuedAnswer> queue;
    QList<DialogRecord> records;
    int unexpected = 0;
    int generation = 0; // bumped by clear()
};

ScriptedResponder::ScriptedResponder() : d(std::make_unique<Impl>())
{
    d->previous = Dialogs::setBackend(this);
}

ScriptedResponder::~ScriptedResponder()
{
    // Responders are scoped objects and nest; the innermost goes first. If
    // something else was installed on top meanwhile, leave it in place.
    if (Dialogs::backend() == this)
        Dialogs::setBackend(d->previous);
}

void ScriptedResponder::answerYes()
{
    d->queue.push_back({AnswerFor::Question, true, {}});
}

void ScriptedResponder::answerNo()
{
    d->queue.push_back({AnswerFor::Question, false, {}});
}

void ScriptedResponder::answerCaptcha(bool typedRight)
{
    d->queue.push_back({AnswerFor::Captcha, typedRight, {}});
}

void ScriptedResponder::answerPath(const QString &path)
{
    d->queue.push_back({AnswerFor::Picker, path, {}});
}

void ScriptedResponder::answerCancel()
{
    d->queue.push_back({AnswerFor::Picker, QString(), {}});
}

void ScriptedResponder::answerWith(std::function<QVariant(const DialogRequest &)> fn)
{
    d->queue.push_back({AnswerFor::Any, {}, std::move(fn)});
}

const QList<DialogRecord> &ScriptedResponder::records() const
{
    return d->records;
}

QStringList ScriptedResponder::texts() const
{
    QStringList out;
    for (const DialogRecord &r : d->records)
        out << recordText(r.request);
    return out;
}

QStringList ScriptedResponder::texts(DialogKind kind) const
{
    QStringList out;
    for (const DialogRecord &r : d->records) {
        if (r.request.kind == kind)
            out << recordText(r.request);
    }
    return out;
}

int ScriptedResponder::unexpected() const
{
    return d->unexpected;
}

int ScriptedResponder::pending() const
{
    return int(d->queue.size());
}

void ScriptedResponder::clear()
{
    d->queue.clear();
    d->records.clear();
    d->unexpected = 0;
    ++d->generation;
}

QVariant ScriptedResponder::prompt(const DialogRequest &request)
{
    d->records.append({request, {}});
    const qsizetype index = d->records.size() - 1;
    const int generation = d->generation;

    if (!needsAnswer(request.kind))
        return {};

    // An answer meant for another kind of prompt stays queued: the script is
    // out of step, and the prompt it was written for may still come.
    if (d->queue.empty() || !fits(d->queue.front().fits, request.kind)) {
        ++d->unexpected;
        qWarning("ScriptedResponder: unexpected %s prompt: %s", kindName(request.kind),
                 qUtf8Printable(recordText(request)));
        const QVariant answer = refusal(request.kind);
        d->records[index].answer = answer;
        return answer;
    }

    QueuedAnswer next = std::move(d->queue.front());
    d->queue.pop_front();
    // The callback may prompt again (appending records) or clear the records;
    // the answer is stored only when this prompt's record is still there.
    const QVariant answer = next.fn ? next.fn(request) : next.value;
    if (generation == d->generation)
        d->records[index].answer = answer;
    return answer;
}
